#pragma once
// The five boosters a player may take into a run (power, super, life, bomb, shield): their stock
// and selection in the player state, their gold price and the VIP level above which they are
// free. The loadout popup, the special-mission popup and the world-space booster buttons all toggle
// them with the same rules, written once here.
#include "engine/Object.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

enum class Booster { Power = 0, Super = 1, Life = 2, Bomb = 3, Shield = 4 };

namespace Boosters {

inline constexpr int COUNT = 5;
inline constexpr std::array<Booster, COUNT> ALL = {Booster::Power, Booster::Super, Booster::Life, Booster::Bomb,
                                                   Booster::Shield};
// The order in which a closed popup hands the boosters back.
inline constexpr std::array<Booster, COUNT> GIVE_BACK_ORDER = {Booster::Life, Booster::Power, Booster::Super,
                                                               Booster::Bomb, Booster::Shield};

struct Rule {
    int price;           // gold when the stock is empty
    int buyItem;         // the picture of the buy dialog
    int freeAboveVip;    // free (and unlimited) for a VIP level above this; -1: never
    const char* analytics;
};
const Rule& RuleOf(Booster b);

bool& Selected(Booster b);
int& Stock(Booster b);
// A VIP level above the booster's threshold: selecting it takes nothing from the stock.
bool IsFree(Booster b);
// Stores the stock under its key (through the player state's own save operation).
void SaveStock(Booster b);

enum class Toggle { SwitchedOff, SwitchedOn, NeedsPurchase };
// Off when on (handing back what switching on took), on when the stock or the VIP level allows it
// (taking one from the stock unless free); otherwise nothing changes and a purchase is needed.
Toggle Flip(Booster b);
// A bought booster is the player's: it goes into the stock and is switched on from there, so that
// switching it off or closing the popup gives it back. False, with nothing spent, when the gold
// falls short.
bool BuyForGold(Booster b);
// The buy dialog of a booster whose stock is empty, as the loadout and the mission popups offer it:
// yes with enough gold buys it for the run and then runs onBought; yes without offers the shop's gold
// tab. No changes nothing.
void OfferPurchase(Booster b, std::function<void()> onBought);
// Switches the booster on for the coming run from the stock (or free); false when neither allows.
bool TakeFromStock(Booster b);
// Switches the booster off and hands back what switching it on took from the stock: nothing for a
// free booster; nothing when off.
void GiveBack(Booster b);
// Clears the five flags without touching the stocks (a run that ended or was left).
void ClearSelection();
// Gives back every booster taken (health first, as a closed popup does) and saves the stocks.
void GiveBackAll();

// A popup's switch of one booster: its button's picture, taken or idle, and the label of its stock.
struct Switch {
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> label;
};
using Switches = std::array<Switch, COUNT>;
// The pictures of a taken and an idle switch.
struct SwitchLook {
    std::string taken, idle;
};
// How a popup writes a stock: "X"/"x" before the count, and whether a booster that the VIP level
// makes free reads "∞" instead.
struct StockLabel {
    const char* prefix = "x";
    bool infinity = false;
};

// The switches of a popup from its five buttons and labels, in booster order.
Switches SwitchesOf(const std::array<const engine::Ref<engine::Button>*, COUNT>& buttons,
                    const std::array<const engine::Ref<engine::Text>*, COUNT>& labels);
void ShowTaken(const Switch& s, const SwitchLook& look, bool taken);
void ShowStock(Booster b, const Switch& s, StockLabel style);
// A pressed switch: the booster flips, or an empty stock offers the purchase (the switch shows it
// taken once bought, if the popup is still there); the stock is saved and shown.
void Press(Booster b, const Switch& s, const SwitchLook& look, StockLabel style);

} // namespace Boosters
