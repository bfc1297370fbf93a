/*
 * Gives the mediation one interface to every network: it picks an adapter by the isEnable answers,
 * starts loads and shows, and reads the ready state from the shared flags.
 */
#pragma once
// Base of the ad network adapters the mediation (AdvertisementController) chooses between.
#include "core/AdsTypes.h"

#include "engine/Component.h"

#include <map>
#include <string>

using AdsIdConfig = std::map<AdsIDType, std::string>;

class AdvertisementBase : public engine::Component {
public:
    bool isLoadedBanner = false;
    bool isReLoadInter = false, isLoadingInter = false, isLoadedInter = false;
    bool isReLoadRewarded = false, isLoadingRewarded = false, isLoadedRewarded = false;
    std::string idBanner, idInter, idRewarded;

    virtual AdsType adsType() const = 0;

    // The defaults do nothing and report no support, so an adapter overrides just the formats it
    // has. An isEnable method should return true only together with working load and show methods.
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void LoadInter() {}
    virtual void ShowInter() {}
    virtual void LoadRewarded() {}
    virtual void ShowRewarded() {}
    virtual bool isEnableBanner() const { return false; }
    virtual bool isEnableInter() const { return false; }
    virtual bool isEnableRewarded() const { return false; }
    virtual void SetIdAds(const AdsIdConfig& ids) { (void)ids; }
    virtual bool isRewardedVideoReady() const { return isLoadedRewarded; }
    virtual bool isZelvoInterReady() const { return isLoadedInter; }

    bool WantsUpdate() const override { return false; }
};
