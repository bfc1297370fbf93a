/*
 * Chooses an ad network for each request and tells the game how the ad went. OnCreate collects the
 * adapters, and Start hands out the identifiers and asks for the first loads. Adapters answer
 * through the Callback methods, which update the loading and loaded flags and remember the adapter
 * holding the ad, so that a later show goes to that one. A show with nothing ready raises the
 * closed event at once, so a caller waiting for it can go on.
 */
#include "core/AdvertisementController.h"

#include "core/AdvertisementData.h"
#include "core/BaseCode.h"
#include "core/Singleton.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Time.h"

#include <algorithm>

// A key that is absent leaves its member as it was; only a value that isn't an object is an error.
void engine::FieldCodec<AdsRegistryPair>::Read(const engine::Json& j, AdsRegistryPair& v, engine::BuildContext& ctx) {
    if (!j.is_object()) {
        ctx.Error("expected {\"type\": ..., \"adsBase\": {\"ref\": ...}}");
        return;
    }
    if (auto t = j.find("type"); t != j.end()) engine::FieldCodec<AdsType>::Read(*t, v.type, ctx);
    if (auto a = j.find("adsBase"); a != j.end()) engine::FieldCodec<engine::Ref<AdvertisementBase>>::Read(*a, v.adsBase, ctx);
}

engine::Json engine::FieldCodec<AdsRegistryPair>::Write(const AdsRegistryPair& v, engine::WriteContext& ctx) {
    return engine::Json{{"type", static_cast<int>(v.type)}, {"adsBase", ctx.RefTo(v.adsBase.Get())}};
}

NR_COMPONENT(AdvertisementController) {
    type.Field("_adsRegister", &AdvertisementController::_adsRegister).Field("idMode", &AdvertisementController::idMode);
}

namespace {
bool Contains(const std::vector<AdsType>& list, AdsType t) { return std::find(list.begin(), list.end(), t) != list.end(); }
} // namespace

// The facade's own flag takes precedence; the device is asked only while no facade exists.
bool AdvertisementController::HasInternet() {
    if (BaseCode* facade = BaseCode::instance.Get()) return facade->isHaveInternet;
    return engine::Device::IsInternetReachable();
}

void AdvertisementController::OnCreate() {
    if (!ClaimPersistentInstance(this, instance)) {
        // Start and Update may still run on the surplus copy, so they test this flag to keep it
        // from loading ads of its own.
        duplicate = true;
        return;
    }
    if (!enabled()) return;
    // The first usable entry for a type wins; later ones with the same type are ignored. A
    // disabled controller registers none, so its requests find no adapter.
    for (const auto& pair : _adsRegister)
        if (pair.adsBase && !_listAds.contains(pair.type)) _listAds[pair.type] = pair.adsBase;
}

void AdvertisementController::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AdvertisementController::Start() {
    if (duplicate) return;
    GenerateAdsID();
    SetIDAds(_idConfigAds, 0);
}

// Paces interstitial loads: LoadInter uses up canLoad, and this gives it back after
// INTER_LOAD_INTERVAL. Rewarded loads don't wait for it.
void AdvertisementController::Update() {
    if (duplicate || canLoad) return;
    timeToLoadAds += engine::Time::deltaTime();
    if (timeToLoadAds >= INTER_LOAD_INTERVAL) canLoad = true;
}

AdvertisementBase* AdvertisementController::Adapter(AdsType type) const {
    auto it = _listAds.find(type);
    return it == _listAds.end() ? nullptr : it->second.Get();
}

void AdvertisementController::GenerateAdsID() {
    _idConfigAds.clear();
    if (const AdvertisementDataInfo* admob = AdvertisementData::Instance().FindNetwork(AdsType::AdsAdmob)) {
        _idConfigAds[AdsType::AdsAdmob] = {{AdsIDType::Banner, admob->androidBannerID},
                                            {AdsIDType::Inter, admob->androidIntersID},
                                            {AdsIDType::Reward, admob->androidRewardID}};
    }
}

void AdvertisementController::SetIDAds(const std::map<AdsType, AdsIdConfig>& config, int mode) {
    engine::Log::Info("Set ID Ads");
    // Without any configuration the first loads are skipped too, since they are started at the end
    // of this method.
    if (config.empty()) return;
    engine::Log::Info("Number ID Ads:{}", config.size());
    // Identifiers must reach the adapters before the loads below, which send them to the network.
    for (auto& [type, adapter] : _listAds)
        if (auto it = config.find(type); it != config.end() && adapter) adapter->SetIdAds(it->second);
    idMode = mode;
    // Mode 2 prefers AdsZelvo and any other value AdsAdmob; Start passes 0.
    typeMode = idMode == 2 ? AdsType::AdsZelvo : AdsType::AdsAdmob;
    LoadInter();
    LoadRewarded();
}

AdvertisementBase* AdvertisementController::ChoseAdsBanner() const {
    AdvertisementBase* preferred = Adapter(typeMode);
    if (preferred && preferred->isEnableBanner()) return preferred;
    return Adapter(AdsType::AdsAdmob);
}

// Tries the preferred network, then any other that supports interstitials and hasn't failed. If
// AdsZelvo is preferred but on the failed list, AdsAdmob is taken. The last line ignores the
// failed list, so AdsAdmob can still be asked again after every network has failed.
AdvertisementBase* AdvertisementController::ChoseAdsInter() const {
    AdvertisementBase* preferred = Adapter(typeMode);
    if (preferred && preferred->isEnableInter() && !Contains(_listInterFailed, typeMode)) return preferred;
    for (auto& [type, adapter] : _listAds)
        if (adapter && adapter->isEnableInter() && !Contains(_listInterFailed, type)) return adapter.Get();
    return Adapter(AdsType::AdsAdmob);
}

