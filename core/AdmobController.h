#pragma once
// Adapter of the display network: banner, interstitial and rewarded video by unit identifier.
#include "core/AdvertisementBase.h"

class AdmobController : public AdvertisementBase {
public:
    // This adapter's rewarded video is the one in play; its results are ignored otherwise.
    bool isSelectedAds = false;
    bool hasBanner = false;

    AdsType adsType() const override { return AdsType::AdsAdmob; }
    void SetIdAds(const AdsIdConfig& ids) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadInter() override;
    void ShowInter() override;
    void LoadRewarded() override;
    void ShowRewarded() override;
    bool isEnableBanner() const override { return true; }
    bool isEnableInter() const override { return true; }
    bool isEnableRewarded() const override { return true; }

private:
    // A new ad object per load; results of a replaced one are dropped.
    int interGeneration = 0;
    int bannerGeneration = 0;
};
