#include "bosses/Install.h"

#include "bosses/modes/WorldBossService.h"

void InstallBosses(const GameSetup&) {
    RegisterBossesComponents();
    // A world-boss turn the last run never ended (the game was killed mid-turn) ends now.
    WorldBossService::EndUnfinishedTurn();
}
