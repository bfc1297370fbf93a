#pragma once
// Adapter of the video network: rewarded videos (and its interstitial placement) by placement name.
#include "core/AdvertisementBase.h"
#include "core/SimulatedAdNetwork.h"

class ZelvoController : public AdvertisementBase {
public:
    AdsType adsType() const override { return AdsType::AdsZelvo; }
    bool isEnableRewarded() const override { return true; }
    bool isRewardedVideoReady() const override;
    bool isZelvoInterReady() const override;
    void ShowRewarded() override;
    void ShowInter() override;

    void Start() override;

    // The network's listener.
    void OnZelvoAdsReady(const std::string& placement);
    void OnZelvoAdsDidError(const std::string& message);
    void OnZelvoAdsDidStart(const std::string& placement);
    void OnZelvoAdsDidFinish(const std::string& placement, SimShowResult result);

private:
    void ShowPlacement(const char* placement);
};
