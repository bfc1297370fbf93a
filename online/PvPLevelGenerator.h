#pragma once
// The duel's generated level of 48 waves, as the wave sequencer asks for it. The generator comes
// with the versus mode; until then its level is empty (and so ended) and the first use says so.
#include "core/Singleton.h"

#include <string>
#include <vector>

// One wave: campaign level L and wave W (the boss's strength on boss waves).
struct PvPLevelData {
    int L = 0;
    int W = 0;
    bool B = false;
    std::string ToLevelNamePath() const;
};

class PvPLevelGenerator : public TSingleton<PvPLevelGenerator> {
public:
    static constexpr int WAVES = 48;
    std::vector<PvPLevelData> pvpLevelData;

    // The wave at waveIndex; an empty record past the generated ones.
    PvPLevelData GetNextWave(int waveIndex);
    // All waves played.
    bool IsLevelEnded();

    bool WantsUpdate() const override { return false; }
};
