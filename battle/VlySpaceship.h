#pragma once
// The explosion of a boss or an old hand-placed enemy. The pattern bosses come later; for now the
// explosion is the pooled "Explosion" effect at the object.
#include "engine/Component.h"

class VlySpaceship : public engine::Component {
public:
    int explosions = 0;

    void Explosion();
    bool WantsUpdate() const override { return false; }
};
