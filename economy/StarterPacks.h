#pragma once
// The four starter packs, each sold once: a list popup of all four, a pack button on a world
// object, and the recommendation of the next pack not yet bought, which the level-end offers and
// the calendar open; it goes on with the caller's flow when it closes, whether the pack was bought
// or not. Buying goes through the store under StartPack with the pack's index; the grant marks it
// bought ("StartPackNew" + index).
#include "economy/InAppManager.h"

#include "core/SingletonPopup.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
class WorldText;
} // namespace engine

namespace StarterPacks {
inline constexpr int COUNT = 4;
bool Bought(int index);
} // namespace StarterPacks

class StartPackController : public LumoraAPI::SingletonPopup<StartPackController> {
public:
    std::vector<engine::Ref<class UIElementStartpack>> listPack;
    engine::Ref<engine::Button> btnClose;

    static void Show();
    void Hide() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};

// One pack of the list.
class UIElementStartpack : public engine::Component {
public:
    engine::Ref<engine::Button> btnBuy;
    engine::Ref<engine::SceneObject> iconBuyed;
    engine::Ref<engine::SceneObject> iconSale;
    engine::Ref<engine::Text> txtPrice;
    int index = 1;
    std::string strPriceDefault;
    std::string sku;

    void ClickBuyPack();
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowBought(bool bought);
};

// A pack button made of a world object.
class BuyStartPack : public engine::Component {
public:
    engine::Ref<engine::SceneObject> doneBuy;
    engine::Ref<engine::SceneObject> activeBuy;
    engine::Ref<engine::WorldText> txtPrice;
    std::string priceDefault;
    int index = 1;
    std::string sku;

    void Buy();
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    void ShowBought(bool bought);
};

// The recommendation of the next pack not bought yet.
class UIRecommendStartpack : public LumoraAPI::SingletonPopup<UIRecommendStartpack> {
public:
    std::vector<std::string> listPercentSale;
    engine::Ref<engine::Text> txtSale;
    engine::Ref<engine::Button> btnClose, btnBuy;
    std::vector<engine::Ref<engine::SceneObject>> listPack;
    std::vector<std::string> listSkuPack;
    std::vector<engine::Ref<engine::Text>> listTxtSku, listTxtSkuSale;
    std::array<std::string, 4> priceDefault = {"1.99$", "4.99$", "9.99$", "19.99$"};
    std::array<std::string, 4> priceSale = {"9.99$", "14.99$", "24.99$", "49.99$"};
    std::function<void()> closeAction;
    // The pack on view, 1..4.
    int numPack = 0;

    // Shows the first pack from numPack on (1..4, wrapping) not bought yet; with every pack bought
    // the callback runs at once.
    static void Show(int numPack, const std::function<void()>& callback);
    void BuyPack(int pack, const std::string& sku);
    void ClickClose();
    static void HideShown();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Close(std::function<void()> after);
    bool started_ = false;
};
