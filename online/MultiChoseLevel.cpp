#include "online/MultiChoseLevel.h"

#include "core/DataTimeUtils.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Registry.h"

using namespace engine;

NR_COMPONENT(MultiChoseLevel) {}

NR_COMPONENT(ClickLeaveRoom) { type.Method("ClickLeave", &ClickLeaveRoom::ClickLeave); }

bool MultiChoseLevel::IsSendTimePassed() {
    // Stored and compared in UTC, so a change of the clock's zone moves nothing.
    DateTime now = DateTime::UtcNow();
    if (now <= DataTimeUtils::GetDate(PREF_SYNC).AddHours(1)) return false;
    DataTimeUtils::SetDate(PREF_SYNC, now);
    return true;
}

void MultiChoseLevel::Start() {
    // The ranking record's social id is the signed-in player's.
    if (!GAMESTATE::user_id.empty()) IsSendTimePassed();
}

void ClickLeaveRoom::ClickLeave() { EndFullSkill(); }

void ClickLeaveRoom::EndFullSkill() {
    if (!ItemManager::isPvpFullSkill) return;
    ItemManager::isPvpFullSkill = false;
    ItemManager::EnableSkinSuperLeague();
}
