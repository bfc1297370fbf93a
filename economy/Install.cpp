#include "economy/Install.h"

#include "economy/AchivermentManager.h"

void InstallEconomy(const GameSetup&) {
    RegisterEconomyComponents();
    AchivermentManager::Load();
}
