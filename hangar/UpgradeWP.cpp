/*
 * Runs the hangar's buy and upgrade buttons with one component: an unlock button sells a ship, the
 * others raise its limit track (isLimit) or its power track. Start reads ownership and levels from
 * the store and draws the button; ClickUpgrade leads to UnLock or UpgradeWeapon, which take the
 * payment, write the new state and then refresh the hangar. A ship sold for money goes out through
 * InAppManager and comes back in OnInAppResult. Once its ship is owned, an unlock button turns
 * into content through BecomeContent. The members power and limitPower are copies of the stored
 * levels, so a change made elsewhere reaches them only through Refresh.
 */
#include "hangar/UpgradeWP.h"

#include "core/AnalysticManager.h"
#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "economy/InAppManager.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/Rentmanager.h"
#include "hangar/ships/ImageChange.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/UIUpgradeShip.h"
#include "hangar/ships/ViewParts.h"
#include "online/FBManager.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using ShipCatalogue::Currency;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(UpgradeWP) {
    type.Field("typeSpaceship", &UpgradeWP::typeSpaceship)
        .Field("unlock", &UpgradeWP::unlock)
        .Field("isLimit", &UpgradeWP::isLimit)
        .Field("isInapp", &UpgradeWP::isInapp)
        .Field("skuInapp", &UpgradeWP::skuInapp)
        .Field("priceDefault", &UpgradeWP::priceDefault)
        .Field("priceSale", &UpgradeWP::priceSale)
        .Field("coin", &UpgradeWP::coin)
        .Field("coinUnlock", &UpgradeWP::coinUnlock)
        .Field("minPowerLevel", &UpgradeWP::minPowerLevel)
        .Field("maxLevelPower", &UpgradeWP::maxLevelPower)
        .Field("minLimitLevel", &UpgradeWP::minLimitLevel)
        .Field("maxLevelLimit", &UpgradeWP::maxLevelLimit)
        .Field("txtCoin", &UpgradeWP::txtCoin)
        .Field("txtTile", &UpgradeWP::txtTile)
        .Field("txtPiece", &UpgradeWP::txtPiece)
        .Field("powerText", &UpgradeWP::powerText)
        .Field("limitText", &UpgradeWP::limitText)
        .Field("powerProgress", &UpgradeWP::powerProgress)
        .Field("limitProgress", &UpgradeWP::limitProgress)
        .Field("iconCoin", &UpgradeWP::iconCoin)
        .Field("gold", &UpgradeWP::gold)
        .Field("crystal", &UpgradeWP::crystal)
        .Field("pips", &UpgradeWP::pips)
        .Field("boughtPip", &UpgradeWP::boughtPip)
        .Field("noticeUpgrade", &UpgradeWP::noticeUpgrade)
        .Field("uiActive", &UpgradeWP::uiActive)
        .Field("objUnlock", &UpgradeWP::objUnlock)
        .Field("spaceship", &UpgradeWP::spaceship)
        .Method("ClickUpgrade", &UpgradeWP::ClickUpgrade);
}

// Ship 9 breaks the pattern. Rental offers and stored rental records carry this same text and are
// checked against it in Mini_RentPack::Valid, so a changed key would make them invalid.
std::string UpgradeWP::GetSpaceShipPrefs(int typeSpaceship) {
    if (typeSpaceship == 9) return "SpaceShipNew9";
    return "SpaceShip" + std::to_string(typeSpaceship);
}

// Translates a ship number into the number "ItemSale" holds when that ship is on sale. The two
// differ for ships 7 to 9: a stored 8 means ship 7, while ship 8 is on sale at 13.
int UpgradeWP::SaleIndex(int ship) {
    switch (ship) {
    case 7: return 8;
    case 8: return 13;
    case 9: return 16;
    default: return ship;
    }
}

namespace {

// Without a hangar on screen no panel can be open, so clicks go through.
bool SkinPanelOpen() {
    IconPickUpgrade* hangar = IconPickUpgrade::instance();
    return hangar && hangar->CheckSkinShow();
}
int Pieces() {
    ItemManager* items = ItemManager::Instance();
    return items ? items->GetPiece() : 0;
}
void ShowPiecesInHangar() {
    if (UIUpgradeShip* view = UIUpgradeShip::instance())
        if (Text* t = view->txtPieceUnlock.Get()) t->SetText(std::to_string(Pieces()));
}

} // namespace

