#pragma once
// The subscription offer: the panel of the tier the rotation offers today, its store price, and a
// buy button that buys under Subscription with the tier's number.
#include "economy/InAppManager.h"

#include "core/SingletonPopup.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

class UiSubscription : public LumoraAPI::SingletonPopup<UiSubscription> {
public:
    std::string skuGolden, skuCrystal, skuLegendary;
    engine::Ref<engine::SceneObject> Golden, Crystal, Legendary;
    engine::Ref<engine::Button> btnClose, btnBuy;
    engine::Ref<engine::Text> priceSubscription;
    std::function<void()> closeAction;
    std::string sku;
    std::string priceDefault;

    static void Show(const std::function<void()>& callback);
    static void HideShown();
    void ClickBuy();
    void ClickClose();

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    void Close(std::function<void()> after);
    bool started_ = false;
};
