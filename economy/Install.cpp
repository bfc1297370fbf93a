#include "economy/Install.h"

#include "economy/AchivermentManager.h"
#include "economy/InAppGrants.h"
#include "economy/InAppManager.h"
#include "economy/SubscriptionManager.h"
#include "hangar/ships/CardCatalogue.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"

#include <algorithm>
#include <string>

void InstallEconomy(const GameSetup&) {
    RegisterEconomyComponents();
    AchivermentManager::Load();
    // An event pack the store delivers after a restart: its coins, as the event screen adds them.
    InAppManager::SetLateBuyer(IapStatus::Event, [](const std::string& sku) {
        for (const InAppGrants::EventCoinProduct& p : InAppGrants::EVENT_COIN_PRODUCTS)
            if (sku == p.product) InAppGrants::AddEventCoins(p.coins);
    });
    // A card's top level bought in the store and delivered after a restart (the card screen that
    // asked for it is gone): the card screen sells card n's as "cobaltvortex.card" + n.
    InAppManager::SetLateBuyer(IapStatus::Card, [](const std::string& sku) {
        for (int i = 0; i < CardCatalogue::CARDS; ++i) {
            if (sku != "cobaltvortex.card" + std::to_string(i + 1)) continue;
            std::string card = CardCatalogue::KEYS[static_cast<size_t>(i)];
            engine::Prefs::SetInt(card, std::max(CardCatalogue::Level(card), CardCatalogue::MAX_LEVEL));
            if (ItemManager* items = ItemManager::Instance()) items->UpdateCP();
        }
    });
    SubscriptionManager::CheckExpiry();
    InAppManager::Open();
}
