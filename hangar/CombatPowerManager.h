#pragma once
// The player's combat power: owned ships, skins, cards, wingmen and super wings added up. The
// hangar that owns those numbers is not in this version yet, so the total is 0 (and says so once).
#include "engine/StaticReset.h"

#include <optional>

class CombatPowerManager {
public:
    int CalculateTotalCP();

    // Tests that need a player of some strength before the hangar exists set the total here.
    static inline std::optional<int> testTotal;
    static inline engine::StaticReset statics_{testTotal};
};
