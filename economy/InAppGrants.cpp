/*
 * Grants what a store purchase contains, given its catalogue (status) and number (coin). AddItem
 * settles the special cases first, then looks for a catalogue entry whose steps Apply carries out,
 * and for BuyItem falls back to BuyItemSpecial. Most paths also show the player what was received.
 * The helpers at the end, such as AddBoosters, OwnShip and AddEventCoins, are shared with server
 * awards, so a change there affects both.
 */
#include "economy/InAppGrants.h"

#include "core/AnalysticManager.h"
#include "core/BaseCode.h"
#include "economy/DailyQuestManager.h"
#include "economy/SubscriptionManager.h"
#include "economy/UIRewardAll.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/Rentmanager.h"
#include "hangar/ships/CardCatalogue.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/UIMiniShip.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>
#include <limits>

using engine::Prefs;

namespace InAppGrants {
namespace {

// Late November, by the device's own calendar: the best-sale crystals come with super wing 3.
bool WingSeason() {
    // Days 326 to 329 are 22 to 25 November, or 21 to 24 November in a leap year.
    int day = engine::DateTime::Now().DayOfYear();
    return day >= 326 && day <= 329;
}


// What amount means depends on the step: a ship number for Ship, the value to store for Flag, a
// quantity for gold, crystals, boosters and chests. Flag and CardAtLeastOne also need key to name
// the Prefs entry.
void Apply(const Step& s) {
    ItemManager* items = ItemManager::Instance();
    switch (s.give) {
    case Give::Gold: GoldInapp::UpdateGold(s.amount, CollectGold::IAP); break;
    case Give::Crystal: GoldInapp::UpdateCrystal(s.amount, CollectCrystal::IAP); break;
    case Give::BoosterSet:
        // The amount goes to each kind, so a set of 5 adds 15 boosters in all.
        for (int kind : {3, 4, 6}) AddBoosters(kind, s.amount);
        break;
    case Give::Life: AddBoosters(6, s.amount); break;
    case Give::Bomb: AddBoosters(7, s.amount); break;
    case Give::Shield: AddBoosters(5, s.amount); break;
    case Give::Ship: OwnShip(s.amount); break;
    case Give::NormalChest: items->AddNormalChest(s.amount, CollectChest::IAP); break;
    case Give::EpicChest:
        // Here key is just a switch: when it is set, the chests are added without the IAP source.
        // Its text isn't used.
        if (s.key) items->AddEpicChest(s.amount);
        else items->AddEpicChest(s.amount, CollectChest::IAP);
        break;
    case Give::Flag: Prefs::SetInt(s.key, s.amount); break;
    case Give::CardAtLeastOne:
        // The step's amount is ignored. A card at level 1 or above keeps its level.
        if (CardCatalogue::Level(s.key) < 1) Prefs::SetInt(s.key, 1);
        break;
    }
}

// The reward popup takes two parallel lists, so kind and amount are pushed together to keep their
// indexes matched. An empty list opens no popup.
void ShowList(const std::vector<Shown>& list) {
    if (list.empty()) return;
    std::vector<int> kinds, amounts;
    for (const Shown& s : list) {
        kinds.push_back(s.kind);
        amounts.push_back(s.amount);
    }
    UIRewardAll::ShowItem(kinds, amounts, false, false, 0, "", 0);
}

void SendAttribution(const char* revenue, const char* quantity, const char* product) {
    if (BaseCode* ads = BaseCode::Instance()) ads->LogPurchaseEvent(revenue, "$", quantity, product);
}

// The wingman tickets of the sale, shop and best-sale packs.
void Tickets(IapStatus status, int n) {
    ItemManager::Instance()->SetTicketMiniship(n);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::CAMPAIN, 7);
    if (UIMiniShip* wingmen = UIMiniShip::instance()) wingmen->SetInfo();
    ShowList({{34, n}});
    if (AnalysticManager* a = AnalysticManager::Existing()) a->CollectTicket(n, status == IapStatus::BestSale ? "BestSale" : "Inapp");
    // The fixed quantity of 10 matches n, because AddItem passes 10 tickets for BuyItem; change
    // both together.
    if (status == IapStatus::BuyItem) SendAttribution("9.99", "10", "cobaltvortex.ticket10");
}

// The range is tested here as well as in OwnShip, because OwnShip ignores a bad number silently
// while a purchase should leave a trace in the log.
void Unlock(int ship) {
    if (ship < 1 || ship > ShipCatalogue::SHIPS) {
        engine::Log::Error("store: an unlock of ship {} was bought; there is no such ship", ship);
        return;
    }
    OwnShip(ship);
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) {
        hangar->SetNotiSpaceship();
        hangar->StartRoutine(hangar->WaitShowFxUnlock());
    }
}

