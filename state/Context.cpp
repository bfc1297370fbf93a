/*
 * Describes the audio switch component with no fields; its switches are static.
 */
#include "state/Context.h"

#include "engine/Registry.h"

NR_COMPONENT(Context) {}
