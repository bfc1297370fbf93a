#pragma once
// The hangar screen: the strip of the ten ships with their badges, the selected ship's group and
// arrows, its skin panel, the super-wing switch, the try-now flight, the rental countdown and the
// player's combat power. The upgrade buttons and the tab views it drives are UpgradeWP and
// UIUpgradeShip.
#include "hangar/ships/UIUpgradeShip.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
class Transform;
} // namespace engine
class UpgradeWP;

class IconPickUpgrade : public engine::Component {
public:
    static constexpr float SHIP_SPACING = 150;
    // Half the width of the strip in which a ship button is wholly seen.
    static constexpr float VISIBLE_EDGE = 285;

    engine::Ref<UIUpgradeShip> uiUpgrade;
    // Ships 1..10 (index = ship - 1): their buttons (child 0 the selection frame) and content.
    std::vector<engine::Ref<engine::Button>> spaceship;
    std::vector<engine::Ref<engine::SceneObject>> groupSpaceship;
    engine::Ref<engine::Button> next, back;
    std::function<void()> actionNext, actionBack;
    int index = 1;
    std::vector<engine::Ref<UpgradeWP>> upgradeLimit, upgradePower;
    std::vector<engine::Ref<engine::SceneObject>> listNotiGun, listNotiUnlock, listNotiNewGun;
    engine::Ref<engine::SceneObject> fxUnlock, fxUpgrade;
    bool isUpgrade = false;
    engine::Ref<engine::Text> txtCP, txtCombatPower;
    engine::Ref<engine::Button> tryNow;
    engine::Ref<engine::SceneObject> skin1, skin2, skin3, skin4, skin5, skin6, skin7, skin8;
    engine::Ref<engine::Button> btnSkin;
    engine::Ref<engine::Button> btnWing;
    std::vector<engine::Ref<engine::SceneObject>> wingSkin;
    std::vector<int> listWings;
    engine::Ref<engine::Transform> contentTrans;
    engine::Vec3 newPos{};
    engine::Ref<engine::SceneObject> uiRentGun;
    engine::Ref<engine::Text> txtTimeRent;

    static IconPickUpgrade* instance() { return instance_.Get(); }

    void SetNotiSpaceship();
    void UpdateCP();
    void SetLayoutUpgrade(int indexShip);
    bool CheckSkinShow() const;
    void ShowFxUnlock();
    void ShowFxUpgrade();
    engine::Routine WaitShowFxUnlock();
    engine::Routine WaitShowFxUpgrade();
    // Selects ship 1..10 (the ten ship buttons).
    void HandClickSpaceship(int ship);
    void HandlerClickBack();
    void HandlerClickNext();
    void ClickSkin();
    void ClickWing();
    void ChangeWingSkin();
    void TryNow();
    void CheckNotiUpgrade(int ship, int limit, int power);
    void CheckNotiUnlock(int ship);
    void CheckSeenNotiShip(int typeShip);
    void SetTrynowShip(int ship);
    void SetRecommendSpaceship(int shipIndex);
    void SetTrynowShinShip(int skin);
    void AddEvenNextBack();
    void RemoveEvenNextBack();
    void CheckRentShip(int ship);
    void ShowTimeRentShip();
    void UpdateNextBack();
    void CheckUIMain(int idShip);
    void DeactiveAll();
    // Shows the selected ship again after its ownership changed elsewhere (a win, a rental's end).
    void RefreshSelected();
    // The skin panel of ship 1..8 (null for the others).
    engine::SceneObject* SkinPanel(int ship) const;

    void OnCreate() override { instance_ = this; }
    void Start() override;
    void Update() override;

private:
    void ShiftList(float units);
    void KeepInView(int ship);
    static inline engine::Ref<IconPickUpgrade> instance_;
    static inline engine::StaticReset statics_{instance_};
};
