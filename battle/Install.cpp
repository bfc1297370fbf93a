/*
 * Installs the battle: component types first, then layers; the setup goes unread.
 */
#include "battle/Install.h"

#include "battle/GameLayers.h"

void InstallBattle(const GameSetup&) {
    RegisterBattleComponents();
    GameLayers::Register();
}
