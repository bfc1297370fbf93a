/*
 * Lets the player pick one start ship and keeps ItemManager::startShip, the token stock and the
 * loadout's picture in step. startShip holds ship - 1, with 0 for none, while a button, label or
 * method index is ship - 2: ship 5 is startShip 4 and index 3. A press drops the current choice,
 * takes the ship free or for a token, or opens a gold purchase. A successful pick ends in
 * SetStartSpaceShip, which stores it, updates the loadout and hides the chooser.
 */
#include "hangar/loadout/UIChooseSpaceship.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "economy/UIDialogBuyItem.h"
#include "hangar/loadout/StartShips.h"
#include "hangar/loadout/UICustomItem.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIChooseSpaceship) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("btnSpaceship", &UIChooseSpaceship::btnSpaceship)
        .Field("txtCountSpaceship", &UIChooseSpaceship::txtCountSpaceship)
        .Field("btnOk", &UIChooseSpaceship::btnOk)
        .Method("HandlerClickSpaceship", &UIChooseSpaceship::HandlerClickSpaceship)
        .Method("HandlerClickSpaceship2", &UIChooseSpaceship::HandlerClickSpaceship2)
        .Method("HandlerClickSpaceship3", &UIChooseSpaceship::HandlerClickSpaceship3)
        .Method("HandlerClickSpaceship4", &UIChooseSpaceship::HandlerClickSpaceship4)
        .Method("HandlerClickSpaceship5", &UIChooseSpaceship::HandlerClickSpaceship5)
        .Method("HandlerClickSpaceship6", &UIChooseSpaceship::HandlerClickSpaceship6)
        .Method("HandlerClickSpaceship7", &UIChooseSpaceship::HandlerClickSpaceship7)
        .Method("HandlerClickSpaceship8", &UIChooseSpaceship::HandlerClickSpaceship8)
        .Method("HandlerClickSpaceship9", &UIChooseSpaceship::HandlerClickSpaceship9)
        .Method("HandlerClickSpaceship10", &UIChooseSpaceship::HandlerClickSpaceship10)
        .Method("ClickClose", &UIChooseSpaceship::ClickClose);
}

NR_COMPONENT(UIItemSpaceship) {
    type.Field("indexItem", &UIItemSpaceship::indexItem)
        .Field("imgItem", &UIItemSpaceship::imgItem)
        .Field("sprSelect", &UIItemSpaceship::sprSelect)
        .Field("sprUnSelect", &UIItemSpaceship::sprUnSelect)
        .Method("Init", &UIItemSpaceship::Init)
        .Method("ClickSelect", &UIItemSpaceship::ClickSelect)
        .Method("SetData", &UIItemSpaceship::SetData);
}

namespace {

// Changes the picture only; clearing ItemManager::startShip is the caller's part. Without a
// loadout there is nothing to do.
void ShowNoShipOnLoadout() {
    if (UICustomItem* loadout = UICustomItem::Existing()) loadout->ChangeImageSpaceship(0, false);
}

} // namespace

void UIChooseSpaceship::Show() { Instance()->BasePopup::Show(nullptr, true, nullptr); }

void UIChooseSpaceship::Start() {
    for (size_t i = 0; i < btnSpaceship.size(); ++i)
        if (Button* b = btnSpaceship[i].Get()) {
            int ship = static_cast<int>(i) + 2;
            // The ship number is copied into the listener because the loop's local is gone when
            // the click comes.
            b->onClick.AddListener([this, ship] { HandlerClickSpaceship(ship); }, this);
        }
    if (Button* ok = btnOk.Get()) ok->onClick.AddListener([this] { ClickClose(); }, this);
    // Opening the chooser always starts from no start ship.
    if (ItemManager::startShip > 0) {
        // The number must be read before the reset below: startShip 3 returns a token to ship 4.
        StartShips::GiveBack(ItemManager::startShip + 1);
        ItemManager::startShip = 0;
        ShowNoShipOnLoadout();
    }
    // Runs last, so the counts include a token just handed back.
    UpdateItem();
}

