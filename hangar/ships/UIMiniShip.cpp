/*
 * Draws the panel for the wingman picked in UIUpgradeShip and carries out its purchases. The panel
 * stores no selection of its own: its methods ask Selected() for a zero-based index, use it for
 * the price tables, and pass that index plus one to ItemManager. A click handler checks the
 * balance, takes the payment and hands over to Unlocked or Upgraded, which change the stored
 * state, redraw through SetInfo and report the purchase. The currency code passed along is 1 for
 * tickets with gold and 2 for pieces.
 */
#include "hangar/ships/UIMiniShip.h"

#include "battle/GameManager.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "economy/DialogItemManager.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/ships/UIUpgradeShip.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include <algorithm>
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(UIMiniShip) {
    type.Field("progressShip", &UIMiniShip::progressShip)
        .Field("levelShip", &UIMiniShip::levelShip)
        .Field("unlockShip", &UIMiniShip::unlockShip)
        .Field("uiUnlock", &UIMiniShip::uiUnlock)
        .Field("btnUnlockTicket", &UIMiniShip::btnUnlockTicket)
        .Field("btnUnlockPiece", &UIMiniShip::btnUnlockPiece)
        .Field("btnUpgradeTicket", &UIMiniShip::btnUpgradeTicket)
        .Field("btnUpgradePiece", &UIMiniShip::btnUpgradePiece)
        .Field("btnTryNow", &UIMiniShip::btnTryNow)
        .Field("txtUnlockTicket", &UIMiniShip::txtUnlockTicket)
        .Field("txtUnlockGold", &UIMiniShip::txtUnlockGold)
        .Field("txtUnlockPiece", &UIMiniShip::txtUnlockPiece)
        .Field("txtUpgradeTicket", &UIMiniShip::txtUpgradeTicket)
        .Field("txtUpgradeGold", &UIMiniShip::txtUpgradeGold)
        .Field("txtUpgradePiece", &UIMiniShip::txtUpgradePiece)
        .Field("txtTicket", &UIMiniShip::txtTicket)
        .Field("upgradeMaxTicket", &UIMiniShip::upgradeMaxTicket)
        .Field("upgradeMaxPiece", &UIMiniShip::upgradeMaxPiece)
        .Field("requireUnlockObj", &UIMiniShip::requireUnlockObj)
        .Field("txtRequireUnlock", &UIMiniShip::txtRequireUnlock)
        .Field("stars", &UIMiniShip::stars)
        .Field("sprStarActive", &UIMiniShip::sprStarActive)
        .Field("sprStarDeActive", &UIMiniShip::sprStarDeActive);
}

namespace {
// Callers pass an action that opens DialogInapp when tickets or gold run short, and nullptr when
// pieces do, as there is then nothing to offer on a yes.
void Confirm(const std::string& key, std::function<void()> yes) {
    DialogConfirm::Instance()->Show(Localized(key), std::move(yes), nullptr, "");
}
} // namespace

// Falls back to 0 when no UIUpgradeShip is live or its index lies outside 0..6, so the result can
// index the seven-entry tables without a further range check.
int UIMiniShip::Selected() const {
    UIUpgradeShip* view = UIUpgradeShip::instance();
    int k = view ? view->currentIndexMini : 0;
    return k >= 0 && k < WINGMEN ? k : 0;
}

// Makes the first draw once the buttons are wired. Later draws come from
// UIUpgradeShip::CheckBackNext and from Unlocked and Upgraded.
void UIMiniShip::Start() {
    OnClick(btnUpgradeTicket, this, &UIMiniShip::ClickUpgradeTicket);
    OnClick(btnUpgradePiece, this, &UIMiniShip::ClickUpgradePiece);
    OnClick(btnUnlockTicket, this, &UIMiniShip::ClickUnlockTicket);
    OnClick(btnUnlockPiece, this, &UIMiniShip::ClickUnlockPiece);
    OnClick(btnTryNow, this, &UIMiniShip::ClickTryNow);
    SetInfo();
}

