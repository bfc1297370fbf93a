#include "hangar/CombatPowerManager.h"

#include "core/MissingOwner.h"

int CombatPowerManager::CalculateTotalCP() {
    if (testTotal) return *testTotal;
    MissingOwner::Called("the hangar", "CombatPowerManager::CalculateTotalCP");
    return 0;
}