// The Button is looked up on this same object and may be absent, so callers test for null.
Button* UpgradeWP::OwnButton() const { return GetComponent<Button>(); }

void UpgradeWP::SetClickable(bool clickable) {
    if (Button* b = OwnButton()) b->SetInteractable(clickable);
}

void UpgradeWP::Start() {
    saveScale = transform()->localScale();
    int n = typeSpaceship;
    // A rented ship counts as owned too, so its unlock button turns into content here as well.
    if (unlock && ShipCatalogue::Owned(n)) {
        BecomeContent();
    } else if (unlock) {
        if (SceneObject* label = objUnlock.Get()) {
            int gate = ShipCatalogue::UnlockLevel(n);
            bool met = ShipCatalogue::GateMet(gate);
            label->SetActive(!met);
            if (!met)
                if (Text* t = label->GetComponentInChildren<Text>(true)) t->SetText(Localized("msg_require_level", gate));
        }
        // The plain product name is kept aside, since skuInapp gains the suffix "sale" while this
        // ship's sale number is the stored one.
        skuSaveSale = skuInapp;
        if (isInapp && SaleIndex(n) == Prefs::GetInt("ItemSale", 0)) skuInapp = skuSaveSale + "sale";
    }
    // The levels have to be read before the drawing calls below: UpdateItem draws from these
    // members, not from the store.
    power = ShipCatalogue::Power(n);
    limitPower = ShipCatalogue::Limit(n);
    SetLabel(txtTile, Localized("title_upgrade"));
    UpdateTextCoin();
    UpdateItem();
    saveScale = transform()->localScale();
    if (ImageChange* picture = spaceship.Get()) picture->UpdateSkinSpaceship(n);
}

void UpgradeWP::Update() {
    // Grows a little while the pointer is over it.
    Button* b = OwnButton();
    bool over = b && b->isPointerInside() && b->IsInteractable();
    // Always scaled from saveScale, never from the current scale, so the factor 1.1 does not pile
    // up from frame to frame.
    transform()->SetLocalScale(over ? saveScale * 1.1f : saveScale);
}

// Clearing the flag changes what the whole component does: from here on UpdateTextCoin and
// ClickUpgrade treat it as an upgrade button. The parent object is hidden along with the lock
// label.
void UpgradeWP::BecomeContent() {
    unlock = false;
    if (Transform* parent = transform()->parent()) parent->object()->SetActive(false);
    SetShown(uiActive, true);
    SetShown(objUnlock, false);
}

void UpgradeWP::UpdateTextCoin() {
    int n = typeSpaceship;
    if (unlock) {
        if (isInapp) {
            std::string price = InAppManager::GetPrice(skuInapp);
            // The store gave no price, so the configured text stands in, picked by the same sale
            // test that Start uses for the product name.
            if (price.empty()) price = SaleIndex(n) == Prefs::GetInt("ItemSale", 0) ? priceSale : priceDefault;
            SetLabel(txtCoin, price);
        } else if (n == 10) {
            int pieces = Pieces();
            if (Text* t = txtCoin.Get()) {
                // Shows progress as owned/needed, in red while short. The button is off until
                // there are enough pieces, because UnLock turns a shortfall away without a
                // message.
                t->SetText(std::to_string(pieces) + "/" + std::to_string(ShipCatalogue::PIECES_TO_UNLOCK_SHIP10));
                t->color = pieces < ShipCatalogue::PIECES_TO_UNLOCK_SHIP10 ? Color{1, 0, 0, 1} : Color::White();
            }
            SetClickable(pieces >= ShipCatalogue::PIECES_TO_UNLOCK_SHIP10);
        } else {
            SetLabel(txtCoin, FormatNumber(coinUnlock, 0));
        }
        SetLabel(txtTile, Localized("btn_buy"));
        return;
    }

    int k = TrackLevel();
    if (n == 10 && txtPiece) SetLabel(txtPiece, std::to_string(Pieces()));
    // A finished track has no next price or gate, so it must leave before those are looked up.
    if ((isLimit && k >= ShipCatalogue::MAX_LIMIT) || (!isLimit && k >= ShipCatalogue::MAX_POWER)) {
        Full();
        return;
    }
    int gate = isLimit ? ShipCatalogue::LimitGate(n, k) : ShipCatalogue::PowerGate(n, k);
    // coin[k] is the price of the step from level k to k + 1: at level 2 the third entry applies.
    // UpgradeWeapon works out gate, price and currency in the same way; change both together, or
    // the button shows one price and charges another.
    int price = k < static_cast<int>(coin.size()) ? coin[static_cast<size_t>(k)] : 0;
    if (ShipCatalogue::GateMet(gate)) {
        SetShown(uiActive, false);
        Currency currency = isLimit ? ShipCatalogue::LimitCurrency(n) : ShipCatalogue::PowerCurrency(n, k);
        bool affordable = ShipCatalogue::CanPay(currency, price);
        // Only ship 10's button is switched off when the price cannot be paid. The others stay
        // clickable, so that UpgradeWeapon can answer a gold or crystal shortfall with a dialog
        // leading to the shop.
        if (n == 10) SetClickable(affordable);
        // The currency of a power step depends on the level as well as the ship, so the icon is
        // chosen anew at each redraw; a limit track's currency depends on the ship alone.
        if (!isLimit && n != 10)
            if (Image* icon = iconCoin.Get()) icon->sprite = currency == Currency::Crystal ? crystal : gold;
        SetShown(noticeUpgrade, affordable);
    } else {
        SetShown(noticeUpgrade, false);
        // While the gate is unmet, uiActive covers the button with the level required; the price
        // below is still written.
        if (SceneObject* lock = uiActive.Get()) {
            lock->SetActive(true);
            if (Text* t = lock->GetComponentInChildren<Text>(true)) t->SetText(Localized("msg_require_level", gate));
        }
    }
    SetLabel(txtCoin, FormatNumber(price, 0));
}