// Rebuilds the panel from ItemManager's current values, so it has to run after a change, not
// before it. An unowned wingman gets its unlock prices and an early return; an owned one goes on
// to the upgrade prices, level and bar.
void UIMiniShip::SetInfo() {
    size_t k = static_cast<size_t>(Selected());
    int m = static_cast<int>(k) + 1;
    // For k = 2 numberStar is 3, so images 0, 1 and 2 get the active sprite and later ones the
    // inactive sprite.
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* star = stars[i].Get()) star->sprite = static_cast<int>(i) < numberStar[k] ? sprStarActive : sprStarDeActive;
    CheckRequireUnlock();
    ItemManager* items = ItemManager::Instance();
    int tickets = items->GetTicketMiniship();
    if (items->GetMiniShip(m) != 1) {
        SetShown(btnUnlockTicket, true);
        SetShown(btnUnlockPiece, true);
        SetShown(uiUnlock, false);
        SetLabel(txtUnlockTicket, std::to_string(requireUnlock[k]));
        SetLabel(txtUnlockPiece, std::to_string(requireUnlock[k]));
        SetLabel(txtUnlockGold, FormatNumber(requireUnlockGold[k], 0));
        // While locked, the ticket label is a fraction: 4 tickets held for k = 2 reads 4/30. Once
        // the wingman is owned, the label is the plain count.
        SetLabel(txtTicket, std::to_string(tickets) + "/" + std::to_string(requireUnlock[k]));
        return;
    }
    SetShown(btnUnlockTicket, false);
    SetShown(btnUnlockPiece, false);
    SetShown(uiUnlock, true);
    // The views are all hidden before one is shown, otherwise the view of the wingman selected
    // before would stay up beside the new one.
    for (const auto& content : unlockShip) SetShown(content, false);
    if (k < unlockShip.size()) SetShown(unlockShip[k], true);
    // Full means power 10 or more, the counterpart of the <= 9 test in CanUpgrade. The two limits
    // have to move together.
    bool full = ItemManager::GetPowerMiniShip(m) > 9;
    SetShown(upgradeMaxTicket, full);
    SetShown(upgradeMaxPiece, full);
    if (!full) {
        SetLabel(txtUpgradeTicket, std::to_string(requireUpgrade[k]));
        SetLabel(txtUpgradePiece, std::to_string(requireUpgrade[k]));
        SetLabel(txtUpgradeGold, FormatNumber(requireUpgradeGold[k], 0));
    }
    SetLabel(txtTicket, std::to_string(tickets));
    SetIndexPower();
}

// The level is capped at MAX_LEVEL before it is drawn: level 7 fills the bar to 0.7 and prints 7.
// A level of 0 or below returns early and leaves the bar and label as they were.
void UIMiniShip::SetIndexPower() {
    size_t k = static_cast<size_t>(Selected());
    int p = std::min(ItemManager::GetPowerMiniShip(static_cast<int>(k) + 1), MAX_LEVEL);
    if (p <= 0) return;
    if (k < progressShip.size())
        if (Image* bar = progressShip[k].Get()) bar->SetFillAmount(static_cast<float>(p) / 10.0f);
    if (k < levelShip.size()) SetLabel(levelShip[k], std::to_string(p));
}

// The zero-based k is also the one-based number of the wingman before the selected one. With k =
// 3, GetMiniShip(3) asks about that predecessor and listNameMini[2] is its name. The first wingman
// has no predecessor, so its hint stays hidden.
void UIMiniShip::CheckRequireUnlock() {
    int k = Selected();
    if (k == 0 || ItemManager::Instance()->GetMiniShip(k) == 1) {
        SetShown(requireUnlockObj, false);
        return;
    }
    SetShown(requireUnlockObj, true);
    std::string name = std::string("<Color=Yellow>") + UIUpgradeShip::listNameMini[static_cast<size_t>(k - 1)] + "</Color>";
    SetLabel(txtRequireUnlock, Localized("txt_require_unlock", name));
}

// Runs after the payment has been taken. Ownership is set before SetInfo, because SetInfo reads it
// back to swap the unlock buttons for the upgrade view.
void UIMiniShip::Unlocked(int currency) {
    int m = Selected() + 1;
    ItemManager::Instance()->SetMiniShip(m);
    IconPickUpgrade* hangar = IconPickUpgrade::instance();
    if (hangar) hangar->ShowFxUnlock();
    SetInfo();
    // UpdateCP goes through the live IconPickUpgrade if there is one, otherwise straight to
    // ItemManager.
    if (hangar) hangar->UpdateCP();
    else ItemManager::Instance()->UpdateCP();
    AchivermentManager::UpdateOwnDrone();
    AchivermentManager::UpdateData();
    if (AnalysticManager* analytics = AnalysticManager::Instance()) analytics->BuyMiniShip(m, currency, Prefs::GetInt("Level", 0));
}

