#pragma once
// The endless mode's milestones and wave sequence as the run and the sequencer call them. The
// generator itself comes with the endless mode; until then the sequence is empty, the milestone
// stays 1 and the best wave is kept.
#include <string>
#include <vector>

struct EndlessWave {
    std::string LevelName;
    bool isBoss = false;
    int level = 0;
};

class EndlessLevelGenerator {
public:
    static int GetSaveMileStone();
    static void SaveHighestWave(int wave);
    static void SaveEndless();
    static int PassedBosses();
    // The boss waves passed in the run (their campaign levels price the boss gold).
    static std::vector<EndlessWave> PassedBossWaves();
    static bool IsReachMileStone(int milestone);
    // Stores the next milestone, resets the best wave and the wave index.
    static void PassMileStone();
    static void GenerateLevel(int milestone, bool fromLastSave);
    static int WaveCount();
    static int WaveIndex();
    static EndlessWave GetNextWave(int waveIndex);
};
