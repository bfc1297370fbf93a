#include "online/PvPLevelGenerator.h"

#include "core/MissingOwner.h"

#include <string>

std::string PvPLevelData::ToLevelNamePath() const {
    if (B) return "DataBossCampaign/LevelBoss" + std::to_string(L) + "-" + std::to_string(W);
    return "Level" + std::to_string(L) + "-" + std::to_string(W);
}

PvPLevelData PvPLevelGenerator::GetNextWave(int waveIndex) {
    if (waveIndex < 0 || waveIndex >= static_cast<int>(pvpLevelData.size())) return {};
    return pvpLevelData[waveIndex];
}

bool PvPLevelGenerator::IsLevelEnded() {
    MissingOwner::Called("the versus mode", "PvPLevelGenerator::IsLevelEnded");
    return true; // an empty level has nothing left to play
}
