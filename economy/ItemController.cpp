/*
 * Sells boosters and ships for gold, one per click. Start ties each button to a handler that pairs
 * an item with its price and passes both to BuyBooster or BuyShip. These check the gold, take it,
 * raise the stock by one and refresh the labels. The stock itself lives in Boosters and
 * StartShips; nothing is counted here, so the labels are read afresh from there each time.
 */
#include "economy/ItemController.h"

#include "hangar/loadout/StartShips.h"
#include "screens/Boosters.h"
#include "screens/ScreenButtons.h"
#include "state/GoldInapp.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

NR_COMPONENT(ItemController) {
    type.Field("power", &ItemController::power)
        .Field("super", &ItemController::super)
        .Field("heath", &ItemController::heath)
        .Field("boom", &ItemController::boom)
        .Field("shied", &ItemController::shied)
        .Field("spaceShip2", &ItemController::spaceShip2)
        .Field("spaceShip3", &ItemController::spaceShip3)
        .Field("spaceShip4", &ItemController::spaceShip4)
        .Field("spaceShip5", &ItemController::spaceShip5)
        .Field("spaceShip6", &ItemController::spaceShip6)
        .Field("spaceShip7", &ItemController::spaceShip7)
        .Field("btnPower", &ItemController::btnPower)
        .Field("btnSuper", &ItemController::btnSuper)
        .Field("btnHeath", &ItemController::btnHeath)
        .Field("btnBoom", &ItemController::btnBoom)
        .Field("btnShied", &ItemController::btnShied)
        .Field("btnSpaceship2", &ItemController::btnSpaceship2)
        .Field("btnSpaceship3", &ItemController::btnSpaceship3)
        .Field("btnSpaceship4", &ItemController::btnSpaceship4)
        .Field("btnSpaceship5", &ItemController::btnSpaceship5)
        .Field("btnSpaceship6", &ItemController::btnSpaceship6)
        .Field("btnSpaceship7", &ItemController::btnSpaceship7)
        .Method("UpdateTextItem", &ItemController::UpdateTextItem);
}

void ItemController::Start() {
    OnClick(btnPower, this, &ItemController::HandClickPower);
    OnClick(btnSuper, this, &ItemController::HandClickSuper);
    OnClick(btnHeath, this, &ItemController::HandClickHeath);
    OnClick(btnBoom, this, &ItemController::HandClickBoom);
    OnClick(btnShied, this, &ItemController::HandClickShied);
    OnClick(btnSpaceship2, this, &ItemController::HandClickSpaceship2);
    OnClick(btnSpaceship3, this, &ItemController::HandClickSpaceship3);
    OnClick(btnSpaceship4, this, &ItemController::HandClickSpaceship4);
    OnClick(btnSpaceship5, this, &ItemController::HandClickSpaceship5);
    OnClick(btnSpaceship6, this, &ItemController::HandClickSpaceship6);
    OnClick(btnSpaceship7, this, &ItemController::HandClickSpaceship7);
    // Fills the labels once at the start, before any purchase has refreshed them.
    UpdateTextItem();
}

// The gold check comes first and returns before any change, so a player who can't pay loses
// nothing and gains nothing.
void ItemController::BuyBooster(int booster, int price) {
    if (!GoldInapp::CheckGold(price)) return;
    // UpdateGold takes a signed change, so the price goes in negated: a price of 100 is passed as
    // -100.
    GoldInapp::UpdateGold(-price, SpendGold::ItemInGame);
    Booster b = static_cast<Booster>(booster);
    // Stock is incremented in place, which changes the live count; SaveStock then has to follow
    // for the new count to be kept.
    ++Boosters::Stock(b);
    Boosters::SaveStock(b);
    UpdateTextItem();
}

// Follows the same steps as BuyBooster, but the ship stock is set as a new total rather than
// incremented: with 2 in stock, SetStock gets 3.
void ItemController::BuyShip(int ship, int price) {
    if (!GoldInapp::CheckGold(price)) return;
    GoldInapp::UpdateGold(-price, SpendGold::ItemInGame);
    StartShips::SetStock(ship, StartShips::Stock(ship) + 1);
    UpdateTextItem();
}

// Each handler must pair the item with its own price, as nothing further on checks that they
// belong together. The button names differ from the booster names in places: Heath sells Life and
// Boom sells Bomb.
void ItemController::HandClickPower() { BuyBooster(static_cast<int>(Booster::Power), goldPower); }
void ItemController::HandClickSuper() { BuyBooster(static_cast<int>(Booster::Super), goldSuper); }
void ItemController::HandClickHeath() { BuyBooster(static_cast<int>(Booster::Life), goldHeath); }
void ItemController::HandClickBoom() { BuyBooster(static_cast<int>(Booster::Bomb), goldBoom); }
void ItemController::HandClickShied() { BuyBooster(static_cast<int>(Booster::Shield), goldShied); }
// The first argument is the ship's own number, from 2 to 7, which is also its key in StartShips
// and not an index from 0.
void ItemController::HandClickSpaceship2() { BuyShip(2, goldSpaceship2); }
void ItemController::HandClickSpaceship3() { BuyShip(3, goldSpaceship3); }
void ItemController::HandClickSpaceship4() { BuyShip(4, goldSpaceship4); }
void ItemController::HandClickSpaceship5() { BuyShip(5, goldSpaceship5); }
void ItemController::HandClickSpaceship6() { BuyShip(6, goldSpaceship6); }
void ItemController::HandClickSpaceship7() { BuyShip(7, goldSpaceship7); }

// Every label is rewritten after each purchase, not just the one that changed, so the buying
// methods needn't know which label belongs to their item.
void ItemController::UpdateTextItem() {
    auto show = [](const engine::Ref<engine::Text>& label, int count) {
        // A label that isn't set is skipped, so a screen may leave some out. A count of 3 shows as
        // "X3", and 0 as "X0".
        if (engine::Text* t = label.Get()) t->SetText(fmt::format("X{}", count));
    };
    show(power, Boosters::Stock(Booster::Power));
    show(super, Boosters::Stock(Booster::Super));
    show(heath, Boosters::Stock(Booster::Life));
    show(boom, Boosters::Stock(Booster::Bomb));
    show(shied, Boosters::Stock(Booster::Shield));
    // The array must stay in ship order, since the loop finds a label by ship number minus 2: ship
    // 2 uses entry 0 and ship 7 entry 5. Another ship needs both a new entry here and a higher
    // loop limit; raising the limit alone would read past the array.
    const engine::Ref<engine::Text>* ships[] = {&spaceShip2, &spaceShip3, &spaceShip4, &spaceShip5, &spaceShip6, &spaceShip7};
    for (int n = 2; n <= 7; ++n) show(*ships[n - 2], StartShips::Stock(n));
}
