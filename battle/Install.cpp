#include "battle/Install.h"

#include "battle/GameLayers.h"

void InstallBattle(const GameSetup&) { GameLayers::Register(); }
