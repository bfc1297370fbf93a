/*
 * Registers the component, whose Start and InitializeFirebase have empty bodies.
 */
#include "core/Notification.h"

#include "engine/Registry.h"

NR_COMPONENT(Notification) {}
