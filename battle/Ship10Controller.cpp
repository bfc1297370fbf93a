#include "battle/Ship10Controller.h"

#include "engine/Registry.h"
#include "engine/World.h"

Ship10Controller* Ship10Controller::Instance() {
    for (Ship10Controller* c : engine::FindComponents<Ship10Controller>())
        if (!c->object()->IsDestroyPending()) return c;
    return nullptr;
}

NR_COMPONENT(Ship10Controller) {}
