#pragma once
// Marks the pooled "fireball" effect that rides on ship 9's fire ball; the bullet returns it to
// the pool when it ends.
#include "engine/Component.h"

class FireBallParticle : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
