#pragma once
// The player's combat-power bracket, used to scale endless, versus and tournament waves.
#include "state/PlayModes.h"

class RoomManager {
public:
    // Range_6 in the all-upgrades versus mode; otherwise the bracket of the combat power against
    // the combat-power manager's own thresholds, computed afresh on every call.
    static CPRange CalcCPRange();
};
