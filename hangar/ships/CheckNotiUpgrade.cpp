/*
 * Decides at start which of two hangar badges to light. An unlock hint wins and ends the check,
 * leaving the upgrade flag untouched; otherwise the upgrade badge is lit unless its flag, shared
 * by all instances of the same screen kind, is already set.
 */
#include "hangar/ships/CheckNotiUpgrade.h"

#include "hangar/ships/ShipCatalogue.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"

using namespace engine;
using namespace ShipCatalogue;

NR_COMPONENT(CheckNotiUpgrade) {
    type.Field("isHome", &CheckNotiUpgrade::isHome).Field("notiUnlock", &CheckNotiUpgrade::notiUnlock).Field("notiUpgrade", &CheckNotiUpgrade::notiUpgrade);
}

bool CheckNotiUpgrade::CheckNotiUnlock() {
    ItemManager* items = ItemManager::Instance();
    // Ships 1 to 3 are left out of the unlock hint.
    for (int n = 4; n <= SHIPS; ++n)
        if (!Owned(n) && items->GetSeenNewShip(n) == 0 && UnlockAffordable(n)) return true;
    return false;
}

bool CheckNotiUpgrade::CheckNotiUpgradeLv() {
    for (int n = 1; n <= SHIPS; ++n)
        if (Owned(n) && UpgradeAvailable(n, Limit(n), Power(n))) return true;
    return false;
}

void CheckNotiUpgrade::Start() {
    if (CheckNotiUnlock()) {
        if (SceneObject* badge = notiUnlock.Get()) badge->SetActive(true);
        return;
    }
    if (!CheckNotiUpgradeLv()) return;
    bool& shown = isHome ? ItemManager::isShowNotiUpgradeHome : ItemManager::isShowNotiUpgradeGame;
    if (!shown)
        if (SceneObject* badge = notiUpgrade.Get()) badge->SetActive(true);
    // Set even when no badge object is assigned.
    shown = true;
}
