#pragma once
// The weekly-quest box of the level-start loadout popup.
#include "tools/screengen/UiJson.h"

namespace screengen {

// Puts the weekly-quest box (item, task, progress, rewards, countdown, claim) in place of the
// popup's plain quest strip.
void AddWeeklyQuestBox(J& loadoutPopup);

} // namespace screengen
