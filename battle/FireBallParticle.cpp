/*
 * Registers the marker component with the engine, with no fields.
 */
#include "battle/FireBallParticle.h"

#include "engine/Registry.h"

NR_COMPONENT(FireBallParticle) {}
