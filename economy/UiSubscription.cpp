/*
 * Offers the subscription tier held in SubscriptionManager::showSubscription and starts its
 * purchase. Start turns that tier into a visible panel, a sku, a price and the shared pack number
 * that ClickBuy and ClickClose read later. A shared flag in ItemManager marks the offer as open
 * from Start on, and OnDestroy clears it in any case. ClickClose, HideShown and a failed purchase
 * all leave through Close, but the player's own close is the one that is counted.
 */
#include "economy/UiSubscription.h"

#include "economy/InappButton.h"
#include "economy/SubscriptionManager.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(UiSubscription) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("skuGolden", &UiSubscription::skuGolden)
        .Field("skuCrystal", &UiSubscription::skuCrystal)
        .Field("skuLegendary", &UiSubscription::skuLegendary)
        .Field("Golden", &UiSubscription::Golden)
        .Field("Crystal", &UiSubscription::Crystal)
        .Field("Legendary", &UiSubscription::Legendary)
        .Field("btnClose", &UiSubscription::btnClose)
        .Field("btnBuy", &UiSubscription::btnBuy)
        .Field("priceSubscription", &UiSubscription::priceSubscription)
        .Method("ClickBuy", &UiSubscription::ClickBuy)
        .Method("ClickClose", &UiSubscription::ClickClose);
}

void UiSubscription::Show(const std::function<void()>& callback) {
    UiSubscription* popup = Instance();
    if (!popup) return;
    // An empty callback does not clear an earlier one: closeAction keeps its last value until a
    // non-empty callback replaces it.
    if (callback) popup->closeAction = callback;
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UiSubscription::Start() {
    if (started_) return;
    started_ = true;
    ItemManager::isSubcriptionShow = true;
    struct Tier {
        Ref<SceneObject>* panel;
        std::string* sku;
        const char* price;
    };
    // The rows are in tier order and point at the members, so tier 2 reads row 1: the Crystal
    // panel, skuCrystal and "10$".
    Tier tiers[3] = {{&Golden, &skuGolden, "5$"}, {&Crystal, &skuCrystal, "10$"}, {&Legendary, &skuLegendary, "40$"}};
    int tier = static_cast<int>(SubscriptionManager::showSubscription);
    // Leaves before the buttons are wired and before idPackSub is written, so without a valid tier
    // the popup closes and the last pack number stays.
    if (tier < 1 || tier > 3) {
        // Nothing to offer today.
        Close(nullptr);
        return;
    }
    // Sets all three panels, so exactly the chosen tier's panel is active whatever state they were
    // saved in.
    for (int i = 0; i < 3; ++i)
        if (SceneObject* p = tiers[i].panel->Get()) p->SetActive(i + 1 == tier);
    sku = *tiers[tier - 1].sku;
    ItemManager::idPackSub = tier;
    priceDefault = tiers[tier - 1].price;
    if (Text* t = priceSubscription.Get()) t->SetText(PriceOr(sku, priceDefault));
    OnClick(btnBuy, this, &UiSubscription::ClickBuy);
    OnClick(btnClose, this, &UiSubscription::ClickClose);
}

// Covers the ways out that bypass Close, such as a scene change while the offer is open; otherwise
// the flag would stay true with no popup behind it.
void UiSubscription::OnDestroy() { ItemManager::isSubcriptionShow = false; }

// Hands over the shared flag, the stored close action and a further step to run, so each way of
// closing differs only in that last argument.
void UiSubscription::Close(std::function<void()> after) { CloseOffer(*this, ItemManager::isSubcriptionShow, closeAction, std::move(after)); }

void UiSubscription::ClickBuy() {
    PlayClickSound();
    // The result can arrive after the popup has gone, so the callback captures nothing and looks
    // it up again. If the offer is still shown, the failure message is passed to Close as the step
    // after it; otherwise it is shown directly. Success needs nothing here.
    InAppManager::PurchaseProduct(sku, ItemManager::idPackSub, IapStatus::Subscription, [](const PurchaseCallBack& result) {
        if (result.success) return;
        if (UiSubscription* popup = Existing(); popup && popup->IsShowed()) popup->Close(ShowPaymentFailed);
        else ShowPaymentFailed();
    });
}

// Uses Existing rather than Instance, so asking to hide the offer does not create one. No close is
// counted for the tier.
void UiSubscription::HideShown() {
    if (UiSubscription* popup = Existing(); popup && popup->IsShowed()) popup->Close(nullptr);
}

void UiSubscription::ClickClose() {
    // A second click during closing stops here, so one dismissal counts once: a tier closed three
    // times before goes to 4.
    if (!IsShowed()) return;
    PlayClickSound();
    ItemManager* items = ItemManager::Instance();
    items->SetCountShowSub(ItemManager::idPackSub, items->GetCountShowSub(ItemManager::idPackSub) + 1);
    Close(nullptr);
}
