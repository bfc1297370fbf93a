/*
 * Registers the pause popup on top of the popup base type.
 */
#include "screens/UIPause.h"

#include "engine/Registry.h"

NR_COMPONENT(UIPause) { type.Base<LumoraAPI::BasePopup>(); }
