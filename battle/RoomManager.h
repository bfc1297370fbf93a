#pragma once
// The player's combat-power bracket, used to scale endless and versus waves.
#include "state/PlayModes.h"

class RoomManager {
public:
    static constexpr int CP_BOUNDS[4] = {90000, 127000, 147000, 161000};
    // Range_6 in the all-upgrades versus mode; otherwise by the stored combat power.
    static CPRange CalcCPRange();
};
