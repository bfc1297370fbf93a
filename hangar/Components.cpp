// The hangar's component types, by the names scenes and templates give them. Each class describes
// its fields and methods beside itself (NR_COMPONENT); this list, walked by hangar/Install.cpp's
// install step, is what registers it: a new component adds its line here.
#include "hangar/Install.h"

#include "engine/Registry.h"

void RegisterHangarComponents() {
    NR_REGISTER(BuyCardManager);
    NR_REGISTER(CardManager);
    NR_REGISTER(CardStart);
    NR_REGISTER(CheckNotiUpgrade);
    NR_REGISTER(GiftSpinController);
    NR_REGISTER(IconPickUpgrade);
    NR_REGISTER(ImageChange);
    NR_REGISTER(PanelCPInfo);
    NR_REGISTER(Rentmanager);
    NR_REGISTER(ShipRecommender);
    NR_REGISTER(SkinController);
    NR_REGISTER(SpinNewSpaceShip);
    NR_REGISTER(UIChooseSpaceship);
    NR_REGISTER(UICustomItem);
    NR_REGISTER(UIItemSpaceship);
    NR_REGISTER(UIMiniShip);
    NR_REGISTER(UIRecommendPlay);
    NR_REGISTER(UIRecommnedGun);
    NR_REGISTER(UIRentGun);
    NR_REGISTER(UIUpgradeShip);
    NR_REGISTER(UpgradeWP);
}
