/*
 * Carries requests from the mediation to the simulated network and turns the network's answers
 * into the mediation's callbacks. Each format goes from loading to loaded to shown, tracked by the
 * inherited flags, and loads again after a show. Answers may come late, so the lambdas hold a Ref
 * to the adapter and drop results that no longer apply, by generation number for banners and
 * interstitials and by isSelectedAds for rewarded videos.
 */
#include "core/AdmobController.h"

#include "core/AdvertisementController.h"
#include "core/SimulatedAdNetwork.h"

#include "engine/Log.h"
#include "engine/Registry.h"

NR_COMPONENT(AdmobController) { type.Base<AdvertisementBase>(); }

namespace {
// Looked up for each callback, since the controller may be gone by the time an answer arrives.
AdvertisementController* Mediation() { return AdvertisementController::instance.Get(); }
} // namespace

// A kind missing from the map gets an empty identifier, so an old one never survives a new
// configuration.
void AdmobController::SetIdAds(const AdsIdConfig& ids) {
    auto get = [&](AdsIDType t) {
        auto it = ids.find(t);
        return it == ids.end() ? std::string() : it->second;
    };
    idBanner = get(AdsIDType::Banner);
    idInter = get(AdsIDType::Inter);
    idRewarded = get(AdsIDType::Reward);
}

void AdmobController::ShowBanner() {
    auto& network = SimulatedAdNetwork::Instance();
    if (hasBanner) network.HideBanner();
    hasBanner = true;
    // Two quick calls get generations 1 and 2; the late answer to the first then compares 1 with 2
    // and is dropped, leaving isLoadedBanner to the newer banner.
    int generation = ++bannerGeneration;
    engine::Ref<AdmobController> self(this);
    network.ShowBanner(idBanner, [self, generation](bool loaded, const std::string& error) {
        if (!self || self->bannerGeneration != generation) return;
        self->isLoadedBanner = loaded;
        if (loaded) engine::Log::Info("Ads: banner loaded");
        else engine::Log::Info("Ads: banner failed to load: {}", error);
    });
}

void AdmobController::HideBanner() {
    if (!hasBanner) return;
    SimulatedAdNetwork::Instance().HideBanner();
}

void AdmobController::LoadInter() {
    if (isLoadedInter || isLoadingInter) return;
    // Set before the request, so that an answer given during Load itself would clear the flag and
    // not be overwritten by it.
    isLoadingInter = true;
    int generation = ++interGeneration;
    engine::Ref<AdmobController> self(this);
    SimulatedAdNetwork::Instance().Load(SimAdKind::Interstitial, idInter, [self, generation](bool loaded, const std::string& error) {
        if (!self || self->interGeneration != generation) return;
        self->isLoadingInter = false;
        if (loaded) {
            // The flag must be set before the mediation is told: with an asynchronous show
            // pending, that callback calls ShowInter straight away, which needs a loaded ad.
            self->isLoadedInter = true;
            if (auto* m = Mediation()) m->Callback_Inter_Load_Successed(AdsType::AdsAdmob);
        } else {
            engine::Log::Info("Ads: interstitial failed to load: {}", error);
            if (auto* m = Mediation()) m->Callback_Inter_Load_Failed(AdsType::AdsAdmob);
        }
    });
}

// Shows a loaded ad, or else just starts a load unless one is under way. The loaded flag is
// cleared first, so one ad can't be shown twice.
void AdmobController::ShowInter() {
    if (isLoadedInter) {
        isLoadedInter = false;
        // Keeps the number of the load that produced this ad. Any newer load raises
        // interGeneration, and the result of this show is then ignored.
        int generation = interGeneration;
        engine::Ref<AdmobController> self(this);
        SimulatedAdNetwork::Instance().Show(SimAdKind::Interstitial, idInter,
                                            [self, generation](SimShowResult result, const std::string& error) {
            if (!self || self->interGeneration != generation) return;
            if (result == SimShowResult::Failed) engine::Log::Info("Ads: interstitial could not show: {}", error);
            // Shown, closed or failed: the next one loads and the caller goes on.
            self->LoadInter();
            if (auto* m = Mediation()) m->Callback_Inter_Closed();
        });
        return;
    }
    if (isLoadingInter) return;
    LoadInter();
}

void AdmobController::LoadRewarded() {
    if (isLoadedRewarded || isLoadingRewarded) return;
    isLoadingRewarded = true;
    // Marks this adapter's video as the one in play; the answer below is ignored if the mark has
    // been cleared meanwhile.
    isSelectedAds = true;
    engine::Ref<AdmobController> self(this);
    SimulatedAdNetwork::Instance().Load(SimAdKind::Rewarded, idRewarded, [self](bool loaded, const std::string& error) {
        if (!self || !self->isSelectedAds) return;
        self->isLoadingRewarded = false;
        if (loaded) {
            self->isLoadedRewarded = true;
            if (auto* m = Mediation()) m->Callback_Rewarded_Loaded(AdsType::AdsAdmob);
        } else {
            engine::Log::Info("Ads: rewarded video failed to load: {}", error);
            self->isSelectedAds = false;
            if (auto* m = Mediation()) m->Callback_Rewarded_LoadFailed(AdsType::AdsAdmob);
        }
    });
}

void AdmobController::ShowRewarded() {
    if (isLoadedRewarded) {
        isSelectedAds = true;
        isLoadedRewarded = false;
        engine::Ref<AdmobController> self(this);
        SimulatedAdNetwork::Instance().Show(SimAdKind::Rewarded, idRewarded, [self](SimShowResult result, const std::string& error) {
            if (!self || !self->isSelectedAds) return;
            // Only a completed video pays. The reward is reported before the close, so listeners
            // know of it when the close arrives.
            if (result == SimShowResult::Completed) {
                if (auto* m = Mediation()) m->Callback_Rewarded_Rewarded();
            } else if (result == SimShowResult::Failed) {
                engine::Log::Info("Ads: rewarded video could not show: {}", error);
            }
            // A failed show ends like a close, so the caller's close callback runs.
            self->isSelectedAds = false;
            if (auto* m = Mediation()) m->Callback_Rewarded_Closed();
            self->LoadRewarded();
        });
        return;
    }
    if (isLoadingRewarded) return;
    LoadRewarded();
}
