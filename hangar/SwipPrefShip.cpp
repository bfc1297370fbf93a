#include "hangar/SwipPrefShip.h"

#include "state/SavedGameManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

bool SwipPrefShip::Applies(std::string_view saveNode) {
    return engine::Prefs::GetInt(FIRST_SWIP_SHIP, 0) == 0 && saveNode == MIGRATED_SAVE_NODE;
}

void SwipPrefShip::CheckSwipShip() {
    // This game saves under a later node, whose ship keys already have their names: nothing moves.
    if (!Applies(SGConst::NODE_SAVE_GAME)) return;
    engine::Log::Warn("the ship keys of a {} save are not moved by this version", MIGRATED_SAVE_NODE);
}
