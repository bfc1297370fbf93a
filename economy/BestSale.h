#pragma once
// The best-sale offer: while a campaign of the best-sale feed runs, the home screen's best-sale
// button counts down to its end and opens the popup once per run; the popup shows one of six packs
// (a special one in late November, device calendar) with its countdown. The pack's button buys
// under BestSale with the pack number.
#include "economy/InAppManager.h"
#include "economy/TimedOfferPopup.h"

#include "engine/DateTime.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

class UIBestSale : public TimedOfferPopup<UIBestSale> {
public:
    std::vector<engine::Ref<engine::SceneObject>> listPack;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtTimeSale;
    engine::Ref<engine::SceneObject> packFriday;
    // The end of the campaign, despite the name.
    engine::DateTime startTime;
    engine::TimeSpan countTime, countTimeNew;

    // Shows pack 1..6.
    static void Show(int pack, const std::function<void()>& callback);
    // Late November by the device's calendar: the special pack is on offer.
    static bool SpecialSeason();
    // The campaign's remaining time as the countdowns show it, HH:MM:SS (hours of a day).
    static std::string SpanText(const engine::TimeSpan& span);

    const engine::Ref<engine::Button>& CloseButton() const { return btnClose; }
    static bool& ShownFlag();
    void Update() override;
};

// The home button's countdown; it hides its object outside the campaign's first day.
class CountTimeBestSale : public engine::Component {
public:
    engine::DateTime startTime;
    engine::TimeSpan countTime, countTimeNew;
    engine::Ref<engine::Text> txtTimeBestSale;

    void Start() override;
    void Update() override;
};

// The buy button of a best-sale pack.
class InappBestSale : public engine::Component {
public:
    engine::Ref<engine::Button> btnBuy;
    std::string sku;
    std::string skuSale;
    int type = 0;
    engine::Ref<engine::Text> textTrue;
    engine::Ref<engine::Text> textSale;
    std::string truePrice;
    std::string salePrice;

    void ClickBuy();
    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    bool started_ = false;
};
