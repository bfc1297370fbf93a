// The economy's component types, by the names scenes and templates give them. Each class describes
// its fields and methods beside itself (NR_COMPONENT); this list, walked by economy/Install.cpp's
// install step, is what registers it: a new component adds its line here.
#include "economy/Install.h"

#include "engine/Registry.h"

void RegisterEconomyComponents() {
    NR_REGISTER(AchivermentManager);
    NR_REGISTER(ItemQuestController);
    NR_REGISTER(UIDialogBuyItem);
    NR_REGISTER(UIRewardAll);
}