// Reads the levels again, as they can also fall: the end of a rental sets both to 0. The button is
// switched on first because Full() may have switched it off, and UpdateTextCoin then switches it
// off again where needed.
void UpgradeWP::Refresh() {
    power = ShipCatalogue::Power(typeSpaceship);
    limitPower = ShipCatalogue::Limit(typeSpaceship);
    if (Button* b = OwnButton()) b->SetInteractable(true);
    UpdateTextCoin();
    UpdateItem();
}

void UpgradeWP::UpdateItem() {
    if (unlock) return;
    if (isLimit) {
        // The cast keeps the fraction: level 1 of a maximum of 4 fills 0.25 of the bar. The text
        // adds the configured base level instead, so a base of 5 would read 6.
        if (Image* bar = limitProgress.Get()) bar->SetFillAmount(static_cast<float>(limitPower) / maxLevelLimit);
        SetLabel(limitText, FormatGeneral(minLimitLevel + static_cast<float>(limitPower)));
    } else {
        if (Image* bar = powerProgress.Get()) bar->SetFillAmount(static_cast<float>(power) / maxLevelPower);
        SetLabel(powerText, FormatGeneral(minPowerLevel + static_cast<float>(power)));
    }
}

// The end state of a track: no price, no lock and no notice. Only Refresh makes the button
// clickable again.
void UpgradeWP::Full() {
    SetClickable(false);
    SetShown(uiActive, false);
    SetShown(noticeUpgrade, false);
    SetLabel(txtCoin, "");
    SetLabel(txtTile, Localized("title_max"));
}

void UpgradeWP::ShowDialog(const std::string& mes, std::function<void()> YesAction) {
    DialogConfirm::Instance()->Show(mes, std::move(YesAction), nullptr, "");
}

void UpgradeWP::InApp() { DialogInapp::Show(0, false); }
void UpgradeWP::InAppCrystasll() { DialogInapp::Show(3, false); }

// Three outcomes: an upgrade, a purchase, or, for an unlock button whose ship was acquired some
// other way since it was drawn, a notice that turns it into content without charging.
void UpgradeWP::ClickUpgrade() {
    if (SkinPanelOpen()) return;
    PlayClickSound();
    // Drops the hover growth at once instead of waiting for the next Update.
    transform()->SetLocalScale(saveScale);
    if (!unlock) {
        UpgradeWeapon();
    } else if (!ShipCatalogue::Owned(typeSpaceship)) {
        UnLock();
    } else {
        // The dialog may outlive this button, so the callback holds a Ref and tests it instead of
        // using a bare pointer.
        Ref<UpgradeWP> self(this);
        auto becomeContent = [self] {
            if (UpgradeWP* button = self.Get()) {
                button->BecomeContent();
                if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) hangar->UpdateCP();
            }
        };
        // Both answers run the same callback, so the button changes however the dialog is closed.
        DialogConfirm::Instance()->Show(Localized("title_you_has_unlock_spaceship"), becomeContent, becomeContent, "");
    }
}

