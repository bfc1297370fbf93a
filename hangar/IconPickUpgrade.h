#pragma once
// The hangar's ship strip, with what the hangar scene's back key reads: the eight skin panels
// (closed first by a press) and the upgrade panel that hides their skin view. The hangar's ships,
// badges and upgrades come with the hangar.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

class UIUpgradeShip : public engine::Component {
public:
    // Leaves the skin view of the upgrade panel.
    void HideUiMainSkin();
    bool WantsUpdate() const override { return false; }
};

class IconPickUpgrade : public engine::Component {
public:
    static inline engine::Ref<engine::SceneObject> skin1, skin2, skin3, skin4, skin5, skin6, skin7, skin8;
    engine::Ref<UIUpgradeShip> uiUpgrade;

    static IconPickUpgrade* instance() { return instance_.Get(); }
    void OnCreate() override { instance_ = this; }
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<IconPickUpgrade> instance_;
    static inline engine::StaticReset statics_{skin1, skin2, skin3, skin4, skin5, skin6, skin7, skin8, instance_};
};