void UIMiniShip::ClickUnlockTicket() {
    PlayClickSound();
    size_t k = static_cast<size_t>(Selected());
    ItemManager* items = ItemManager::Instance();
    // Tickets and gold are both tested before either is taken, so a lack of gold costs no tickets.
    // For k = 2 the price is 30 tickets and 10000 gold.
    if (items->GetTicketMiniship() < requireUnlock[k]) {
        Confirm("txt_not_enough_drone_ticket_unlock", [] { DialogInapp::Show(2, false); });
        return;
    }
    if (!GoldInapp::CheckGold(requireUnlockGold[k])) {
        Confirm("msg_not_enough_gold", [] { DialogInapp::Show(0, false); });
        return;
    }
    // Both amounts are passed negated, as changes to the balance and not as new totals.
    GoldInapp::UpdateGold(-requireUnlockGold[k], SpendGold::UpgradeMiniShip);
    items->SetTicketMiniship(-requireUnlock[k]);
    Unlocked(1);
}

// The second way to pay: the same count as in tickets, taken from requireUnlock, but in pieces and
// with no gold on top.
void UIMiniShip::ClickUnlockPiece() {
    PlayClickSound();
    size_t k = static_cast<size_t>(Selected());
    ItemManager* items = ItemManager::Instance();
    if (items->GetPiece() < requireUnlock[k]) {
        Confirm("txt_not_enough_legend_piece_unlock", nullptr);
        return;
    }
    items->AddPiece(-requireUnlock[k]);
    Unlocked(2);
}

// Both upgrade handlers ask this before they look at a balance, so a refused click takes nothing
// and opens no dialog. It also refuses while the hangar's isUpgrade flag is set. Power 9 may still
// rise to 10; power 10 may not rise.
bool UIMiniShip::CanUpgrade() const {
    IconPickUpgrade* hangar = IconPickUpgrade::instance();
    if (hangar && hangar->isUpgrade) return false;
    int m = Selected() + 1;
    // Only an owned wingman has levels to raise.
    return ItemManager::Instance()->GetMiniShip(m) == 1 && ItemManager::GetPowerMiniShip(m) <= 9;
}

// Called once the price is paid. SetPowerMiniShip has to come before SetInfo, which reads the
// power again for the bar, the label and the full marks.
void UIMiniShip::Upgraded(int currency) {
    int m = Selected() + 1;
    ItemManager::Instance()->SetPowerMiniShip(m);
    SetInfo();
    IconPickUpgrade* hangar = IconPickUpgrade::instance();
    if (hangar) {
        hangar->ShowFxUpgrade();
        hangar->UpdateCP();
    } else {
        ItemManager::Instance()->UpdateCP();
    }
    if (AnalysticManager* analytics = AnalysticManager::Instance())
        analytics->UpdateMiniShip(m, currency, 1, Prefs::GetInt("Level", 0));
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 26);
}

void UIMiniShip::ClickUpgradeTicket() {
    PlayClickSound();
    if (!CanUpgrade()) return;
    size_t k = static_cast<size_t>(Selected());
    ItemManager* items = ItemManager::Instance();
    // The price depends on the wingman and not on its level: for k = 4 each step costs 5 tickets
    // and 5000 gold.
    if (items->GetTicketMiniship() < requireUpgrade[k]) {
        Confirm("txt_not_enough_drone_ticket_upgrade", [] { DialogInapp::Show(2, false); });
        return;
    }
    if (!GoldInapp::CheckGold(requireUpgradeGold[k])) {
        Confirm("msg_not_enough_gold", [] { DialogInapp::Show(0, false); });
        return;
    }
    GoldInapp::UpdateGold(-requireUpgradeGold[k], SpendGold::UpgradeMiniShip);
    items->SetTicketMiniship(-requireUpgrade[k]);
    Upgraded(1);
}

void UIMiniShip::ClickUpgradePiece() {
    PlayClickSound();
    if (!CanUpgrade()) return;
    size_t k = static_cast<size_t>(Selected());
    ItemManager* items = ItemManager::Instance();
    if (items->GetPiece() < requireUpgrade[k]) {
        Confirm("txt_not_enough_legend_piece_upgrade", nullptr);
        return;
    }
    items->AddPiece(-requireUpgrade[k]);
    Upgraded(2);
}

// The trial is handed to the next scene through static fields, so they are set before LoadScene.
// miniShipTryNow takes the one-based number, so index 2 is stored as 3, while the two ship fields
// are set to 0.
void UIMiniShip::ClickTryNow() {
    PlayClickSound();
    GameManager::levelScene = 0;
    ItemManager::startShip = 0;
    ItemManager::shipTryNow = 0;
    ItemManager::miniShipTryNow = Selected() + 1;
    DialogItemManager::check = true;
    WaitScene::Instance()->LoadScene("Loading");
}
