#pragma once
// The home screen's offers: the starter packs while one is left to buy, the day's sale pack with
// its countdown, the best-sale button while a campaign runs; and on arrival the day's rewards of
// held subscriptions, a server award waiting for the gift screen, and a live-ops offer once a run.
#include "engine/Component.h"
#include "engine/StaticReset.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class HomeOffers : public engine::Component {
public:
    engine::Ref<engine::Button> btnStarterPack;
    engine::Ref<engine::Button> btnSale;
    engine::Ref<engine::Text> txtSaleTime;
    engine::Ref<engine::Button> btnBestSale;

    void ClickStarterPack();
    void ClickSale();
    void ClickBestSale();

    void Start() override;
    void Update() override;

private:
    static inline bool liveOpsOffered_ = false;
    static inline engine::StaticReset statics_{liveOpsOffered_};
};
