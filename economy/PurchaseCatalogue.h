#pragma once
// The purchase catalogue as data: the product ids the game adds to its list and the VIP points of
// every position, and what each purchase status and catalogue number gives and shows. The grant
// (InAppGrants), the shop's buttons and packs, and the screen tool read the same tables, so a
// pack's picture shows what it gives.
#include <array>
#include <string>
#include <vector>

// Which catalogue a purchase draws from.
enum class IapStatus { Sale = 0, StartPack = 1, Card = 2, UnLock = 3, BuyItem = 4, Event = 5, Subscription = 6, BestSale = 7 };

namespace PurchaseCatalogue {

inline constexpr int PRODUCTS = 115;
inline constexpr int SCENE_PRODUCTS = 83;
// VIP points by position of the product list.
inline constexpr std::array<int, PRODUCTS> VALUE_VIP = {
    10, 20, 5,  4,   20,  7,   30,  1,   20, 7,  1,  20, 2,  10, 5,  10, 10, 3,  50,  2,   20,  10,  10, 8,
    3,  3,  5,  15,  7,   2,   2,   6,   20, 10, 30, 10, 8,  1,  15, 20, 6,  10, 3,   10,  20,  5,   4,  15,
    50, 5,  30, 4,   5,   1,   3,   5,   10, 20, 1,  1,  2,  5,  10, 50, 40, 150, 100, 100, 70,  30, 20,
    20, 5,  10, 40,  5,   10,  15,  25,  50, 20, 30, 30, 10, 50, 10, 7,  20, 20,  10,  5,   10,  20, 5,
    10, 20, 2,  5,   10,  20,  50,  100, 2,  5,  10, 20, 50, 100, 100, 100, 10, 20, 30, 2,  50};
// The ids the game adds after the scene's, in this order.
inline constexpr std::array<const char*, PRODUCTS - SCENE_PRODUCTS> APPENDED_PRODUCTS = {
        "cobaltvortex.item9999",    "cobaltvortex.item4999",   "cobaltvortex.item1999",   "cobaltvortex.item999",
        "cobaltvortex.item499",     "cobaltvortex.item199",    "cobaltvortex.pack141",    "cobaltvortex.pack131",
        "cobaltvortex.pack151",     "cobaltvortex.pack121",    "cobaltvortex.pack9",      "cobaltvortex.pack6",
        "cobaltvortex.pack7",       "cobaltvortex.pack8",      "cobaltvortex.ticket10",   "cobaltvortex.x10power",
        "cobaltvortex.x10super",    "cobaltvortex.x10heath",   "cobaltvortex.x10boom",    "cobaltvortex.x10shield",
        "cobaltvortex.crystal9999", "cobaltvortex.crystal6",   "cobaltvortex.crystal5",   "cobaltvortex.crystal4",
        "cobaltvortex.crystal3",    "cobaltvortex.crystal199", "cobaltvortex.spaceship4", "cobaltvortex.spaceship5",
        "cobaltvortex.spaceship6",  "cobaltvortex.spaceship7", "cobaltvortex.spaceship8", "cobaltvortex.spaceship91"};

// One entry of a reward list: a TypeRewardAll kind and its amount (0 for a ship or a card).
struct Shown {
    int kind;
    int amount;
};

struct GoldTier {
    int coin;
    // "x2Inapp" + n: the next purchase of this tier gives twice the gold.
    const char* flag;
    int doubled;
    const char* word;
    const char* revenue;
    const char* product;
    const char* doubledProduct;
};
inline constexpr std::array<GoldTier, 6> GOLD_TIERS = {{
        {4000, "x2Inapp1", 8000, "item199", "1.99", "cobaltvortex.item199", "gold8000x2"},
        {13000, "x2Inapp3", 26000, "item499", "4.99", "cobaltvortex.item499", "gold26000x2"},
        {30000, "x2Inapp4", 60000, "item999", "9.99", "cobaltvortex.item999", "gold60000x2"},
        {70000, "x2Inapp5", 140000, "item1999", "19.99", "cobaltvortex.item1999", "gold140000x2"},
        {200000, "x2Inapp6", 400000, "item4999", "49.99", "cobaltvortex.item4999", "gold400000x2"},
        {400000, "x2Inapp2", 800000, "item9999", "99.99", "cobaltvortex.item9999", "gold800000x2"},
}};

struct CrystalProduct {
    int coin;
    int crystals;
    const char* word;
    const char* revenue;
    const char* product;
    const char* doubledProduct;
};
// "x2Crystal" doubles every one of them, for good.
inline constexpr std::array<CrystalProduct, 6> CRYSTALS = {{
        {107, 400, "crystal6", "49.99", "cobaltvortex.crystal6", "crystal800x2"},
        {108, 120, "crystal5", "19.99", "cobaltvortex.crystal5", "crystal240x2"},
        {109, 50, "crystal4", "9.99", "cobaltvortex.crystal4", "crystal100x2"},
        {110, 20, "crystal3", "4.99", "cobaltvortex.crystal3", "crystal40x2"},
        {111, 800, "crystal9999", "99.99", "cobaltvortex.crystal9999", "crystal1600x2"},
        {112, 4, "crystal199", "1.99", "cobaltvortex.crystal199", "crystal8x2"},
}};

struct BoosterProduct {
    int coin;
    int kind;
    const char* revenue;
    const char* product;
};
// Ten boosters of one kind each: power, super, life, bomb, shield.
inline constexpr std::array<BoosterProduct, 5> BOOSTERS = {{
        {101, 3, "1.99", "cobaltvortex.x10power"},
        {102, 4, "3.99", "cobaltvortex.x10super"},
        {103, 6, "9.99", "cobaltvortex.x10heath"},
        {104, 7, "7.99", "cobaltvortex.x10boom"},
        {105, 5, "5.99", "cobaltvortex.x10shield"},
}};

// The shop's event-coin entries 50..54.
inline constexpr std::array<int, 5> EVENT_COINS = {400, 2000, 5000, 12000, 40000};
// The event screen's coin products (bought under Event; its buyer adds the coins).
struct EventCoinProduct {
    const char* product;
    int coins;
};
inline constexpr std::array<EventCoinProduct, 5> EVENT_COIN_PRODUCTS = {{
        {"ecoin199", 400}, {"ecoin499", 2000}, {"ecoin999", 5000}, {"ecoin1999", 12000}, {"ecoin4999", 40000}}};
// The remove-ads entry of the shop.
inline constexpr int REMOVE_ADS = 106;

enum class Give { Gold, Crystal, BoosterSet, Life, Bomb, Shield, Ship, NormalChest, EpicChest, Flag, CardAtLeastOne };

struct Step {
    Give give;
    int amount = 0;
    const char* key = nullptr;
};

struct Entry {
    IapStatus status;
    int coin;
    std::vector<Step> steps;
    std::vector<Shown> shown;
    // The shop's pack flag.
    const char* packFlag = nullptr;
};

inline Step Ship(int n) { return {Give::Ship, n}; }
inline Step Gold(int n) { return {Give::Gold, n}; }
inline Step Crystal(int n) { return {Give::Crystal, n}; }

// The catalogues of the sale packs, the starter packs, the shop's packs and the best-sale packs.
// The gold tiers, crystals, boosters, event coins, tickets and unlocks are below.
inline const std::vector<Entry>& Entries() {
    using S = IapStatus;
    static const std::vector<Entry> entries = {
            {S::Sale, 0, {Ship(4), Ship(5), Ship(6), Ship(7)}, {{17, 0}, {18, 0}, {19, 0}, {20, 0}}},
            {S::Sale, 1, {{Give::BoosterSet, 10}, {Give::Bomb, 10}, {Give::Shield, 10}}, {{3, 10}, {4, 10}, {6, 10}, {7, 10}, {5, 10}}},
            {S::Sale, 2, {Ship(7), {Give::Bomb, 10}, {Give::Shield, 10}, Gold(100000)}, {{20, 0}, {7, 10}, {5, 10}, {1, 100000}}},
            {S::Sale, 3, {{Give::BoosterSet, 5}, Gold(10000)}, {{3, 5}, {4, 5}, {6, 5}, {1, 10000}}},
            {S::Sale, 5, {Ship(4)}, {{17, 0}}},
            {S::Sale, 6, {Ship(5)}, {{18, 0}}},
            {S::Sale, 7, {Ship(6)}, {{19, 0}}},
            {S::Sale, 8, {Ship(7)}, {{20, 0}}},
            {S::Sale, 9, {{Give::NormalChest, 15}, {Give::EpicChest, 15}}, {{24, 15}, {25, 15}}},
            {S::Sale, 10, {{Give::Flag, 1, "x2Inapp1"}, {Give::Flag, 1, "x2Inapp2"}, {Give::Flag, 1, "x2Inapp3"},
                           {Give::Flag, 1, "x2Inapp4"}, {Give::Flag, 1, "x2Inapp5"}, {Give::Flag, 1, "x2Inapp6"}}, {}},
            {S::Sale, 11, {Gold(10000), Crystal(100), {Give::Bomb, 10}, {Give::Shield, 10}}, {{1, 10000}, {2, 100}, {33, 10}, {5, 10}}},
            {S::Sale, 12, {{Give::Flag, 1, "x2Crystal"}}, {}},
            {S::Sale, 13, {Ship(8)}, {{21, 0}}},
            {S::Sale, 14, {Gold(200000), Ship(8), Ship(9)}, {{1, 200000}, {21, 0}, {22, 0}}},
            {S::Sale, 15, {Gold(250000), Crystal(500), {Give::Life, 50}, Ship(9)}, {{1, 250000}, {2, 500}, {6, 50}}},
            {S::Sale, 16, {Ship(9)}, {{22, 0}}},

            {S::StartPack, 1, {Gold(5000), Crystal(5), {Give::Bomb, 3}, {Give::Shield, 3}}, {{1, 5000}, {2, 5}, {33, 3}, {5, 3}}},
            {S::StartPack, 2, {Ship(5), {Give::CardAtLeastOne, 1, "CardDamage"}, {Give::Life, 10}}, {{18, 0}, {27, 0}, {6, 10}}},
            {S::StartPack, 3, {Ship(6), {Give::CardAtLeastOne, 1, "CardPower"}, {Give::Life, 10}}, {{19, 0}, {28, 0}, {6, 10}}},
            {S::StartPack, 4, {{Give::NormalChest, 15}, {Give::EpicChest, 8}, Gold(50000), Crystal(50)}, {{24, 15}, {25, 8}, {1, 50000}, {2, 50}}},

            {S::BuyItem, 0, {Ship(4), Ship(5), Ship(6), Ship(7)}, {{17, 0}, {18, 0}, {19, 0}, {20, 0}}, "Pack6"},
            {S::BuyItem, 1, {{Give::BoosterSet, 10}, {Give::Bomb, 10}, {Give::Shield, 10}}, {{3, 10}, {4, 10}, {6, 10}, {7, 10}, {5, 10}}, "Pack7"},
            {S::BuyItem, 2, {Ship(7), {Give::Bomb, 10}, {Give::Shield, 10}, Gold(100000)}, {{20, 0}, {7, 10}, {5, 10}, {1, 100000}}, "Pack8"},
            {S::BuyItem, 3, {{Give::BoosterSet, 5}, Gold(10000)}, {{3, 5}, {4, 5}, {6, 5}, {1, 10000}}, "Pack5"},
            {S::BuyItem, 5, {Ship(4)}, {{17, 0}}},
            {S::BuyItem, 6, {Ship(5)}, {{18, 0}}},
            {S::BuyItem, 7, {Ship(6)}, {{19, 0}}},
            {S::BuyItem, 8, {Ship(7)}, {{20, 0}}},
            {S::BuyItem, 9, {{Give::NormalChest, 15}, {Give::EpicChest, 15}}, {{24, 15}, {25, 15}}, "Pack3"},
            {S::BuyItem, 10, {{Give::Flag, 1, "x2Gold"}}, {}},
            {S::BuyItem, 11, {Gold(10000), Crystal(100), {Give::Bomb, 10}, {Give::Shield, 10}}, {{1, 10000}, {2, 100}, {7, 10}, {5, 10}}, "Pack4"},
            {S::BuyItem, 12, {}, {}},
            {S::BuyItem, 13, {}, {}},
            {S::BuyItem, 14, {Gold(200000), Ship(8), Ship(9)}, {{1, 200000}, {21, 0}, {22, 0}}, "Pack1"},
            {S::BuyItem, 15, {Gold(200000), Crystal(400), {Give::Life, 50}}, {{1, 200000}, {2, 400}, {6, 50}}, "Pack2"},
            {S::BuyItem, 16, {}, {}},

            {S::BestSale, 2, {Ship(9)}, {{22, 0}}},
            // Epic chests without a source.
            {S::BestSale, 3, {{Give::EpicChest, 20, "nosource"}}, {{25, 20}}},
    };
    return entries;
}

inline const Entry* FindEntry(IapStatus status, int coin) {
    for (const Entry& e : Entries())
        if (e.status == status && e.coin == coin) return &e;
    return nullptr;
}

inline const GoldTier* FindGoldTier(int coin) {
    for (const GoldTier& t : GOLD_TIERS)
        if (t.coin == coin) return &t;
    return nullptr;
}

inline const CrystalProduct* FindCrystals(int coin) {
    for (const CrystalProduct& c : CRYSTALS)
        if (c.coin == coin) return &c;
    return nullptr;
}

// What the entry shows when bought (gold and crystals undoubled); empty for an entry that shows
// nothing. Best-sale pack 1 shows super wing 3 too in its season.
inline std::vector<Shown> Contents(IapStatus status, int coin, bool wingSeason = false) {
    if (const Entry* e = FindEntry(status, coin)) return e->shown;
    switch (status) {
    case IapStatus::Sale:
        if (coin == 4) return {{34, 10}};
        return {};
    case IapStatus::BuyItem:
        if (coin == 4) return {{34, 10}};
        if (const CrystalProduct* c = FindCrystals(coin)) return {{2, c->crystals}};
        for (const BoosterProduct& b : BOOSTERS)
            if (b.coin == coin) return {{b.kind, 10}};
        if (coin >= 50 && coin <= 54) return {{26, EVENT_COINS[static_cast<size_t>(coin - 50)]}};
        if (coin == REMOVE_ADS) return {{1, 2000}};
        return {{1, coin}};
    case IapStatus::BestSale:
        if (coin == 1) return wingSeason ? std::vector<Shown>{{2, 400}, {37, 0}} : std::vector<Shown>{{2, 400}};
        if (coin == 4) return {{26, 12000}};
        if (coin == 5) return {{1, 200000}};
        if (coin == 6) return {{34, 20}};
        return {};
    default: return {};
    }
}

} // namespace PurchaseCatalogue
