#include "battle/EnemySpecial.h"

#include "battle/Enemy.h"

#include "engine/Registry.h"

NR_COMPONENT(EnemySpecial) { type.Field("enemy", &EnemySpecial::enemy); }