void UpgradeWP::RefreshHangar() {
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) {
        hangar->UpdateCP();
        // The layout index counts from 0: ship 3 is passed as 2. Without a hangar only the combat
        // power is brought up to date.
        hangar->SetLayoutUpgrade(typeSpaceship - 1);
    } else if (ItemManager* items = ItemManager::Instance()) {
        items->UpdateCP();
    }
}

void UpgradeWP::UnLock() {
    if (SkinPanelOpen()) return;
    int n = typeSpaceship;
    ItemManager* items = ItemManager::Instance();
    items->CheckButtonHaveNotice(n, true);
    if (isInapp) {
        Ref<UpgradeWP> self(this);
        // The answer comes through a callback, so n is copied into it and remains usable when the
        // button is gone. The level gate and the currency switch below do not apply to this path.
        InAppManager::PurchaseProduct(skuInapp, n, IapStatus::UnLock, [self, n](const PurchaseCallBack& result) {
            if (UpgradeWP* button = self.Get()) {
                button->OnInAppResult(result);
            } else if (result.success) {
                // The hangar was left while the store answered: the ship is still the player's.
                ShipCatalogue::SetOwned(n, true);
                Rentmanager::ShipAcquired(n);
                if (ItemManager* store = ItemManager::Instance()) store->UpdateCP();
            }
        });
        return;
    }
    int gate = ShipCatalogue::UnlockLevel(n);
    // Tested before any currency is touched, so a refusal costs nothing.
    if (!ShipCatalogue::GateMet(gate)) {
        ShowDialog(Localized("msg_pass_x_lv_campaign_first", gate), nullptr);
        return;
    }
    // Each case checks the balance and leaves on a shortfall before it deducts, so the code after
    // the switch runs only once the ship is paid for.
    switch (ShipCatalogue::UnlockCurrency(n)) {
    case Currency::Crystal:
        if (!GoldInapp::CheckCrystal(coinUnlock)) {
            ShowDialog(Localized("msg_not_enough_crystal"), [this] { InAppCrystasll(); });
            return;
        }
        GoldInapp::UpdateCrystal(-coinUnlock, SpendCrystal::BuyShip);
        break;
    case Currency::Piece:
        if (items->GetPiece() < ShipCatalogue::PIECES_TO_UNLOCK_SHIP10) return;
        items->AddPiece(-ShipCatalogue::PIECES_TO_UNLOCK_SHIP10);
        break;
    case Currency::Gold:
        if (!GoldInapp::CheckGold(coinUnlock)) {
            ShowDialog(Localized("msg_not_enough_gold"), [this] { InApp(); });
            return;
        }
        GoldInapp::UpdateGold(-coinUnlock, SpendGold::Ship);
        break;
    }
    ShipCatalogue::SetOwned(n, true);
    // Must follow a completed payment: if this ship is being rented, the call ends the rental and
    // keeps the ship. The hangar is redrawn after it, from the final ownership.
    Rentmanager::ShipAcquired(n);
    if (UIUpgradeShip* view = UIUpgradeShip::instance()) view->ShowMainUnlock(n - 1);
    RefreshHangar();
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance()) hangar->ShowFxUnlock();
    BecomeContent();
    // UnLock has just spent pieces on ship 10, so the count on display is out of date.
    if (n == 10) ShowPiecesInHangar();
    if (n >= 4 && n <= 7) FBManager::PutEventFB("fb_mobile_spent_credits", static_cast<float>(coinUnlock), {{"fb_content_id", "Unlock" + std::to_string(n)}});
    if (AnalysticManager* analytics = AnalysticManager::Instance()) analytics->ShipBuyNoCash(static_cast<ShipType>(n));
}

