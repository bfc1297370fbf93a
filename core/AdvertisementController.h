#pragma once
// The ad mediation: keeps one loaded interstitial and one loaded rewarded video, chooses the
// adapter for each, throttles interstitial loads to one per 10 s of game time, and turns the
// adapters' results into four events for the facade (BaseCode).
#include "core/AdvertisementBase.h"

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <map>
#include <vector>

struct AdsRegistryPair {
    AdsType type = AdsType::AdsAdmob;
    engine::Ref<AdvertisementBase> adsBase;
};

template <> struct engine::FieldCodec<AdsRegistryPair> {
    static void Read(const engine::Json& j, AdsRegistryPair& v, engine::BuildContext& ctx);
    static engine::Json Write(const AdsRegistryPair& v, engine::WriteContext& ctx);
};

class AdvertisementController : public engine::Component {
public:
    // Seconds of game time between two interstitial loads (and before the first).
    static constexpr float INTER_LOAD_INTERVAL = 10.0f;

    static inline engine::Ref<AdvertisementController> instance;

    static inline engine::Event<> OnInterstitial_Closed;
    static inline engine::Event<> OnRewarded_Loaded;
    static inline engine::Event<> OnRewarded_Closed;
    static inline engine::Event<> OnRewarded_Rewarded;
    static inline engine::StaticReset statics_{instance, OnInterstitial_Closed, OnRewarded_Loaded, OnRewarded_Closed,
            OnRewarded_Rewarded};

    std::vector<AdsRegistryPair> _adsRegister;
    std::map<AdsType, engine::Ref<AdvertisementBase>> _listAds;
    int idMode = 0;
    AdsType typeMode = AdsType::AdsAdmob;
    bool isLoadingInter = false, isLoadedInter = false;
    engine::Ref<AdvertisementBase> _loadedInter;
    std::vector<AdsType> _listInterFailed;
    bool isLoadingReward = false, isLoadedReward = false;
    engine::Ref<AdvertisementBase> _loadedVideo;
    std::vector<AdsType> _listRewardFailed;
    bool isAsyncInter = false;
    std::map<AdsType, AdsIdConfig> _idConfigAds;
    float timeToLoadAds = 0;
    bool canLoad = false;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowBanner();
    void HideBanner();
    void LoadInter();
    void ShowInter();
    void ShowInterAsync(bool isWait);
    void LoadRewarded();
    void ShowRewarded();
    bool CheckIntersZelvo() const;
    bool CheckRewardedZelvo() const;
    AdvertisementBase* ChoseAdsBanner() const;
    AdvertisementBase* ChoseAdsInter() const;
    AdvertisementBase* ChoseAdsRewarded() const;
    void GenerateAdsID();
    void SetIDAds(const std::map<AdsType, AdsIdConfig>& config, int mode);

    // Results reported by the adapters.
    void Callback_Inter_Load_Successed(AdsType type);
    void Callback_Inter_Load_Failed(AdsType type);
    void Callback_Inter_Closed();
    void Callback_Rewarded_Loaded(AdsType type);
    void Callback_Rewarded_LoadFailed(AdsType type);
    void Callback_Rewarded_Closed();
    void Callback_Rewarded_Rewarded();

    // The facade's internet flag (the device's reachability when there is no facade).
    static bool HasInternet();

private:
    AdvertisementBase* Adapter(AdsType type) const;
    bool duplicate = false;
};