// The number is either a product or a plain amount of gold, so the order counts: the product
// tables and special numbers are tried before the gold fallback at the end. A new product number
// takes that amount away from the fallback.
void BuyItemSpecial(int coin) {
    if (const GoldTier* tier = FindGoldTier(coin)) {
        int amount = tier->coin;
        // A flag of 1 makes this purchase pay the tier's doubled amount and is then reset, so the
        // next purchase of the tier pays the normal one.
        if (Prefs::GetInt(tier->flag, 0) == 1) {
            if (AnalysticManager* a = AnalysticManager::Existing()) a->IapX2Gold(tier->word);
            amount = tier->doubled;
            Prefs::SetInt(tier->flag, 0);
        }
        GoldInapp::UpdateGold(amount, CollectGold::IAP);
        UIRewardAll::ShowGold(amount, false);
        return;
    }
    if (const CrystalProduct* c = FindCrystals(coin)) {
        int amount = c->crystals;
        if (Prefs::GetInt("x2Crystal", 0) == 1) {
            amount *= 2;
            if (AnalysticManager* a = AnalysticManager::Existing()) a->IapX2Crystal(c->word);
        }
        GoldInapp::UpdateCrystal(amount, CollectCrystal::IAP);
        UIRewardAll::ShowCrystal(amount, false);
        SendAttribution(c->revenue, std::to_string(c->crystals).c_str(), c->product);
        return;
    }
    for (const BoosterProduct& b : BOOSTERS) {
        if (b.coin != coin) continue;
        AddBoosters(b.kind, 10);
        ShowList({{b.kind, 10}});
        SendAttribution(b.revenue, "10", b.product);
        return;
    }
    // Numbers 50 to 54 are indexes 0 to 4 of EVENT_COINS: 52 pays EVENT_COINS[2] event coins, not
    // 52 gold.
    if (coin >= 50 && coin <= 54) {
        int amount = EVENT_COINS[static_cast<size_t>(coin - 50)];
        AddEventCoins(amount);
        ShowList({{26, amount}});
        return;
    }
    if (coin == REMOVE_ADS) {
        RemoveAds();
        // Removing ads comes with 2000 gold, and the popup shows that gold.
        GoldInapp::UpdateGold(2000, CollectGold::IAP);
        ShowList({{1, 2000}});
        return;
    }
    // Any other number is an amount of gold.
    GoldInapp::UpdateGold(coin, CollectGold::IAP);
    UIRewardAll::ShowGold(coin, false);
}

} // namespace

