#pragma once
// One of ship 10's protective balls: what an enemy it touches reads. The balls' orbit and states
// come with ship 10's skill.
#include "engine/Component.h"

class BallProtectShip10 : public engine::Component {
public:
    float dmg = 0;

    bool WantsUpdate() const override { return false; }
};
