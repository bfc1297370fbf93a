#pragma once
// The tournament's generated level, as the wave sequencer asks for it. The generator's tables come
// with the online modes; until then the level stays empty and the first use says so in the log.
#include "online/TourLevelInfo.h"
#include "state/PlayModes.h"

#include <vector>

class TournamentLevelGenerator {
public:
    static TournamentLevelGenerator& mInstance();

    // Sets the level range of the player's combat-power bracket.
    void Init(CPRange cPRange);
    // Appends the tournament's waves to `levels`, once.
    void GenerateLevel();

    std::vector<TourLevelInfo> levels;
};
