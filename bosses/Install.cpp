#include "bosses/Install.h"

void InstallBosses(const GameSetup&) { RegisterBossesComponents(); }
