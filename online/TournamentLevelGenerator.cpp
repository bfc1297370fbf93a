#include "online/TournamentLevelGenerator.h"

#include "core/MissingOwner.h"

TournamentLevelGenerator& TournamentLevelGenerator::mInstance() {
    static TournamentLevelGenerator instance;
    return instance;
}

void TournamentLevelGenerator::Init(CPRange) { MissingOwner::Called("the tournaments", "TournamentLevelGenerator::Init"); }

void TournamentLevelGenerator::GenerateLevel() {
    MissingOwner::Called("the tournaments", "TournamentLevelGenerator::GenerateLevel");
}
