#pragma once
// The feeds that would come from the game's online service: best-sale campaigns, live-ops offers
// and server awards. Here they are local JSON files (resources/data, or the folder the setting
// "offerFeeds" names), empty as shipped, read through a checked loader: a damaged entry is left out
// with a logged error, never half taken.
#include "hangar/Rentmanager.h"
#include "state/SharedRecords.h"

#include "engine/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace OfferFeeds {

inline constexpr const char* AWARDS = "AwardFeed";
inline constexpr const char* BEST_SALE = "BestSaleFeed";
inline constexpr const char* LIVE_OPS = "LiveOpsFeed";

struct BestSaleCampaign {
    DataBestSale data;
    // When it starts, UTC.
    engine::DateTime start;
};

struct AwardEntry {
    // Each award is given once per save.
    std::string id;
    Award award;
};

// The feed's text, from the setting's folder when one is named, else the shipped file.
std::optional<std::string> Read(const std::string& feed);

std::vector<BestSaleCampaign> ParseBestSale(const std::string& text, const std::string& file);
std::vector<LiveOps> ParseLiveOps(const std::string& text, const std::string& file);
std::vector<AwardEntry> ParseAwards(const std::string& text, const std::string& file);

// The campaign running now on the trusted clock goes into the global state (none: no campaign).
void ApplyBestSale();
// The live-ops offers go to the rental keeper, which takes the first the player qualifies for.
void OfferLiveOps();
// The first award of the feed this save has not had yet.
std::optional<AwardEntry> NextAward();
// Marks an award as had (in the same step as its grant).
void MarkAwardGiven(const std::string& id);

} // namespace OfferFeeds
