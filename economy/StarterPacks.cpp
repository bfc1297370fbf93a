/*
 * Shows the starter packs as rows of a list popup, as buttons on world objects and as a
 * recommendation popup, and sends their purchases to the store. They share the bought flag in
 * Prefs, which is read here to choose the look and to refuse a second purchase, but is not written
 * here. Rows and world buttons buy through BuyOnce; the recommendation has its own BuyPack,
 * because it must also close and let the caller's flow go on. The store answers through a
 * callback, so each callback looks its object up again before touching it.
 */
#include "economy/StarterPacks.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "economy/InappButton.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventClickButton.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(StartPackController) {
    type.Base<LumoraAPI::BasePopup>().Field("listPack", &StartPackController::listPack).Field("btnClose", &StartPackController::btnClose);
}

NR_COMPONENT(UIElementStartpack) {
    type.Field("btnBuy", &UIElementStartpack::btnBuy)
        .Field("iconBuyed", &UIElementStartpack::iconBuyed)
        .Field("iconSale", &UIElementStartpack::iconSale)
        .Field("txtPrice", &UIElementStartpack::txtPrice)
        .Field("index", &UIElementStartpack::index)
        .Field("strPriceDefault", &UIElementStartpack::strPriceDefault)
        .Field("sku", &UIElementStartpack::sku)
        .Method("ClickBuyPack", &UIElementStartpack::ClickBuyPack);
}

NR_COMPONENT(BuyStartPack) {
    type.Field("doneBuy", &BuyStartPack::doneBuy)
        .Field("activeBuy", &BuyStartPack::activeBuy)
        .Field("txtPrice", &BuyStartPack::txtPrice)
        .Field("priceDefault", &BuyStartPack::priceDefault)
        .Field("index", &BuyStartPack::index)
        .Field("sku", &BuyStartPack::sku);
}

NR_COMPONENT(UIRecommendStartpack) {
    type.Base<LumoraAPI::BasePopup>()
        .Field("listPercentSale", &UIRecommendStartpack::listPercentSale)
        .Field("txtSale", &UIRecommendStartpack::txtSale)
        .Field("btnClose", &UIRecommendStartpack::btnClose)
        .Field("btnBuy", &UIRecommendStartpack::btnBuy)
        .Field("listPack", &UIRecommendStartpack::listPack)
        .Field("listSkuPack", &UIRecommendStartpack::listSkuPack)
        .Field("listTxtSku", &UIRecommendStartpack::listTxtSku)
        .Field("listTxtSkuSale", &UIRecommendStartpack::listTxtSkuSale)
        .Method("ClickClose", &UIRecommendStartpack::ClickClose);
}

namespace {
void HaveGotThis() { DialogConfirm::Instance()->Show(Localized("msg_have_got_this"), nullptr, nullptr, ""); }

// A pack bought once: the store is asked only for a pack not yet the player's.
void BuyOnce(int index, const std::string& sku, std::function<void()> bought) {
    // Checked at the click and not only when the view was built, because the pack can have been
    // bought in another view while this one still offers it.
    if (StarterPacks::Bought(index)) {
        HaveGotThis();
        return;
    }
    // The callback owns bought, since BuyOnce may have returned long before the store answers. On
    // a failure only the payment message shows and bought does not run.
    InAppManager::PurchaseProduct(sku, index, IapStatus::StartPack, [bought = std::move(bought)](const PurchaseCallBack& result) {
        if (!result.success) ShowPaymentFailed();
        else if (bought) bought();
    });
}
} // namespace

// A missing key reads as 0, so a pack that was never recorded counts as not bought.
bool StarterPacks::Bought(int index) { return Prefs::GetInt("StartPackNew" + std::to_string(index), 0) == 1; }

// ------------------------------------------------------------------------------------------ the list

void StartPackController::Show() {
    if (StartPackController* popup = Instance()) popup->BasePopup::Show(nullptr, true, nullptr);
}

void StartPackController::Hide() {
    // The click sound is only for a popup on view; hiding one already hidden stays silent.
    if (IsShowed()) PlayClickSound();
    BasePopup::Hide();
}

void StartPackController::Start() {
    if (Button* b = btnClose.Get()) b->onClick.AddListener([this] { Hide(); }, this);
}

void UIElementStartpack::ShowBought(bool bought) {
    SetShown(iconBuyed, bought);
    SetShown(iconSale, !bought);
}

void UIElementStartpack::Start() {
    ShowBought(StarterPacks::Bought(index));
    if (Text* t = txtPrice.Get()) t->SetText(PriceOr(sku, strPriceDefault));
    OnClick(btnBuy, this, &UIElementStartpack::ClickBuyPack);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PopupShow(sku);
}

void UIElementStartpack::ClickBuyPack() {
    PlayClickSound();
    // The store may answer after the list is gone, so the callback holds a Ref and not this; a row
    // that no longer exists is skipped.
    Ref<UIElementStartpack> self(this);
    BuyOnce(index, sku, [self] {
        if (UIElementStartpack* row = self.Get()) row->ShowBought(true);
    });
}

// ------------------------------------------------------------------------------------------ the world button

