#pragma once
// The loadout popup between the level map and a run: the difficulty of a campaign level with its
// star gate and gold preview, the five boosters, a start ship, and the start. Starting records the
// loadout so the next opening restores it; closing gives back everything that was taken. Every
// opening builds a fresh popup.
#include "core/SingletonPopup.h"
#include "screens/Boosters.h"

#include "engine/Object.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

// The slots of the popup; the names also form the "IsUsed" keys of the hints.
enum class RecommentItem { ItemBullet = 0, ItemSuper = 1, ItemHeath = 2, ItemBomb = 3, ItemShield = 4, ItemSpaceShip = 5 };

class UICustomItem : public LumoraAPI::SingletonPopup<UICustomItem> {
public:
    static constexpr std::array<int, 6> priceOfItem = {1000, 2000, 5000, 4000, 3000, 500};

    engine::Ref<engine::Button> btnBullet, btnSuper, btnHealth, btnBomb, btnShield, btnSpaceship, btnClose, btnBack,
        btnNext, btnStart;
    engine::Ref<engine::Text> txtBullet, txtSuper, txtHealth, txtBomb, txtShield;
    engine::Ref<engine::Image> imgSpaceship;
    // Entry 0: no start ship; entry k: ship k + 1.
    std::vector<std::string> listSprSpace;
    std::string sprSelect;
    std::string sprUnSelect;
    engine::Ref<engine::SceneObject> botContentCampaign, botContentEndless, titleCampaign;
    engine::Ref<engine::Text> txtLevelCampaign;
    // The text keys of the three difficulty names.
    std::vector<std::string> modeString;
    engine::Ref<engine::Text> txtMode;
    engine::Ref<engine::Text> txtGoldAward, txtGoldAwardBonus;
    engine::Ref<engine::SceneObject> starRequire;
    engine::Ref<engine::Text> txtRequire;
    // One hint per slot, in slot order.
    std::vector<engine::Ref<engine::SceneObject>> animatorItem;
    // The weekly-quest panel's objects.
    engine::Ref<engine::SceneObject> questEnable, questDisable, arrowQuest;
    engine::Ref<engine::Button> btnClaim;

    // The start ship's frame; the boosters' frames are their switches'.
    engine::Ref<engine::Image> imgSpace;
    int coutStar = 0;
    int index = 0;
    bool isEndless = false;

    // Opens the loadout for a campaign level or for the endless mode.
    static void Show(bool isEndless);
    // The analytics word, slot and key name of a booster.
    static const char* SlotName(RecommentItem slot);
    static RecommentItem SlotOf(Booster booster);

    void ChangeImageSpaceship(int index, bool isChoose);
    void UpdateValueItem();
    void UpdateUI();
    void AutoRecommentItem();
    void CheckRecommentItem();
    void RecordItemInGame();
    void PlayCampaign();
    void ClickBullet();
    void ClickSuper();
    void ClickHealth();
    void ClickBomb();
    void ClickShield();
    void ClickSpaceShip();
    void ClickBackMode();
    void ClickNextMode();
    void ClickStart(bool endless);
    void ClickClose();
    void WatchSuccess(int num);

    void Start() override;

private:
    void ToggleBooster(Booster booster);
    const Boosters::Switch& SwitchOf(Booster booster) const;
    Boosters::SwitchLook Look() const;
    void HideHint(RecommentItem slot);
    // Records the loadout of the run that starts; hands back the start ship and boosters taken.
    static void RecordLoadout();
    static void GiveBackLoadout(UICustomItem* popup);
    void StartEndless();
    void HideThenLoad(const char* scene, bool campaign);
    bool built_ = false;
    Boosters::Switches switches_;
};
