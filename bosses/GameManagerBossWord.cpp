#include "bosses/GameManagerBossWord.h"

#include "engine/Registry.h"

NR_COMPONENT(GameManagerBossWord) { type.Field("listReward", &GameManagerBossWord::listReward); }
