/*
 * Swaps the picture of a separate ship image as this component is switched on and off: enabling
 * shows entry 1 of the list, disabling goes back to entry 0.
 */
#include "battle/SuperWingController.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

NR_COMPONENT(SuperWingController) {
    type.Field("FxFrostLeft", &SuperWingController::FxFrostLeft)
        .Field("FxFrostRight", &SuperWingController::FxFrostRight)
        .Field("mainShip", &SuperWingController::mainShip)
        .Field("mainShipSpr", &SuperWingController::mainShipSpr);
}

void SuperWingController::ShowLook(size_t index) {
    engine::Image* img = mainShip.Get();
    // Without an image or a matching entry, the picture stays as it is.
    if (!img || index >= mainShipSpr.size()) return;
    img->sprite = mainShipSpr[index];
    img->SetNativeSize();
}

void SuperWingController::OnEnable() { ShowLook(1); }
void SuperWingController::OnDisable() { ShowLook(0); }
