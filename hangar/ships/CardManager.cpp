/*
 * Runs the card screen and sells card levels for gold, crystals or store money. The stored level
 * of each card is the shared state: pictures and buy buttons are redrawn from it, and nothing else
 * remembers a sale. A click passes the star gate and the balance check, pays, then stores the
 * level; a store purchase does the storing in its callback instead. After a sale the level must be
 * written first, because combat power, the pictures and the card's other buttons are refreshed
 * right after it.
 */
#include "hangar/ships/CardManager.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/PopupManager.h"
#include "economy/DialogInapp.h"
#include "economy/InAppManager.h"
#include "hangar/ships/CardCatalogue.h"
#include "hangar/ships/ImageChange.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/map/CampaignStars.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(CardManager) {
    type.Field("listCard", &CardManager::listCard)
        .Field("changeList", &CardManager::changeList)
        .Field("listSelect", &CardManager::listSelect)
        .Field("cardButtons", &CardManager::cardButtons)
        .Method("OnLickCard", &CardManager::OnLickCard);
}

NR_COMPONENT(BuyCardManager) {
    type.Field("typeBuy", &BuyCardManager::typeBuy)
        .Field("cost", &BuyCardManager::cost)
        .Field("requireStar", &BuyCardManager::requireStar)
        .Field("txtRequire", &BuyCardManager::txtRequire)
        .Field("txtHaveThis", &BuyCardManager::txtHaveThis)
        .Field("sameThis", &BuyCardManager::sameThis)
        .Field("typeCard", &BuyCardManager::typeCard)
        .Field("idCard", &BuyCardManager::idCard)
        .Field("skuInapp", &BuyCardManager::skuInapp)
        .Field("costInapp", &BuyCardManager::costInapp)
        .Field("notBuy", &BuyCardManager::notBuy)
        .Field("txtPrice", &BuyCardManager::txtPrice)
        .Method("Click", &BuyCardManager::Click);
}

NR_COMPONENT(CardStart) { type.Field("objCard", &CardStart::objCard); }

// ------------------------------------------------------------------------------------ screen

void CardManager::OnCreate() {
    _instance = this;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
    // Runs before the pictures are drawn, so the first visit already shows this card at level 1. A
    // stored 0 counts like an absent key.
    if (Prefs::GetInt("CardTimeSuper", CardCatalogue::DefaultLevel("CardTimeSuper")) == 0) Prefs::SetInt("CardTimeSuper", 1);
    UpdateColor();
}

// The position in cardButtons is the index handed on, so cardButtons, listCard, listSelect and
// changeList must all keep the order of the catalogue's keys.
void CardManager::Start() {
    for (size_t i = 0; i < cardButtons.size(); ++i)
        if (Button* b = cardButtons[i].Get()) b->onClick.AddListener([this, i] { OnLickCard(static_cast<int>(i)); }, this);
}

// The level itself picks the picture: 0 is the look of a card not owned, 4 the highest. The clamp
// keeps a stored value outside that range, say 6, on picture 4.
void CardManager::UpdateColor() {
    for (size_t i = 0; i < changeList.size() && i < CardCatalogue::KEYS.size(); ++i)
        if (ImageChange* picture = changeList[i].Get())
            picture->ChangeAll(std::clamp(CardCatalogue::Level(CardCatalogue::KEYS[i]), 0, CardCatalogue::MAX_LEVEL), true);
}

void CardManager::DeactiveAll() {
    for (const auto& panel : listCard) SetShown(panel, false);
    for (const auto& mark : listSelect) SetShown(mark, false);
}

void CardManager::OnLickCard(int index) {
    PlayClickSound();
    // An index outside the ten cards only brings up the message; the panel and mark selected
    // before stay as they are.
    if (index >= CardCatalogue::CARDS || index < 0) {
        DialogConfirm::Instance()->Show(Localized("msg_coming_soon"), nullptr, nullptr, "");
        return;
    }
    DeactiveAll();
    SetShown(hangar::At(listCard, index), true);
    SetShown(hangar::At(listSelect, index), true);
}

void CardManager::RefreshButtons(const std::string& idCard) {
    for (BuyCardManager* button : engine::FindComponents<BuyCardManager>(true))
        if (button->idCard == idCard) button->SetUp();
}

// -------------------------------------------------------------------------------- buy button

int BuyCardManager::CampaignStars() { return CampaignStars::Total(Prefs::GetInt("Level", 0)); }

// Strict comparison: with level 2 owned, the buttons for levels 1 and 2 are closed while those for
// 3 and 4 are both open, so levels may be skipped.
bool BuyCardManager::OnSale() const { return CardCatalogue::Level(idCard) < typeCard; }

void BuyCardManager::Start() {
    if (Button* b = GetComponent<Button>()) b->onClick.AddListener([this] { Click(); }, this);
    SetUp();
}

