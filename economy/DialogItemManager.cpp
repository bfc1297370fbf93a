#include "economy/DialogItemManager.h"

#include "hangar/loadout/StartShips.h"
#include "screens/Boosters.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

NR_COMPONENT(DialogItemManager) {
    type.Field("life", &DialogItemManager::life)
        .Field("powerUp", &DialogItemManager::powerUp)
        .Field("superPower", &DialogItemManager::superPower)
        .Field("boom", &DialogItemManager::boom)
        .Field("shied", &DialogItemManager::shied)
        .Method("UpdateValueItem", &DialogItemManager::UpdateValueItem);
}

std::string DialogItemManager::StockText(int booster) {
    Booster b = static_cast<Booster>(booster);
    if (Boosters::IsFree(b)) return "Unlimit";
    return fmt::format("X{}", Boosters::Stock(b));
}

void DialogItemManager::OnEnable() {
    check = false;
    checkShow = true;
    UpdateValueItem();
}

void DialogItemManager::UpdateValueItem() {
    const std::pair<engine::Ref<engine::Text>*, Booster> labels[] = {
        {&life, Booster::Life}, {&powerUp, Booster::Power}, {&superPower, Booster::Super}, {&boom, Booster::Bomb}, {&shied, Booster::Shield}};
    for (const auto& [label, b] : labels)
        if (engine::Text* t = label->Get()) t->SetText(StockText(static_cast<int>(b)));
    ItemManager::startShip = 0;
}

void DialogItemManager::OnDisable() {
    checkShow = false;
    if (check) return;
    // Only what the picks took goes back: a start ship's token when one was picked (none is
    // picked at 0), and the boosters that came out of the stock (a free one took nothing).
    if (ItemManager::startShip > 0) StartShips::GiveBack(ItemManager::startShip + 1);
    ItemManager::startShip = 0;
    Boosters::GiveBackAll();
}
