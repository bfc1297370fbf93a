#include "online/RoomManager.h"

#include "hangar/CombatPowerManager.h"
#include "state/ItemManager.h"

CPRange RoomManager::CalcCPRange() {
    if (ItemManager::isPvpFullSkill) return CPRange::Range_6;
    return static_cast<CPRange>(CombatPowerManager().GetPvPRangeByCombat());
}
