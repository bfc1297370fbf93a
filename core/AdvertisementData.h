#pragma once
// The ad settings asset "AdsData" (resources/data/AdsData.json): the networks' unit identifiers
// and one show rule per ad position. Loaded on first use and kept.
#include "core/AdsTypes.h"

#include <string>
#include <vector>

struct AdvertisementDataInfo {
    AdsType adsType = AdsType::AdsAdmob;
    int piority = 0;
    std::string androidBannerID, androidIntersID, androidRewardID;
    std::string iosBannerID, iosIntersID, iosRewardID;
};

struct ShowAdvertisementDataInfo {
    AdsNameSpace position = AdsNameSpace::None;
    bool isActive = false;
    ShowAdsType type = ShowAdsType::Count;
    float time = 0;   // seconds between shown ads (time rules)
    float count = 0;  // requests skipped before one shows (count rules)
    float reward = 0;
};

class AdvertisementData {
public:
    static constexpr const char* RESOURCE = "AdsData";

    std::vector<AdvertisementDataInfo> adsDataInfo;
    std::vector<ShowAdvertisementDataInfo> showAdsDataInfo;

    // The loaded asset; an empty one (no rules: no ads) when it is missing or broken.
    static AdvertisementData& Instance();
    // Reads an asset from JSON; problems are logged and the readable part kept.
    static AdvertisementData FromJson(const engine::Json& json);
    // Replaces the kept asset (tests); Reload() reads the resource again.
    static void Set(AdvertisementData data);
    static void Reload();

    // The first entry of that network, or null.
    const AdvertisementDataInfo* FindNetwork(AdsType type) const;
    // The first rule of that position, or null.
    const ShowAdvertisementDataInfo* FindRule(AdsNameSpace position) const;
};
