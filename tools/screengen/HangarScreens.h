#pragma once
// The hangar's scene and popups.
#include "tools/screengen/UiJson.h"

namespace screengen {

J Upgrade();
J CombatPowerPopup();
J RentPopup();
J CardScreen();

} // namespace screengen
