/*
 * Registers the component without fields; its methods are defined inline.
 */
#include "core/FBRemoteConfigManager.h"

#include "engine/Registry.h"

NR_COMPONENT(FBRemoteConfigManager) {}
