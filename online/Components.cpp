// The online features' component types, by the names scenes and templates give them. Each class
// describes its fields and methods beside itself (NR_COMPONENT); this list, walked by
// online/Install.cpp's install step, is what registers it: a new component adds its line here.
#include "online/Install.h"

#include "engine/Registry.h"

void RegisterOnlineComponents() {
    NR_REGISTER(TournamentHandler);
}
