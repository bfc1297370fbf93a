/*
 * Registers a component that hands its own object to KeepAcrossScenes.
 */
#include "core/DontDesTroyObject.h"

#include "engine/Registry.h"
#include "engine/World.h"

NR_COMPONENT(DontDesTroyObject) {}

void DontDesTroyObject::Start() { engine::KeepAcrossScenes(object()); }
