#include "hangar/IconPickUpgrade.h"

#include "core/MissingOwner.h"

#include "engine/Registry.h"

NR_COMPONENT(UIUpgradeShip) {}
NR_COMPONENT(IconPickUpgrade) { type.Field("uiUpgrade", &IconPickUpgrade::uiUpgrade); }

void UIUpgradeShip::HideUiMainSkin() { MissingOwner::Called("the hangar", "UIUpgradeShip::HideUiMainSkin"); }