void UIChooseSpaceship::HandlerClickSpaceship(int ship) {
    if (ship < StartShips::FIRST || ship > StartShips::LAST) return;
    PlayClickSound();
    // Pressing the chosen ship again drops it and leaves the chooser open, unlike a new pick.
    if (ItemManager::startShip == ship - 1) {
        ItemManager::startShip = 0;
        StartShips::GiveBack(ship);
        UpdateItem();
        ShowNoShipOnLoadout();
        return;
    }
    // With one token left, Take stores 0 and succeeds; at 0 it fails and the press goes on to the
    // purchase.
    if (StartShips::IsFree(ship) || StartShips::Take(ship)) {
        SetStartSpaceShip(ship - 2);
        return;
    }
    int price = StartShips::Price(ship);
    // The answer to the dialog comes later, so the chooser is held through a Ref and checked again
    // before use. The price is captured as well, so the charge matches the amount given to the
    // dialog.
    Ref<UIChooseSpaceship> self(this);
    UIDialogBuyItem::Show(StartShips::BuyPicture(ship), price, [self, ship, price] {
        if (!GoldInapp::CheckGold(price)) {
            if (UIChooseSpaceship* chooser = self.Get())
                chooser->ShowDialog(Localized("msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, nullptr);
            return;
        }
        // Tests the first character of the word: ships 2 and 3 have an empty one and send nothing.
        if (*StartShips::AnalyticsWord(ship)) AnalysticManager::Instance()->CustomItem(StartShips::AnalyticsWord(ship), "");
        // A refused charge ends here, before the ship is chosen. This path takes no token from the
        // stock.
        if (!GoldInapp::UpdateGold(-price, SpendGold::ItemInGame)) return;
        // If the chooser has gone meanwhile, the paid ship must still count for the run, so
        // startShip is set directly.
        if (UIChooseSpaceship* chooser = self.Get()) chooser->SetStartSpaceShip(ship - 2);
        else ItemManager::startShip = ship - 1;
    }, nullptr);
}

void UIChooseSpaceship::SetStartSpaceShip(int index) {
    ItemManager::startShip = index + 1;
    UpdateValue(index);
    // UpdateValue has hidden the chooser already; a second hide would do nothing.
    Hide();
}

void UIChooseSpaceship::UpdateValue(int index) {
    // The loadout expects the startShip numbering, hence index + 1.
    if (UICustomItem* loadout = UICustomItem::Existing()) loadout->ChangeImageSpaceship(index + 1, true);
    UpdateItem();
    Hide();
}

void UIChooseSpaceship::UpdateItem() {
    for (size_t i = 0; i < txtCountSpaceship.size(); ++i)
        if (Text* t = txtCountSpaceship[i].Get()) t->SetText(fmt::format("x{}", StartShips::Stock(static_cast<int>(i) + 2)));
}

void UIChooseSpaceship::ClickClose() {
    PlayClickSound();
    // Start has already dropped an earlier choice, so only the picture is reset here.
    ShowNoShipOnLoadout();
    Hide();
}

void UIChooseSpaceship::ShowDialog(const std::string& mes, std::function<void()> YesAction, std::function<void()> NoAction) {
    DialogConfirm::Instance()->Show(mes, std::move(YesAction), std::move(NoAction), "");
}

void UIItemSpaceship::Init() {
    btnSelect = GetComponent<Button>();
    if (Button* b = btnSelect.Get()) b->onClick.AddListener([this] { ClickSelect(); }, this);
}

void UIItemSpaceship::ClickSelect() {
    Image* img = imgItem.Get();
    // An index outside the list leaves the current picture in place.
    if (img && indexItem >= 0 && indexItem < static_cast<int>(sprSelect.size())) img->sprite = sprSelect[static_cast<size_t>(indexItem)];
}

void UIItemSpaceship::SetData(int index) {
    // Stored even when the list has no such picture; ClickSelect uses it later with a range check
    // of its own.
    indexItem = index;
    Image* img = imgItem.Get();
    if (img && index >= 0 && index < static_cast<int>(sprUnSelect.size())) img->sprite = sprUnSelect[static_cast<size_t>(index)];
}
