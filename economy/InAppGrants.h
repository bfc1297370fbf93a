#pragma once
// What each purchase gives: the catalogue of every purchase status and catalogue number, turned
// into gold, crystals, boosters, chests, ships, tickets, event coins, offers and subscriptions, and
// shown once in the reward popup. The grant happens here, once, before the popup shows it. The
// shop and the packs draw their contents from the same lists, so a pack shows what it gives.
#include "economy/InAppManager.h"
#include "economy/PurchaseCatalogue.h"

#include <string>
#include <vector>

namespace InAppGrants {

using namespace PurchaseCatalogue;

// Grants the entry and shows it. Card and Event give nothing here (their buyers grant).
void AddItem(IapStatus status, int coin);

// Ads off for good, under the key the ads read.
void RemoveAds();
// Whether ads are off: the ads' key, or the key older saves kept it under.
bool AdsRemoved();
void OwnShip(int ship);
// Adds n boosters of a reward kind (power 3, super 4, shield 5, life 6, bomb 7 or 33) to the stock
// and saves it.
void AddBoosters(int kind, int n);
// Adds event coins to the current event's balance.
void AddEventCoins(int amount);

} // namespace InAppGrants