// Same search as for interstitials, but the last resort is AdsZelvo. The result is null if that
// isn't registered, so callers must check it.
AdvertisementBase* AdvertisementController::ChoseAdsRewarded() const {
    AdvertisementBase* preferred = Adapter(typeMode);
    if (preferred && preferred->isEnableRewarded() && !Contains(_listRewardFailed, typeMode)) return preferred;
    for (auto& [type, adapter] : _listAds)
        if (adapter && adapter->isEnableRewarded() && !Contains(_listRewardFailed, type)) return adapter.Get();
    return Adapter(AdsType::AdsZelvo);
}

void AdvertisementController::ShowBanner() {
    if (AdvertisementBase* adapter = ChoseAdsBanner()) adapter->ShowBanner();
}

// Chooses again instead of remembering who showed the banner, so it reaches the same adapter only
// while typeMode is unchanged.
void AdvertisementController::HideBanner() {
    if (AdvertisementBase* adapter = ChoseAdsBanner()) adapter->HideBanner();
}

void AdvertisementController::LoadInter() {
    if (isLoadedInter || isLoadingInter || !HasInternet() || !canLoad) return;
    AdvertisementBase* adapter = ChoseAdsInter();
    if (!adapter) return;
    isLoadingInter = true;
    adapter->LoadInter();
    canLoad = false;
    timeToLoadAds = 0;
}

// Tries the ad reported as loaded, then one AdsZelvo has ready. Otherwise the closed event comes
// at once and a load starts for next time.
void AdvertisementController::ShowInter() {
    if (isLoadedInter && _loadedInter) {
        isLoadedInter = false;
        _loadedInter->ShowInter();
        return;
    }
    isLoadedInter = false;
    if (CheckIntersZelvo()) {
        Adapter(AdsType::AdsZelvo)->ShowInter();
        return;
    }
    OnInterstitial_Closed.Invoke();
    if (!isLoadingInter) LoadInter();
}

// Passing true shows a loaded ad now or leaves a request that the next successful load fulfils;
// false withdraws it. Unlike ShowInter, it raises no closed event when nothing is ready. The
// request stays pending even if LoadInter declines to start.
void AdvertisementController::ShowInterAsync(bool isWait) {
    if (!isWait) {
        isAsyncInter = false;
        return;
    }
    if (isLoadedInter && _loadedInter) {
        isAsyncInter = false;
        isLoadedInter = false;
        _loadedInter->ShowInter();
        return;
    }
    if (!isLoadingInter) LoadInter();
    isAsyncInter = true;
}

void AdvertisementController::LoadRewarded() {
    if (isLoadedReward || isLoadingReward || !HasInternet()) return;
    AdvertisementBase* adapter = ChoseAdsRewarded();
    if (!adapter) return;
    isLoadingReward = true;
    adapter->LoadRewarded();
}

void AdvertisementController::ShowRewarded() {
    if (isLoadedReward && _loadedVideo) {
        isLoadedReward = false;
        _loadedVideo->ShowRewarded();
        return;
    }
    isLoadedReward = false;
    if (CheckRewardedZelvo()) {
        Adapter(AdsType::AdsZelvo)->ShowRewarded();
        return;
    }
    // Closed without a reward event: the caller is released but the player earns nothing.
    OnRewarded_Closed.Invoke();
    if (!isLoadingReward) LoadRewarded();
}

bool AdvertisementController::CheckIntersZelvo() const {
    AdvertisementBase* zelvo = Adapter(AdsType::AdsZelvo);
    return zelvo && zelvo->isZelvoInterReady();
}

bool AdvertisementController::CheckRewardedZelvo() const {
    AdvertisementBase* zelvo = Adapter(AdsType::AdsZelvo);
    return zelvo && zelvo->isRewardedVideoReady();
}

void AdvertisementController::Callback_Inter_Load_Successed(AdsType type) {
    isLoadingInter = false;
    isLoadedInter = true;
    _loadedInter = Adapter(type);
    if (isAsyncInter) {
        // Cleared before the show so that one request gives one ad. The loaded flag and adapter
        // are already set above, because ShowInter reads both.
        isAsyncInter = false;
        ShowInter();
    }
}

void AdvertisementController::Callback_Inter_Load_Failed(AdsType type) {
    isLoadingInter = false;
    isLoadedInter = false;
    // Recorded before the retry, so the choice passes over this network; the check keeps each type
    // on the list once. The retry itself does nothing until canLoad is set again.
    if (!Contains(_listInterFailed, type)) _listInterFailed.push_back(type);
    LoadInter();
}

void AdvertisementController::Callback_Inter_Closed() {
    OnInterstitial_Closed.Invoke();
    LoadInter();
}

void AdvertisementController::Callback_Rewarded_Loaded(AdsType type) {
    isLoadingReward = false;
    isLoadedReward = true;
    _loadedVideo = Adapter(type);
    OnRewarded_Loaded.Invoke();
}

void AdvertisementController::Callback_Rewarded_LoadFailed(AdsType type) {
    isLoadingReward = false;
    isLoadedReward = false;
    if (!Contains(_listRewardFailed, type)) _listRewardFailed.push_back(type);
    // Retries at once with the failed network on the list, so another one is preferred.
    LoadRewarded();
}

// Starts no load here: AdmobController requests its next video itself after reporting the close.
void AdvertisementController::Callback_Rewarded_Closed() { OnRewarded_Closed.Invoke(); }

void AdvertisementController::Callback_Rewarded_Rewarded() { OnRewarded_Rewarded.Invoke(); }
