// The player state's component types, by the names scenes and templates give them. Each class
// describes its fields and methods beside itself (NR_COMPONENT); this list, walked by
// state/Install.cpp's install step, is what registers it: a new component adds its line here.
#include "state/Install.h"

#include "engine/Registry.h"

void RegisterStateComponents() {
    NR_REGISTER(Context);
    NR_REGISTER(GameContext);
    NR_REGISTER(GAMESTATE);
    NR_REGISTER(GameStateItem);
    NR_REGISTER(GoldInapp);
    NR_REGISTER(ItemManager);
    NR_REGISTER(SavedGameManager);
    NR_REGISTER(SavedGamePopup);
}
