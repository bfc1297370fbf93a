/*
 * Connects the game's advertisement interface to the shared SimulatedAdNetwork. Start initializes
 * the network if that has not happened yet; both show methods go through ShowPlacement, which
 * starts the ad and passes its result to OnZelvoAdsDidError or OnZelvoAdsDidFinish. Those turn it
 * into a closed or rewarded callback on AdvertisementController, and make no callback when no
 * controller exists.
 */
#include "core/ZelvoController.h"

#include "core/AdvertisementController.h"
#include "core/AdvertisementData.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Registry.h"

NR_COMPONENT(ZelvoController) { type.Base<AdvertisementBase>(); }

void ZelvoController::Start() {
    std::string gameId;
    // gameId stays empty when the data has no entry for this network.
    if (const AdvertisementDataInfo* info = AdvertisementData::Instance().FindNetwork(AdsType::AdsZelvo))
        gameId = info->androidRewardID;
    auto& network = SimulatedAdNetwork::Instance();
    // Test ads belong to development builds only; a release must never run in test mode.
    if (!network.IsVideoInitialized()) network.InitializeVideo(gameId, engine::Device::IsDevelopmentBuild());
    engine::Log::Info("Ads: Zelvo rewarded Ads intialized {}", network.IsVideoInitialized() ? "True" : "False");
}

bool ZelvoController::isRewardedVideoReady() const {
    return SimulatedAdNetwork::Instance().IsPlacementReady(SimulatedAdNetwork::PLACEMENT_REWARDED);
}

bool ZelvoController::isZelvoInterReady() const {
    return SimulatedAdNetwork::Instance().IsPlacementReady(SimulatedAdNetwork::PLACEMENT_INTERSTITIAL);
}

void ZelvoController::ShowRewarded() { ShowPlacement(SimulatedAdNetwork::PLACEMENT_REWARDED); }

void ZelvoController::ShowInter() { ShowPlacement(SimulatedAdNetwork::PLACEMENT_INTERSTITIAL); }

void ZelvoController::ShowPlacement(const char* placement) {
    auto& network = SimulatedAdNetwork::Instance();
    // A placement that is not ready is only logged here; no callback follows.
    if (!network.IsPlacementReady(placement)) {
        engine::Log::Error("Zelvo Ads is not ready");
        return;
    }
    // The result may arrive after this component is gone, so the callback holds a Ref it can test
    // and its own copy of the name instead of raw pointers.
    engine::Ref<ZelvoController> self(this);
    std::string name = placement;
    OnZelvoAdsDidStart(name);
    network.ShowPlacement(name, [self, name](SimShowResult result, const std::string& error) {
        if (!self) return;
        bool rewarded = name == SimulatedAdNetwork::PLACEMENT_REWARDED;
        // Only a failed rewarded video that carries a message goes to the error handler; a failed
        // interstitial must take the finish path to reach Callback_Inter_Closed.
        if (result == SimShowResult::Failed && rewarded && !error.empty()) self->OnZelvoAdsDidError(error);
        else self->OnZelvoAdsDidFinish(name, result);
    });
}

void ZelvoController::OnZelvoAdsReady(const std::string&) {}

void ZelvoController::OnZelvoAdsDidStart(const std::string&) {}

void ZelvoController::OnZelvoAdsDidError(const std::string& message) {
    engine::Log::Info("Zelvo Reward is error: {}", message);
    if (auto* m = AdvertisementController::instance.Get()) m->Callback_Rewarded_Closed();
}

// For a rewarded video only Completed pays; Failed and Skipped both just close it. An interstitial
// closes whatever the result.
void ZelvoController::OnZelvoAdsDidFinish(const std::string& placement, SimShowResult result) {
    auto* m = AdvertisementController::instance.Get();
    if (!m) return;
    // The interstitial placement ends as an interstitial: it never pays a kept video reward.
    if (placement == SimulatedAdNetwork::PLACEMENT_INTERSTITIAL) {
        m->Callback_Inter_Closed();
        return;
    }
    switch (result) {
    case SimShowResult::Failed: m->Callback_Rewarded_Closed(); break;
    case SimShowResult::Skipped:
        engine::Log::Info("Skipped");
        // A skipped video pays nothing but still ends, so the caller's close path runs.
        m->Callback_Rewarded_Closed();
        break;
    case SimShowResult::Completed: m->Callback_Rewarded_Rewarded(); break;
    }
}