// A failed payment changes nothing but the dialog. Success follows the order used in UnLock:
// ownership, end of any rental, redraw, then reporting.
void UpgradeWP::OnInAppResult(const PurchaseCallBack& result) {
    int n = typeSpaceship;
    if (!result.success) {
        DialogConfirm::Instance()->Show(Localized("msg_payment_fail"), nullptr, nullptr, "");
        return;
    }
    ShipCatalogue::SetOwned(n, true);
    Rentmanager::ShipAcquired(n);
    if (UIUpgradeShip* view = UIUpgradeShip::instance()) view->ShowMainUnlock(n - 1);
    RefreshHangar();
    BecomeContent();
    if (AnalysticManager* analytics = AnalysticManager::Instance()) analytics->ShipBuy(static_cast<ShipType>(n));
    // Two parallel tables indexed by ship - 4: ship 7 reads entry 3, "9.99". The range test below
    // keeps ships 1 to 3 and 10 from reading outside them, so a new ship needs an entry in both
    // tables and a wider test.
    static const char* const REVENUE[6] = {"1.99", "3.99", "5.99", "9.99", "29.99", "49.99"};
    static const char* const PRODUCT[6] = {"cobaltvortex.spaceship4", "cobaltvortex.spaceship5", "cobaltvortex.spaceship6",
                                           "cobaltvortex.spaceship7", "cobaltvortex.spaceship8", "cobaltvortex.spaceship91"};
    if (n >= 4 && n <= 9)
        if (BaseCode* code = BaseCode::Instance()) code->LogPurchaseEvent(REVENUE[n - 4], "$", "1", PRODUCT[n - 4]);
}

void UpgradeWP::UpgradeWeapon() {
    IconPickUpgrade* hangar = IconPickUpgrade::instance();
    // While the hangar's isUpgrade flag is set, clicks are dropped before anything is charged.
    if (hangar && hangar->isUpgrade) return;
    int n = typeSpaceship;
    ItemManager* items = ItemManager::Instance();
    items->CheckButtonHaveNotice(n, true);
    int k = TrackLevel();
    // Repeats the limit that Full() shows on the button, so that no click can pass the top level.
    if ((isLimit && k >= ShipCatalogue::MAX_LIMIT) || (!isLimit && k >= ShipCatalogue::MAX_POWER)) return;
    int gate = isLimit ? ShipCatalogue::LimitGate(n, k) : ShipCatalogue::PowerGate(n, k);
    if (!ShipCatalogue::GateMet(gate)) {
        ShowDialog(Localized("msg_pass_x_lv_campaign_first", gate), nullptr);
        return;
    }
    int price = k < static_cast<int>(coin.size()) ? coin[static_cast<size_t>(k)] : 0;
    switch (isLimit ? ShipCatalogue::LimitCurrency(n) : ShipCatalogue::PowerCurrency(n, k)) {
    case Currency::Piece:
        if (items->GetPiece() < price) return;
        items->AddPiece(-price);
        break;
    case Currency::Crystal:
        if (!GoldInapp::CheckCrystal(price)) {
            ShowDialog(Localized("msg_not_enough_crystal"), [this] { InAppCrystasll(); });
            return;
        }
        GoldInapp::UpdateCrystal(-price, SpendCrystal::UpdateSpaceShip);
        // k is still the level before the purchase, so going from 2 to 3 marks pips[2]. Only steps
        // paid in crystals mark one.
        if (k < static_cast<int>(pips.size()))
            if (Image* pip = pips[static_cast<size_t>(k)].Get()) pip->sprite = boughtPip;
        break;
    case Currency::Gold:
        if (!GoldInapp::CheckGold(price)) {
            ShowDialog(Localized("msg_not_enough_gold"), [this] { InApp(); });
            return;
        }
        GoldInapp::UpdateGold(-price, SpendGold::UpgradeSpaceship);
        break;
    }
    // Reached only after payment. Only the track this button serves is raised and stored; the
    // other key is left alone.
    if (isLimit) {
        ++limitPower;
        Prefs::SetInt(ShipCatalogue::LimitKey(n), limitPower);
    } else {
        ++power;
        Prefs::SetInt(ShipCatalogue::PowerKey(n), power);
    }
    UpdateItem();
    if (n == 10) ShowPiecesInHangar();
    // Comes after the new level is stored, so that whatever the hangar reads from the store is
    // current.
    RefreshHangar();
    if (hangar) hangar->ShowFxUpgrade();
    ++AchivermentManager::timesUpgradeSpaceship;
    AchivermentManager::UpdateData();
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, 21);
    FBManager::PutEventFB("fb_mobile_spent_credits", static_cast<float>(price),
                          {{"fb_content_id", std::string(isLimit ? "UpgradeLimit" : "UpgradePower") + std::to_string(n)}});
    if (AnalysticManager* analytics = AnalysticManager::Instance()) {
        // The level reported is the new one, already raised above.
        if (isLimit) analytics->UpdateShipLimit(static_cast<ShipType>(n), limitPower);
        else analytics->UpdateShipPower(static_cast<ShipType>(n), power);
    }
}
