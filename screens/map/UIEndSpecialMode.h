#pragma once
// The result panel of a special mission: names the mission, shows the ship (or the worn skin) and
// the run's time, pays the mission's reward on a win (the first win's reward once, gold on every
// later win) and records the win, and leads home, on or to a replay.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class TimeController;
enum class SpecialReward;

class UIEndSpecialMode : public engine::Component {
public:
    engine::Ref<engine::Text> txtTitle, txtMission, txtTime, txtAward;
    engine::Ref<engine::Image> imgAward;
    std::string sprGold, sprCrystal, sprNormal, sprEpic;
    engine::Ref<engine::Button> btnHome, btnNext, btnReplay;
    engine::Ref<engine::SceneObject> lightDead, lightStar;
    engine::Ref<TimeController> timeController;
    engine::Ref<engine::Image> imgShip, imgDarkShip;
    std::vector<std::string> sprShip;
    std::vector<std::string> sprShipSkin1, sprShipSkin2, sprShipSkin3, sprShipSkin4, sprShipSkin5, sprShipSkin6,
        sprShipSkin7, sprShipSkin8;
    int valueReward = 0;

    // The award as the panel writes it: "x" + n below 6, else the amount with thousands separators.
    static std::string AwardText(int value);

    void ClickHome();
    void ClickNext();
    void ClickReplay();
    void UpdateSkin();
    void CheckSpriteShip();
    void ShowRewardGold();
    void ShowRewardCrystal();
    void ShowRewardNormal();
    void ShowRewardEpic();
    void DeactiveAll();

    void Start() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void Pay(SpecialReward kind);
    std::string IconOf(SpecialReward kind) const;
    const std::vector<std::string>* SkinPictures(int ship) const;
    bool started_ = false;
};
