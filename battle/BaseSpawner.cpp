/*
 * Registers the spawner base as a component, with no fields of its own.
 */
#include "battle/BaseSpawner.h"

#include "engine/Registry.h"

NR_COMPONENT(BaseSpawner) {}
