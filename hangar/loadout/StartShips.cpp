/*
 * Keeps the VIP, price and picture rules of the start ships in one table and their token counts in
 * Prefs. Queries look up the ship's row first, so a ship outside 2..10 gets 0, an empty word or
 * false instead of a read past the table. Stock and SetStock go straight to Prefs without that
 * check.
 */
#include "hangar/loadout/StartShips.h"

#include "hangar/UpgradeWP.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"

#include <string>

namespace StartShips {
namespace {

struct Row {
    int freeAboveVip, priceOwned, priceNotOwned, picture;
    const char* word;
};
// Entry i is ship i + 2. Ship 4 reads ROWS[2]: free from VIP 6 (above 5), 1500 gold when owned,
// 2000 when not.
constexpr Row ROWS[9] = {
    {2, 500, 500, 5, ""},
    {2, 500, 500, 6, ""},
    {5, 1500, 2000, 7, "Spaceship4"},
    {6, 2000, 3000, 8, "Spaceship5"},
    {7, 2500, 4000, 9, "Spaceship6"},
    {8, 3000, 5000, 10, "Spaceship7"},
    {9, 3500, 6000, 11, "Spaceship8"},
    {10, 4000, 8000, 12, "Spaceship9"},
    {11, 5000, 10000, 13, "Spaceship10"},
};

const Row* RowOf(int ship) { return ship >= FIRST && ship <= LAST ? &ROWS[ship - FIRST] : nullptr; }
std::string Key(int ship) { return "NumSpaceship" + std::to_string(ship); }

} // namespace

int Stock(int ship) { return engine::Prefs::GetInt(Key(ship), 0); }
void SetStock(int ship, int value) { engine::Prefs::SetInt(Key(ship), value); }

bool IsFree(int ship) {
    const Row* row = RowOf(ship);
    return row && ItemManager::vip > row->freeAboveVip;
}

int Price(int ship) {
    const Row* row = RowOf(ship);
    if (!row) return 0;
    bool owned = engine::Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship), 0) == 1;
    return owned ? row->priceOwned : row->priceNotOwned;
}

int BuyPicture(int ship) {
    const Row* row = RowOf(ship);
    return row ? row->picture : 0;
}

const char* AnalyticsWord(int ship) {
    const Row* row = RowOf(ship);
    return row ? row->word : "";
}

bool Take(int ship) {
    if (!RowOf(ship)) return false;
    if (IsFree(ship)) return true;
    int stock = Stock(ship);
    if (stock <= 0) return false;
    SetStock(ship, stock - 1);
    return true;
}

void GiveBack(int ship) {
    // Take removes no token for a free ship, so none is added for one here.
    if (!RowOf(ship) || IsFree(ship)) return;
    SetStock(ship, Stock(ship) + 1);
}

} // namespace StartShips
