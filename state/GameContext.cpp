/*
 * Registers the tutorial flag and the campaign length as named fields.
 */
#include "state/GameContext.h"

#include "engine/Registry.h"

NR_COMPONENT(GameContext) {
    type.Field("isTutorial", &GameContext::isTutorial).Field("maxLevelCampain", &GameContext::maxLevelCampain);
}
