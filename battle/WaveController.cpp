/*
 * Registers the component with no fields or methods to list.
 */
#include "battle/WaveController.h"

#include "engine/Registry.h"

NR_COMPONENT(WaveController) {}
