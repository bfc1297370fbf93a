/*
 * Registers the three types with the engine, exposing no fields or methods.
 */
#include "hangar/loadout/ShipRecommender.h"

#include "engine/Registry.h"

NR_COMPONENT(ShipRecommender) {}
NR_COMPONENT(UIRecommendPlay) { type.Base<LumoraAPI::BasePopup>(); }
NR_COMPONENT(UIRecommnedGun) { type.Base<LumoraAPI::BasePopup>(); }
