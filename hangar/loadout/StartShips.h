#pragma once
// The start ships 2..10 of a run: the stock of tokens per ship, the VIP level above which a ship
// is free, and its gold price for the coming run. The loadout's restore and the start-ship chooser
// share these rules.
namespace StartShips {

inline constexpr int FIRST = 2;
inline constexpr int LAST = 10;

// Ship n's token stock ("NumSpaceship" + n).
int Stock(int ship);
void SetStock(int ship, int value);
bool IsFree(int ship);
// The gold price, by whether the ship is owned.
int Price(int ship);
int BuyPicture(int ship);
// The analytics word; empty for ships 2 and 3.
const char* AnalyticsWord(int ship);
// Takes one token unless the ship is free; false (nothing taken) when neither.
bool Take(int ship);
// Hands back what Take took.
void GiveBack(int ship);

} // namespace StartShips
