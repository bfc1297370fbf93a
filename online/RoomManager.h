#pragma once
// The player's combat-power bracket, used to scale endless, versus and tournament waves.
#include "state/PlayModes.h"

class RoomManager {
public:
    static constexpr int CP_BOUNDS[4] = {90000, 127000, 147000, 161000};
    // Range_6 in the all-upgrades versus mode; otherwise the bracket of the combat power,
    // computed afresh on every call.
    static CPRange CalcCPRange();
};
