#pragma once
// One of ship 10's protective balls (tag "protect10"): an enemy it meets reads its damage and its
// owner.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider;
}
class Ship10Controller;

class BallProtectShip10 : public engine::Component {
public:
    engine::Ref<Ship10Controller> ship10Controller;
    float dmg = 0;

    // A ball met by what it protects against goes out and its owner counts one fewer; the ball's
    // damage (0 when the collider is not on a ball).
    static float Spend(engine::Collider* contact);

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};
