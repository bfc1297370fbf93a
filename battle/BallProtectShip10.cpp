#include "battle/BallProtectShip10.h"

#include "engine/Registry.h"

NR_COMPONENT(BallProtectShip10) { type.Field("dmg", &BallProtectShip10::dmg); }
