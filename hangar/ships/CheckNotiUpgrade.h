#pragma once
// The badge that hints a ship can be unlocked or upgraded, on the home screen's hangar button and
// on other screens. The unlock badge shows whenever an unlock is open and affordable; the upgrade
// badge at most once per screen kind in a run of the game.
#include "engine/Component.h"
#include "engine/Object.h"

class CheckNotiUpgrade : public engine::Component {
public:
    bool isHome = false;
    engine::Ref<engine::SceneObject> notiUnlock, notiUpgrade;

    // Some ship 4..10 not owned, its gate met, affordable and its new-ship marker not yet seen.
    static bool CheckNotiUnlock();
    // Some owned ship with an open, affordable step on either track.
    static bool CheckNotiUpgradeLv();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};
