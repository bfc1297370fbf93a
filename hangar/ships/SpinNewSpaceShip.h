#pragma once
// The ship wheel: spins bought with gold turn a disc whose winning sector grows with the player's
// crystals (looked at, never spent); a win gives ship 8 for good. GiftSpinController is the
// result panel.
#include "engine/Component.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
} // namespace engine
class SoundFollow;

class GiftSpinController : public engine::Component {
public:
    std::vector<std::string> listGift;
    engine::Ref<engine::Image> imgItemGift;
    engine::Ref<engine::Text> txtGift;
    engine::Ref<engine::Transform> lightTrans;
    engine::Ref<engine::SceneObject> content;

    void Show(int index, const std::string& messs);
    void ShowFailed(int index, const std::string& messs);
    void End();
    bool WantsUpdate() const override { return false; }

private:
    void ShowPicture(int index);
};

class SpinNewSpaceShip : public engine::Component {
public:
    static constexpr int SPIN_PRICE = 3000;
    static constexpr int WHEEL_SHIP = 8;

    engine::Ref<engine::Button> spin, addSpin, chanceCrystal;
    engine::Ref<engine::Text> coutSpin, coutCrystal;
    engine::Ref<SoundFollow> begin, done;
    engine::Ref<engine::Transform> circleSpin;
    engine::Ref<engine::SceneObject> obGift;
    engine::Ref<engine::Image> percentSpin;
    engine::Ref<GiftSpinController> giftSpinObj;
    engine::Ref<engine::Text> chanceGift;
    engine::Ref<engine::Transform> imgCoutSpin;
    // The wheel's screen, opened from the hangar's ship 8.
    engine::Ref<engine::SceneObject> panel;
    float saveRotation = 0;
    int numSpin = 0;
    bool takeGift = false;

    // The chance in percent that the label shows for a crystal balance: the real one, 0 below 50.
    static float ChancePercent(int crystals);
    // Whether a roll 0..359 wins with that balance, and the angle the disc stops at.
    static bool Wins(int roll, int crystals, int& stopAngle);

    void AddSpin();
    void ChanceCrystal() {}
    void SetDefauft() {}
    void Spin();
    void EndRotate();
    void TakeSpaceship8();
    void Open();
    void Close();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowCounts(int crystals);
    void SetClickable(bool clickable);
};
