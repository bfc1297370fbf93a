#include "online/TournamentLevelGenerator.h"

#include "core/MissingOwner.h"

#include "engine/EngineContext.h"

namespace {
engine::EngineState<TournamentLevelGenerator> instance;
}

TournamentLevelGenerator& TournamentLevelGenerator::mInstance() { return instance.get(); }

void TournamentLevelGenerator::Init(CPRange) { MissingOwner::Called("the tournaments", "TournamentLevelGenerator::Init"); }

void TournamentLevelGenerator::GenerateLevel() {
    MissingOwner::Called("the tournaments", "TournamentLevelGenerator::GenerateLevel");
}
