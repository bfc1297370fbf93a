/*
 * Registers the shared routine runner; its behaviour is in the header.
 */
#include "battle/VlyCoroutine.h"

#include "engine/Registry.h"

NR_COMPONENT(VlyCoroutine) {}