void BuyStartPack::ShowBought(bool bought) {
    SetShown(doneBuy, bought);
    SetShown(activeBuy, !bought);
}

void BuyStartPack::Start() {
    bool bought = StarterPacks::Bought(index);
    ShowBought(bought);
    // A pack bought before Start gets no touch listener. One bought later keeps its listener, and
    // BuyOnce then answers a touch with the already-bought message.
    if (!bought)
        if (EventClickButton* touch = GetComponent<EventClickButton>()) touch->OnClickButton.Add([this] { Buy(); }, this);
    if (WorldText* t = txtPrice.Get()) t->text = PriceOr(sku, priceDefault);
}

void BuyStartPack::Buy() {
    Ref<BuyStartPack> self(this);
    BuyOnce(index, sku, [self] {
        if (BuyStartPack* button = self.Get()) button->ShowBought(true);
    });
}

// ------------------------------------------------------------------------------------------ the recommendation

void UIRecommendStartpack::Show(int numPack, const std::function<void()>& callback) {
    int pack = 0;
    for (int step = 0; step < StarterPacks::COUNT && pack == 0; ++step) {
        // Walks the four packs as a ring from numPack on. With numPack 4 and pack 4 bought, step 0
        // gives (3 + 0) % 4 + 1 = 4 and step 1 gives (3 + 1) % 4 + 1 = 1. A numPack of 0 or less
        // starts at pack 1.
        int candidate = (std::max(1, numPack) - 1 + step) % StarterPacks::COUNT + 1;
        if (!StarterPacks::Bought(candidate)) pack = candidate;
    }
    if (pack == 0) {
        // Every pack is the player's: nothing to recommend, and the flow goes on.
        if (callback) callback();
        return;
    }
    UIRecommendStartpack* popup = Instance();
    // Without a popup the callback still has to run, or the caller's flow would stop here.
    if (!popup) {
        if (callback) callback();
        return;
    }
    // Holds the pack chosen, which can differ from the argument; the buy button reads it at the
    // click.
    popup->numPack = pack;
    popup->closeAction = callback;
    for (size_t i = 0; i < popup->listPack.size(); ++i) SetShown(popup->listPack[i], static_cast<int>(i) + 1 == pack);
    size_t at = static_cast<size_t>(pack - 1);
    std::string sku = at < popup->listSkuPack.size() ? popup->listSkuPack[at] : "";
    // The lists can be shorter than four, so each is checked on its own. priceDefault and
    // priceSale have four entries and pack is 1..4, so they need no check.
    if (at < popup->listTxtSku.size())
        if (Text* t = popup->listTxtSku[at].Get()) t->SetText(PriceOr(sku, popup->priceDefault[at]));
    if (at < popup->listTxtSkuSale.size())
        if (Text* t = popup->listTxtSkuSale[at].Get()) t->SetText(popup->priceSale[at]);
    if (Text* t = popup->txtSale.Get(); t && at < popup->listPercentSale.size()) t->SetText(popup->listPercentSale[at]);
    ItemManager::isStarterPackShow = true;
    popup->BasePopup::Show(nullptr, true, nullptr);
}

void UIRecommendStartpack::Start() {
    // A second run would add the listeners again, and one click would then start two purchases.
    if (started_) return;
    started_ = true;
    OnClick(btnClose, this, &UIRecommendStartpack::ClickClose);
    if (Button* b = btnBuy.Get())
        b->onClick.AddListener(
                [this] {
                    // Worked out at the click, so this one listener serves whichever pack Show has
                    // put on view.
                    size_t at = static_cast<size_t>(std::max(1, numPack) - 1);
                    BuyPack(numPack, at < listSkuPack.size() ? listSkuPack[at] : "");
                },
                this);
}

// Covers a popup destroyed without Close; the flag would otherwise stay true with no popup on
// view.
void UIRecommendStartpack::OnDestroy() { ItemManager::isStarterPackShow = false; }

// ClickClose, BuyPack and HideShown all close through here, so the flag and the caller's
// closeAction are handed over in one place.
void UIRecommendStartpack::Close(std::function<void()> after) { CloseOffer(*this, ItemManager::isStarterPackShow, closeAction, std::move(after)); }

void UIRecommendStartpack::ClickClose() {
    PlayClickSound();
    // The next recommendation is of the next pack.
    ItemManager::Instance()->SetCurrentStartPack();
    Close(nullptr);
}

void UIRecommendStartpack::BuyPack(int pack, const std::string& sku) {
    PlayClickSound();
    if (StarterPacks::Bought(pack)) {
        Close(HaveGotThis);
        return;
    }
    // A success leaves the popup as it is; HideShown lets other code close it. The callback
    // captures nothing and asks Existing(), so if the popup has gone meanwhile the failure message
    // shows by itself.
    InAppManager::PurchaseProduct(sku, pack, IapStatus::StartPack, [](const PurchaseCallBack& result) {
        if (result.success) return;
        if (UIRecommendStartpack* popup = Existing()) popup->Close(ShowPaymentFailed);
        else ShowPaymentFailed();
    });
}

void UIRecommendStartpack::HideShown() {
    if (UIRecommendStartpack* popup = Existing()) popup->Close(nullptr);
}
