#pragma once
// The special missions: one per ship (1..10) and a skin mission for each of ships 1..8. A node on
// the level map opens the mission popup, which shows the mission and its requirement (the ship or
// one of its skins), the reward of the next win, the five boosters and the start.
#include "core/SingletonPopup.h"
#include "screens/Boosters.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The first-win reward kinds of the missions, shared with the result screen.
enum class SpecialReward { Gold, Crystal, NormalChest, EpicChest };

namespace SpecialMissions {
inline constexpr int COUNT = 10;
inline constexpr int SKIN_MISSIONS = 8;
SpecialReward FirstWinKind(int mission, bool skin);
int FirstWinAmount(int mission, bool skin);
int RepeatGold(int mission, bool skin);
bool ShipOwned(int ship);
} // namespace SpecialMissions

class UILevelSpecialItem : public engine::Component {
public:
    int level = 1;
    int levelRequire = 0;
    engine::Ref<engine::Button> btnLevel;
    engine::Ref<engine::SceneObject> star;
    engine::Ref<engine::SceneObject> star2;

    void ClickLevel();
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class UILevelSpecial : public LumoraAPI::SingletonPopup<UILevelSpecial> {
public:
    static const std::array<std::string, 10> rewardListText;
    static const std::array<std::string, 10> rewardList2Text;
    static const std::array<std::string, 10> rewardListSkinText;
    static const std::array<std::string, 10> rewardListSkin2Text;

    int currentLevel = 1;
    engine::Ref<engine::SceneObject> shipQuest, skinQuest;
    engine::Ref<engine::Button> btnNextQuest, btnBackQuest;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Image> imgShip, imgRequireShip;
    engine::Ref<engine::SceneObject> disableShip;
    std::vector<std::string> sprShip;
    engine::Ref<engine::Image> imgSkin1, imgSkin2, imgSkin3;
    engine::Ref<engine::SceneObject> objRequireSkin1, objRequireSkin2, objRequireSkin3;
    std::vector<std::string> sprSkinShip;
    engine::Ref<engine::Image> iconItem, iconItemSkin;
    engine::Ref<engine::Text> txtItem, txtItemSkin;
    std::string sprGold, sprCrystal, sprNormalChest, sprEpicChest;
    std::vector<std::string> rewardList, rewardList2, rewardListSkin, rewardListSkin2;
    engine::Ref<engine::Button> btnBullet, btnSuper, btnHealth, btnBomb, btnShield;
    engine::Ref<engine::Text> txtBullet, txtSuper, txtHealth, txtBomb, txtShield;
    std::string sprSelect, sprUnSelect;
    engine::Ref<engine::Button> btnStart, btnClose;

    // Opens the popup for mission `level` (a fresh copy each time).
    static void Show(int level);

    void ClickNextQuest();
    void ClickBackQuest();
    void CheckRewardLevel(int level);
    void CheckRewardSkinLevel(int level);
    void CheckSkinShip();
    void UpdateValueItem();
    void ClickBullet();
    void ClickSuper();
    void ClickHealth();
    void ClickBomb();
    void ClickShield();
    void ClickStart();
    void ClickClose();

    void OnCreate() override;
    void Start() override;

private:
    void ToggleBooster(Booster booster);
    const Boosters::Switch& SwitchOf(Booster booster) const;
    std::string RewardIcon(SpecialReward kind) const;
    // Hands back every booster taken; the flags go off.
    static void Refund();
    bool skinChosen_ = false;
    int chosenSkin_ = 0;
    // The booster switches, from the buttons when the popup starts.
    Boosters::Switches switches_;
};