// Safe to repeat, as everything is derived again from the stored level. It runs at start, after a
// sale of the same card, and when a click finds the level already owned.
void BuyCardManager::SetUp() {
    int owned = CardCatalogue::Level(idCard);
    // A notBuy entry only swaps its two marks; it stays visible and shows no price or star gate.
    if (notBuy) {
        SetShown(sameThis, owned < typeCard);
        SetShown(txtHaveThis, owned >= typeCard);
        return;
    }
    if (owned < typeCard) {
        object()->SetActive(true);
        if (typeBuy == InApp) {
            std::string price = InAppManager::GetPrice(skuInapp);
            // An empty store price falls back to the text set on the button, so the label is not
            // left blank.
            SetLabel(txtPrice, price.empty() ? costInapp : price);
        } else {
            SetShown(txtHaveThis, false);
            SetLabel(txtPrice, FormatNumber(cost, 0));
            coutStar = CampaignStars();
            if (Text* require = txtRequire.Get()) {
                // With 30 stars required, 24 shows the requirement and 30 hides it; the price is
                // shown either way.
                require->object()->SetActive(coutStar < requireStar);
                if (coutStar < requireStar) require->SetText(Localized("msg_require", requireStar));
            }
        }
        return;
    }
    // Owned, or passed by a higher level bought meanwhile: no longer on sale.
    object()->SetActive(false);
    SetShown(txtHaveThis, true);
    if (Text* require = txtRequire.Get()) require->object()->SetActive(false);
}

void BuyCardManager::Click() {
    LumoraAPI::PopupManager* popups = LumoraAPI::PopupManager::Preload();
    // While a popup is open the click is dropped without a sound, so no purchase can start beneath
    // a dialog.
    if (popups && popups->popupStacks && popups->popupStacks->Count() > 0) return;
    PlayClickSound();
    // A level at or below the owned one is never sold again: buying it would only lower the card.
    if (!OnSale()) {
        SetUp();
        return;
    }
    switch (typeBuy) {
    case InApp: {
        // The callback can arrive after the button is gone, so it holds a reference it can test,
        // plus its own copies of the card key and level.
        Ref<BuyCardManager> self(this);
        std::string card = idCard;
        int level = typeCard;
        InAppManager::PurchaseProduct(skuInapp, 100, IapStatus::Card, [self, card, level](const PurchaseCallBack& result) {
            if (!result.success) {
                DialogConfirm::Instance()->Show(Localized("msg_payment_fail"), nullptr, nullptr, "");
                return;
            }
            if (BuyCardManager* button = self.Get()) {
                button->CardBought();
            } else {
                // The card screen was left while the store answered: the level is still the player's.
                Prefs::SetInt(card, std::max(CardCatalogue::Level(card), level));
                if (ItemManager* items = ItemManager::Instance()) items->UpdateCP();
            }
            if (AnalysticManager* analytics = AnalysticManager::Instance()) analytics->UnlockCard(level, card);
        });
        // Leaves before the shared CardBought call below: a store purchase hands out the level
        // only once its callback reports success.
        return;
    }
    case Crystal:
        // Counted anew at the click, since the number kept from SetUp may be out of date.
        coutStar = CampaignStars();
        if (coutStar < requireStar) {
            DialogConfirm::Instance()->Show(Localized("msg_require_star", requireStar), nullptr, nullptr, "");
            return;
        }
        if (!GoldInapp::CheckCrystal(cost)) {
            DialogConfirm::Instance()->Show(Localized("msg_not_enough_crystal"), [] { DialogInapp::Show(3, true); }, nullptr, "");
            return;
        }
        // Reached only with enough stars and crystals; the cost is taken before the level is
        // given, and the negative sign makes it a deduction.
        GoldInapp::UpdateCrystal(-cost, SpendCrystal::Card);
        break;
    case Gold:
        coutStar = CampaignStars();
        if (coutStar < requireStar) {
            DialogConfirm::Instance()->Show(Localized("msg_require_star", requireStar), nullptr, nullptr, "");
            return;
        }
        if (!GoldInapp::CheckGold(cost)) {
            DialogConfirm::Instance()->Show(Localized("msg_not_enough_gold"), [] { DialogInapp::Show(0, true); }, nullptr, "");
            return;
        }
        GoldInapp::UpdateGold(-cost, SpendGold::Card);
        break;
    // An unknown purchase type must leave here, otherwise it would reach CardBought without
    // paying.
    default: return;
    }
    CardBought();
    if (AnalysticManager* analytics = AnalysticManager::Instance()) analytics->UnlockCard(typeCard, idCard);
}

void BuyCardManager::CardBought() {
    // Never lower: a higher level may have come meanwhile (a reward, another purchase).
    Prefs::SetInt(idCard, std::max(CardCatalogue::Level(idCard), typeCard));
    Log::Info("{} {}", idCard, typeCard);
    if (ItemManager* items = ItemManager::Instance()) items->UpdateCP();
    // With the screen present, every button of this card is set up again, this one included;
    // without it only this button needs refreshing.
    if (CardManager* screen = CardManager::Existing()) {
        screen->UpdateColor();
        screen->RefreshButtons(idCard);
    } else {
        SetUp();
    }
    SetShown(sameThis, false);
}
