/*
 * Answers what a ship's next step needs, what it costs and whether the player can take it now.
 * Gates and prices come from constant tables, while progress, ownership and levels are read afresh
 * from the preferences at each call, so nothing is cached here. UpgradeAvailable and
 * UnlockAffordable combine the two sides: gate first, then currency and cost through CanPay.
 */
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/ShipTables.h"

#include "hangar/UpgradeWP.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"

#include <algorithm>

namespace ShipCatalogue {
namespace {

using namespace ShipTables;

constexpr std::array<int, SHIPS> STARS = {1, 1, 1, 2, 2, 3, 4, 4, 5, 5};

bool IsShip(int ship) { return ship >= 1 && ship <= SHIPS; }

// Ships count from 1 and levels from 0, so ship 3 at level 2 reads table[2][2]. N comes from the
// table, which lets one function check both the limit and the power tracks.
template <size_t N> int Cell(const int (&table)[SHIPS][N], int ship, int level) {
    if (!IsShip(ship) || level < 0 || level >= static_cast<int>(N)) return -1;
    return table[ship - 1][level];
}

} // namespace

int CampaignLevel() { return engine::Prefs::GetInt("Level", 1); }
// The comparison is strict because "Level" is the next level to play: gate 5 is met at level 6,
// not at level 5.
bool GateMet(int gate) { return gate < CampaignLevel(); }

int UnlockLevel(int ship) { return IsShip(ship) ? UNLOCK_LEVEL[static_cast<size_t>(ship - 1)] : 0; }
int UnlockCost(int ship) { return IsShip(ship) ? UNLOCK_COST[static_cast<size_t>(ship - 1)] : 0; }
Currency UnlockCurrency(int ship) {
    if (ship == 10) return Currency::Piece;
    return ship == 8 || ship == 9 ? Currency::Crystal : Currency::Gold;
}

int LimitGate(int ship, int level) { return Cell(LIMIT_GATE, ship, level); }
int PowerGate(int ship, int level) { return Cell(POWER_GATE, ship, level); }
int LimitCost(int ship, int level) { return Cell(LIMIT_COST, ship, level); }
int PowerCost(int ship, int level) { return Cell(POWER_COST, ship, level); }
Currency LimitCurrency(int ship) { return ship == 10 ? Currency::Piece : Currency::Gold; }
Currency PowerCurrency(int ship, int level) {
    if (ship == 10) return Currency::Piece;
    // For ships 1 and 9 the step from power 6 to 7 still costs gold; the steps from 7 upwards cost
    // crystals.
    return (ship == 1 || ship == 9) && level >= 7 ? Currency::Crystal : Currency::Gold;
}

std::string PowerKey(int ship) { return "PowerUpShip" + std::to_string(ship); }
std::string LimitKey(int ship) { return "LimitPower" + std::to_string(ship); }
bool Owned(int ship) { return engine::Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(ship), 0) == 1; }
void SetOwned(int ship, bool owned) { engine::Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(ship), owned ? 1 : 0); }
int Power(int ship) {
    int p = engine::Prefs::GetInt(PowerKey(ship), 0);
    return p > 9 ? MAX_POWER : std::max(p, 0);
}
int Limit(int ship) { return std::clamp(engine::Prefs::GetInt(LimitKey(ship), 0), 0, MAX_LIMIT); }

bool CanPay(Currency currency, int amount) {
    switch (currency) {
    case Currency::Gold: return GoldInapp::CheckGold(amount);
    case Currency::Crystal: return GoldInapp::CheckCrystal(amount);
    case Currency::Piece: {
        ItemManager* items = ItemManager::Instance();
        // Without an ItemManager the piece count is unknown, which counts as unable to pay.
        return items && items->GetPiece() >= amount;
    }
    }
    return false;
}

bool UpgradeAvailable(int ship, int limit, int power) {
    // The range tests must come before the lookups: outside the track these return -1, and a gate
    // of -1 would pass GateMet at level 1.
    if (limit >= 0 && limit <= 2 && GateMet(LimitGate(ship, limit)) && CanPay(LimitCurrency(ship), LimitCost(ship, limit))) return true;
    return power >= 0 && power <= 9 && GateMet(PowerGate(ship, power)) && CanPay(PowerCurrency(ship, power), PowerCost(ship, power));
}

bool UnlockAffordable(int ship) {
    if (!IsShip(ship) || ship <= 3 || !GateMet(UnlockLevel(ship))) return false;
    // Ship 10 is priced by the piece constant and not by its UNLOCK_COST entry.
    return CanPay(UnlockCurrency(ship), ship == 10 ? PIECES_TO_UNLOCK_SHIP10 : UnlockCost(ship));
}

int Stars(int ship) { return IsShip(ship) ? STARS[static_cast<size_t>(ship - 1)] : 0; }

} // namespace ShipCatalogue
