#pragma once
// Budget of hit and death effects on screen. Bullets, enemies, bosses and wingmen ask it before
// taking an effect from the pool. It keeps counters and limits per kind but never says the budget
// is full: every effect is shown.
#include "engine/StaticReset.h"

#include <map>

enum class ImpactType { BulletImpact = 0, DeadExplosion = 1 };

class QXEffectManager {
public:
    static inline std::map<ImpactType, int> impactCount;
    static inline std::map<ImpactType, int> impactCountMax;
    static inline engine::StaticReset statics_{impactCount, impactCountMax};

    // At the start of a run and when the player's store starts.
    static void Init() {}
    static void AddImpact(ImpactType) {}
    static void RemoveImpact(ImpactType) {}
    static bool isMaxImpactCount(ImpactType) { return false; }
};
