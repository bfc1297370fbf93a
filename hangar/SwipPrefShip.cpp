#include "hangar/SwipPrefShip.h"

#include "core/MissingOwner.h"

void SwipPrefShip::CheckSwipShip() { MissingOwner::Called("the hangar", "SwipPrefShip::CheckSwipShip"); }
