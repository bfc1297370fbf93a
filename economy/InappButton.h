#pragma once
// A product button of the shop's tabs (a gold tier, crystals, boosters, a pack, remove-ads): its
// price comes from the store (the template's text while the store gives none), it sells the
// doubled product while a doubling offer of its tier is on, the sale product while it is the
// day's sale pack, and it buys under BuyItem. What it gives is the purchase's grant.
#include "economy/InAppManager.h"

#include "core/BasePopup.h"

#include "engine/Component.h"
#include "engine/Math.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class Text;
class WorldText;
} // namespace engine

class InappButton : public engine::Component {
public:
    std::string sku;
    int coin = 0;
    engine::Vec3 saveScale{1, 1, 1};
    std::string priceText;
    engine::Ref<engine::Text> coinText;
    std::string priceSale;
    engine::Ref<engine::SceneObject> saleactive;
    engine::Ref<engine::SceneObject> gobPlus;
    engine::Ref<engine::Text> txtSale;
    std::string sprSale;
    engine::Ref<engine::Image> bgPack1, bgPack2;
    std::string skuSaveX2;

    // The shop button's click: buys the product.
    void ClickBuy();
    // A yes/no answer bound in a template: buys on yes (1), with 10 power boosters on top.
    void BuyItem(int index);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void OnResult(const PurchaseCallBack& result);
    bool started_ = false;
};

// A sale product's id beside a 3D text; nothing reads it.
class TxtDiscount : public engine::Component {
public:
    std::string skuSale;
    engine::Ref<engine::WorldText> mesh;
    bool WantsUpdate() const override { return false; }
};

// The price text of a product by the rule every button follows: the store's, else the default.
std::string PriceOr(const std::string& sku, const std::string& defaultText);
// The payment-failure message every buyer shows.
void ShowPaymentFailed();
// Closes an offer popup that is shown: its shown flag goes, and once it has hidden `first` runs
// (a message) and then the flow the offer was shown in goes on (`closeAction`), whether the offer
// was bought, refused or closed.
void CloseOffer(LumoraAPI::BasePopup& popup, bool& shownFlag, const std::function<void()>& closeAction,
                std::function<void()> first = nullptr);
