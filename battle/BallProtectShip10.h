#pragma once
// One of ship 10's protective balls (tag "protect10"): an enemy it meets reads its damage and its
// owner.
#include "engine/Component.h"
#include "engine/Object.h"

class Ship10Controller;

class BallProtectShip10 : public engine::Component {
public:
    engine::Ref<Ship10Controller> ship10Controller;
    float dmg = 0;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};
