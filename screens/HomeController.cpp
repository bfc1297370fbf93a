/*
 * Registers the home screen's fields by name and shows its back object only while no popup covers
 * it.
 */
#include "screens/HomeController.h"

#include "engine/Registry.h"

NR_COMPONENT(HomeController) {
    type.Field("backObj", &HomeController::backObj)
        .Field("isSpinning", &HomeController::isSpinning)
        .Field("isStaySpin", &HomeController::isStaySpin)
        .Field("isOpenChest", &HomeController::isOpenChest);
}

void HomeController::CheckShowAvatar(bool isShow) {
    if (backObj) backObj->SetActive(!isShow);
}
