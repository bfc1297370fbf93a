#pragma once
// Budget of hit and death effects on screen. Bullets, enemies, bosses and wingmen ask it before
// taking an effect from the pool.
#include "engine/Component.h"

enum class ImpactType { BulletImpact = 0, DeadExplosion = 1 };

class QXEffectManager : public engine::Component {
public:
    // Sets the budgets up (at the start of a run and of the player-state store); there are none.
    static void Init();
    // True when no more effects of that kind may be shown now. The game never fills it.
    static bool isMaxImpactCount(ImpactType kind);

    bool WantsUpdate() const override { return false; }
};
