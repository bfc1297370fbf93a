/*
 * Settles which product a shop button sells, shows its price and passes the click to InAppManager.
 * Start does the choosing, with coin as the catalogue number: it hides a remove-ads button already
 * used, swaps in the doubled product, then adds the sale ending. ClickBuy buys whatever sku Start
 * left, so Start has to run first. The free functions at the top serve other buyers too, with a
 * shared price rule, failure message and way to close an offer.
 */
#include "economy/InappButton.h"

#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "economy/InAppGrants.h"
#include "economy/SalePacks.h"
#include "hangar/ships/ViewParts.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
using hangar::SetLabel;
using hangar::SetShown;

NR_COMPONENT(InappButton) {
    type.Field("sku", &InappButton::sku)
        .Field("coin", &InappButton::coin)
        .Field("priceText", &InappButton::priceText)
        .Field("coinText", &InappButton::coinText)
        .Field("priceSale", &InappButton::priceSale)
        .Field("saleactive", &InappButton::saleactive)
        .Field("gobPlus", &InappButton::gobPlus)
        .Field("txtSale", &InappButton::txtSale)
        .Field("sprSale", &InappButton::sprSale)
        .Field("bgPack1", &InappButton::bgPack1)
        .Field("bgPack2", &InappButton::bgPack2)
        .Method("ClickBuy", &InappButton::ClickBuy)
        .Method("BuyItem", &InappButton::BuyItem);
}

NR_COMPONENT(TxtDiscount) { type.Field("skuSale", &TxtDiscount::skuSale).Field("mesh", &TxtDiscount::mesh); }

std::string PriceOr(const std::string& sku, const std::string& defaultText) {
    std::string price = InAppManager::GetPrice(sku);
    return price.empty() ? defaultText : price;
}

void ShowPaymentFailed() { DialogConfirm::Instance()->Show(Localized("msg_payment_fail"), nullptr, nullptr, ""); }

void CloseOffer(LumoraAPI::BasePopup& popup, bool& shownFlag, const std::function<void()>& closeAction, std::function<void()> first) {
    // For a popup that is not shown nothing runs at all, neither first nor closeAction.
    if (!popup.IsShowed()) return;
    shownFlag = false;
    // closeAction arrives by reference but is copied into the lambda, because the popup may finish
    // hiding after the caller's function object is gone.
    popup.Hide([first = std::move(first), next = closeAction] {
        if (first) first();
        if (next) next();
    });
}

void InappButton::Start() {
    // A second run would add another click listener, so one click would buy twice, and could put
    // the sale ending on sku again.
    if (started_) return;
    started_ = true;
    if (Button* b = GetComponent<Button>()) b->onClick.AddListener([this] { ClickBuy(); }, this);
    if (coin == PurchaseCatalogue::REMOVE_ADS && InAppGrants::AdsRemoved()) {
        SetShown(gobPlus, true);
        SetLabel(coinText, "");
        object()->SetActive(false);
        return;
    }
    // Keeps the product id from before the doubled and sale changes below.
    skuSaveX2 = sku;
    if (const PurchaseCatalogue::CrystalProduct* c = PurchaseCatalogue::FindCrystals(coin)) {
        // The crystals share one doubling flag, while each gold tier names its own.
        bool doubled = Prefs::GetInt("x2Crystal", 0) == 1;
        SetShown(gobPlus, doubled);
        if (doubled) sku = c->doubledProduct;
    } else if (const PurchaseCatalogue::GoldTier* tier = PurchaseCatalogue::FindGoldTier(coin)) {
        bool doubled = Prefs::GetInt(tier->flag, 0) == 1;
        SetShown(gobPlus, doubled);
        if (doubled) sku = tier->doubledProduct;
    }
    saveScale = transform()->localScale();
    std::string defaultPrice = priceText;
    if (coin == Prefs::GetInt("ItemSale", 0) && saleactive) {
        SetShown(saleactive, true);
        for (const Ref<Image>* bg : {&bgPack1, &bgPack2})
            if (Image* i = bg->Get()) i->sprite = sprSale;
        // The order matters: the plain price is written to txtSale while sku still names the plain
        // product. Only then does sku get its ending, "gold1" becoming "gold1sale", so coinText
        // below shows the sale price. With a doubling on, the ending goes on the doubled product.
        SetLabel(txtSale, PriceOr(sku, priceText));
        sku += "sale";
        defaultPrice = priceSale;
    }
    SetLabel(coinText, PriceOr(sku, defaultPrice));
}

void InappButton::ClickBuy() {
    PlayClickSound();
    // The button may be destroyed before the store answers. A failure is still shown then, and a
    // success needs nothing more, since the manager has already made the grant.
    Ref<InappButton> self(this);
    InAppManager::PurchaseProduct(sku, coin, IapStatus::BuyItem, [self](const PurchaseCallBack& result) {
        if (InappButton* b = self.Get()) b->OnResult(result);
        else if (!result.success) ShowPaymentFailed();
    });
}

void InappButton::BuyItem(int index) {
    if (index != 1) return;
    // The callback captures nothing from the button, so the extra boosters arrive even if it is
    // gone by then.
    InAppManager::PurchaseProduct(sku, coin, IapStatus::BuyItem, [](const PurchaseCallBack& result) {
        if (!result.success) {
            ShowPaymentFailed();
            return;
        }
        ItemManager::numPower += 10;
        ItemManager::Instance()->UpdateNumPower(false);
    });
}

void InappButton::OnResult(const PurchaseCallBack& result) {
    // The sale dialog around the button closes on failure too, before the message is shown.
    if (DialogSaleItem* sale = GetComponentInParent<DialogSaleItem>()) sale->Hide();
    if (result.success) {
        if (const PurchaseCatalogue::GoldTier* tier = PurchaseCatalogue::FindGoldTier(coin))
            if (BaseCode* ads = BaseCode::Instance()) ads->LogPurchaseEvent(tier->revenue, "$", std::to_string(tier->coin), tier->product);
        return;
    }
    ShowPaymentFailed();
}
