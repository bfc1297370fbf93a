#pragma once
// The ten main ships' rules: which campaign level opens an unlock or an upgrade step, what each step
// costs and in which currency, and the ship's keys in the preferences. The upgrade buttons, the
// badges of the home screen and the combat power all read the ships through these.
#include "hangar/ships/ShipTables.h"

#include <array>
#include <string>

namespace ShipCatalogue {

inline constexpr int SHIPS = ShipTables::SHIPS;
inline constexpr int MAX_POWER = 10;
inline constexpr int MAX_LIMIT = 3;
inline constexpr int PIECES_TO_UNLOCK_SHIP10 = 50;

enum class Currency { Gold, Crystal, Piece };

// The campaign level the player is on ("Level", the next level to play). The unlock gate and the
// upgrade gates read an absent key alike, as level 1: a player who has passed no level yet.
int CampaignLevel();
// A gate g is met once campaign level g has been passed.
bool GateMet(int gate);

// Unlock gate of ship n (0 for ships 1..3, which are owned from the start).
int UnlockLevel(int ship);
int UnlockCost(int ship);
Currency UnlockCurrency(int ship);

// Gate and cost of the step from `level` on the limit (0..2) and power (0..9) tracks; -1 outside.
int LimitGate(int ship, int level);
int PowerGate(int ship, int level);
int LimitCost(int ship, int level);
int PowerCost(int ship, int level);
Currency LimitCurrency(int ship);
Currency PowerCurrency(int ship, int level);

// The keys of ship n.
std::string PowerKey(int ship);
std::string LimitKey(int ship);
bool Owned(int ship);
void SetOwned(int ship, bool owned);
// Stored levels as the buttons read them: a limit above 3 is 3, a power above 9 is the full 10,
// anything below 0 is 0.
int Power(int ship);
int Limit(int ship);

// Whether the player holds `amount` of a currency.
bool CanPay(Currency currency, int amount);

// Whether ship n at these levels has a next step that is open and that the player can pay for,
// on either track. The hangar's badges and the home screen's agree through this one test.
bool UpgradeAvailable(int ship, int limit, int power);
// Whether the ship's unlock is open (gate met) and affordable.
bool UnlockAffordable(int ship);

// Stars of a ship on the hangar, 1..5 (0 for a number that is no ship).
int Stars(int ship);

} // namespace ShipCatalogue
