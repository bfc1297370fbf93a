/*
 * Registers the component type with no fields or methods.
 */
#include "core/FirebaseManager.h"

#include "engine/Registry.h"

NR_COMPONENT(FirebaseManager) {}
