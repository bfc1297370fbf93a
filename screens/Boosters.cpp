/*
 * Holds the one set of rules by which boosters are switched on, paid for and handed back.
 * Selection flags and stocks live as statics in ItemManager; the only state kept here is the
 * record of which selections cost a unit. Flip and TakeFromStock set that record, GiveBack uses it
 * to refund, and ClearSelection wipes it without a refund. Those functions change memory only, so
 * their callers must follow with SaveStock, while BuyForGold and GiveBackAll save for themselves.
 * The popup helpers at the end wrap Flip with the button pictures and stock labels.
 */
#include "screens/Boosters.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "economy/UIDialogBuyItem.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Boosters {
namespace {

// Rows are found by the enum's numeric value, so their order must follow Booster: Bomb is 3 and
// reads the fourth row, price 4000.
constexpr std::array<Rule, COUNT> RULES = {{
    {1000, 0, -1, "Bullet"},
    {2000, 1, 8, "Super"},
    {5000, 2, 9, "Health"},
    {4000, 3, 6, "Bomb"},
    {3000, 4, 7, "Shield"},
}};

int Index(Booster b) { return static_cast<int>(b); }

// Which selections took one from the stock: only those are handed back. A booster won by a video or
// free by VIP level took none; one bought for gold went into the stock first and was taken from it.
std::array<bool, COUNT> tookStock{};
engine::StaticReset statics_{tookStock};

} // namespace

const Rule& RuleOf(Booster b) { return RULES[Index(b)]; }

bool& Selected(Booster b) {
    switch (b) {
    case Booster::Power: return ItemManager::powerUp;
    case Booster::Super: return ItemManager::superPower;
    case Booster::Life: return ItemManager::life;
    case Booster::Bomb: return ItemManager::activeBoom;
    case Booster::Shield: break;
    }
    // Shield leaves the switch and lands here, so a value outside the enum would also get the
    // shield's flag.
    return ItemManager::activeInvi;
}

int& Stock(Booster b) {
    switch (b) {
    case Booster::Power: return ItemManager::numPower;
    case Booster::Super: return ItemManager::numSuper;
    case Booster::Life: return ItemManager::numLife;
    case Booster::Bomb: return ItemManager::numBoom;
    case Booster::Shield: break;
    }
    return ItemManager::numShield;
}

bool IsFree(Booster b) {
    int threshold = RuleOf(b).freeAboveVip;
    // The comparison is strict: with threshold 8, VIP 8 still pays and VIP 9 is free. The sign
    // test comes first because -1 would otherwise make the booster free at VIP 0.
    return threshold >= 0 && ItemManager::vip > threshold;
}

void SaveStock(Booster b) {
    ItemManager* items = ItemManager::Instance();
    switch (b) {
    case Booster::Power: items->UpdateNumPower(false); break;
    case Booster::Super: items->UpdateNumSuper(false); break;
    case Booster::Life: items->UpdateNumLife(false); break;
    case Booster::Bomb: items->UpdateNumBoom(false); break;
    case Booster::Shield: items->UpdateNumShield(false); break;
    }
}

Toggle Flip(Booster b) {
    bool& flag = Selected(b);
    int& stock = Stock(b);
    bool free = IsFree(b);
    bool& took = tookStock[Index(b)];
    if (flag) {
        flag = false;
        if (took) ++stock;
        took = false;
        return Toggle::SwitchedOff;
    }
    if (stock > 0 || free) {
        flag = true;
        // The cost is recorded when switching on, so a VIP level that changes in between can't
        // alter the refund: stock 3 drops to 2 and returns to 3, while a free one leaves 3
        // throughout.
        took = !free;
        if (took) --stock;
        return Toggle::SwitchedOn;
    }
    return Toggle::NeedsPurchase;
}

bool BuyForGold(Booster b) {
    int price = RuleOf(b).price;
    if (!GoldInapp::CheckGold(price)) return false;
    if (!GoldInapp::UpdateGold(-price, SpendGold::ItemInGame)) return false;
    // The unit passes through the stock so that a later GiveBack can refund it: 0 becomes 1, then
    // 0 again once selected. If the booster is already on, the new unit simply stays in stock.
    ++Stock(b);
    if (!Selected(b)) TakeFromStock(b);
    SaveStock(b);
    return true;
}

bool TakeFromStock(Booster b) {
    // Already on counts as success and must not take a second unit.
    if (Selected(b)) return true;
    bool free = IsFree(b);
    if (!free && Stock(b) <= 0) return false;
    Selected(b) = true;
    tookStock[Index(b)] = !free;
    if (!free) --Stock(b);
    return true;
}

void OfferPurchase(Booster b, std::function<void()> onBought) {
    const Rule& rule = RuleOf(b);
    UIDialogBuyItem::Show(rule.buyItem, rule.price, [b, onBought = std::move(onBought)] {
        if (!BuyForGold(b)) {
            DialogConfirm::Instance()->Show(Localized("msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, [] {}, "");
            return;
        }
        AnalysticManager::Instance()->CustomItem(RuleOf(b).analytics, "");
        if (onBought) onBought();
    }, nullptr);
}

void GiveBack(Booster b) {
    if (!Selected(b)) return;
    Selected(b) = false;
    if (tookStock[Index(b)]) ++Stock(b);
    tookStock[Index(b)] = false;
}

void ClearSelection() {
    for (Booster b : ALL) Selected(b) = false;
    // The marks go together with the flags, so units used in a run are not refunded later.
    tookStock = {};
}

void GiveBackAll() {
    for (Booster b : GIVE_BACK_ORDER) {
        if (!Selected(b)) continue;
        GiveBack(b);
        SaveStock(b);
    }
}

Switches SwitchesOf(const std::array<const engine::Ref<engine::Button>*, COUNT>& buttons,
                    const std::array<const engine::Ref<engine::Text>*, COUNT>& labels) {
    Switches switches;
    for (size_t i = 0; i < switches.size(); ++i) {
        engine::Button* button = buttons[i]->Get();
        switches[i].frame = engine::Ref<engine::Image>(button ? button->GetComponent<engine::Image>() : nullptr);
        switches[i].label = *labels[i];
    }
    return switches;
}

void ShowTaken(const Switch& s, const SwitchLook& look, bool taken) {
    if (engine::Image* frame = s.frame.Get()) frame->sprite = taken ? look.taken : look.idle;
}

void ShowStock(Booster b, const Switch& s, StockLabel style) {
    engine::Text* label = s.label.Get();
    if (!label) return;
    label->SetText(style.infinity && IsFree(b) ? std::string("∞") : style.prefix + std::to_string(Stock(b)));
}

void Press(Booster b, const Switch& s, const SwitchLook& look, StockLabel style) {
    // Idle is drawn first, so switching off and an unanswered purchase both need no further
    // drawing.
    ShowTaken(s, look, false);
    PlayClickSound();
    switch (Flip(b)) {
    case Toggle::SwitchedOff: break;
    case Toggle::SwitchedOn: ShowTaken(s, look, true); break;
    case Toggle::NeedsPurchase:
        // The purchase may end after the popup is gone: the switch's handles then come back empty.
        OfferPurchase(b, [s, look] { ShowTaken(s, look, true); });
        break;
    }
    SaveStock(b);
    ShowStock(b, s, style);
}

} // namespace Boosters
