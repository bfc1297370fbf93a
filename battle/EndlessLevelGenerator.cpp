#include "battle/EndlessLevelGenerator.h"

#include "engine/Prefs.h"

#include <algorithm>

int EndlessLevelGenerator::GetSaveMileStone() { return std::max(1, engine::Prefs::GetInt("mileStoneWave", 1)); }

void EndlessLevelGenerator::SaveHighestWave(int wave) {
    if (wave > engine::Prefs::GetInt("HighestWave", 0)) engine::Prefs::SetInt("HighestWave", wave);
}

void EndlessLevelGenerator::SaveEndless() {}
int EndlessLevelGenerator::PassedBosses() { return 0; }
std::vector<EndlessWave> EndlessLevelGenerator::PassedBossWaves() { return {}; }
bool EndlessLevelGenerator::IsReachMileStone(int) { return false; }

void EndlessLevelGenerator::PassMileStone() {
    engine::Prefs::SetInt("mileStoneWave", GetSaveMileStone() + 1);
    engine::Prefs::SetInt("HighestWave", 0);
}

void EndlessLevelGenerator::GenerateLevel(int, bool) {}
int EndlessLevelGenerator::WaveCount() { return 0; }
int EndlessLevelGenerator::WaveIndex() { return 0; }
EndlessWave EndlessLevelGenerator::GetNextWave(int) { return {}; }
