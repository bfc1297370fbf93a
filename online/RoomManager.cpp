#include "online/RoomManager.h"

#include "hangar/CombatPowerManager.h"
#include "state/ItemManager.h"

CPRange RoomManager::CalcCPRange() {
    if (ItemManager::isPvpFullSkill) return CPRange::Range_6;
    int cp = CombatPowerManager().CalculateTotalCP();
    int bracket = 1;
    for (int bound : CP_BOUNDS)
        if (cp >= bound) ++bracket;
    return static_cast<CPRange>(bracket);
}