// The order of the tests sets which rule wins. Numbers handled before FindEntry don't reach the
// catalogue, so a catalogue entry under the same status and number would have no effect.
void AddItem(IapStatus status, int coin) {
    switch (status) {
    // These two grant nothing here and return early, which also keeps them from the warning at the
    // end.
    case IapStatus::Card:
    case IapStatus::Event: return;
    case IapStatus::UnLock: Unlock(coin); return;
    case IapStatus::Subscription: SubscriptionManager::GetSubscription(static_cast<SubscriptionState>(coin)); return;
    default: break;
    }
    if ((status == IapStatus::Sale || status == IapStatus::BuyItem) && coin == 4) {
        Tickets(status, 10);
        return;
    }
    if (status == IapStatus::BestSale) {
        // Numbers other than 1, 4, 5 and 6 leave the switch and are looked up in the catalogue.
        switch (coin) {
        case 1:
            GoldInapp::UpdateCrystal(400, CollectCrystal::IAP);
            if (WingSeason()) {
                ItemManager::Instance()->SetSuperWing(3, 1);
                ItemManager::Instance()->SetSuperWingUsing(3);
                ShowList({{2, 400}, {37, 0}});
            } else {
                UIRewardAll::ShowCrystal(400, false);
            }
            return;
        case 4:
            AddEventCoins(12000);
            ShowList({{26, 12000}});
            return;
        case 5:
            GoldInapp::UpdateGold(200000, CollectGold::IAP);
            UIRewardAll::ShowGold(200000, false);
            return;
        case 6: Tickets(status, 20); return;
        default: break;
        }
    }
    // The steps run before the flags are set and the popup opens, so by then the goods are already
    // in the player's state.
    if (const Entry* e = FindEntry(status, coin)) {
        for (const Step& s : e->steps) Apply(s);
        if (e->packFlag) Prefs::SetInt(e->packFlag, 1);
        // Starter pack 2 sets StartPackNew2, in addition to the entry's own flag if it has one.
        if (status == IapStatus::StartPack) Prefs::SetInt("StartPackNew" + std::to_string(coin), 1);
        ShowList(e->shown);
        return;
    }
    // Reached when the catalogue has no such entry. Other catalogues end in the warning, because
    // just BuyItem treats an unlisted number as a product or an amount of gold.
    if (status == IapStatus::BuyItem) {
        BuyItemSpecial(coin);
        return;
    }
    engine::Log::Warn("store: catalogue {} lists no entry {}; nothing is granted", static_cast<int>(status), coin);
}

// Without a BaseCode object the setting is written straight to Prefs, so the purchase is still
// remembered.
void RemoveAds() {
    if (BaseCode* ads = BaseCode::Instance()) ads->SetIsHaveAds(false);
    else Prefs::SetInt(BaseCode::PREF_REMOVE_ADS, 1);
}

// The current key counts by being present, whatever its value, so writing 0 to it wouldn't bring
// ads back. The old key must hold 1.
bool AdsRemoved() { return Prefs::HasKey(BaseCode::PREF_REMOVE_ADS) || Prefs::GetInt(BaseCode::PREF_REMOVE_ADS_OLD, 0) == 1; }

void AddBoosters(int kind, int n) {
    struct Stock {
        int32_t* count;
        void (ItemManager::*save)(bool);
    };
    // Pairs each counter with the method that saves it, so that the code below can't change one
    // booster and save another. Kinds 7 and 33 share the bomb counter.
    Stock stock = kind == 3   ? Stock{&ItemManager::numPower, &ItemManager::UpdateNumPower}
                  : kind == 4 ? Stock{&ItemManager::numSuper, &ItemManager::UpdateNumSuper}
                  : kind == 5 ? Stock{&ItemManager::numShield, &ItemManager::UpdateNumShield}
                  : kind == 6 ? Stock{&ItemManager::numLife, &ItemManager::UpdateNumLife}
                  : kind == 7 || kind == 33 ? Stock{&ItemManager::numBoom, &ItemManager::UpdateNumBoom}
                                            : Stock{nullptr, nullptr};
    // An unknown kind changes nothing. For known ones the sum is made in 64 bits and then clamped,
    // so 2147483640 plus 10 stops at 2147483647 instead of overflowing.
    if (!stock.count) return;
    *stock.count = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(*stock.count) + n, std::numeric_limits<int32_t>::min(),
                                                            std::numeric_limits<int32_t>::max()));
    (ItemManager::Instance()->*stock.save)(false);
}

void OwnShip(int ship) {
    if (ship < 1 || ship > ShipCatalogue::SHIPS) return;
    ShipCatalogue::SetOwned(ship, true);
    Rentmanager::ShipAcquired(ship);
    // UpdateCP comes last, after the ship has been marked as owned.
    if (ItemManager* items = ItemManager::Instance()) items->UpdateCP();
}

void AddEventCoins(int amount) {
    // The event screen reads the balance when it opens.
    std::string key = "coin" + GAMESTATE::nameEvent;
    // Each event has its own balance, keyed by nameEvent. The sum is made in 64 bits and held
    // between 0 and the largest 32-bit value: a balance of 100 with an amount of -300 ends at 0.
    int64_t total = static_cast<int64_t>(Prefs::GetInt(key, 0)) + amount;
    Prefs::SetInt(key, static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max())));
}

} // namespace InAppGrants
