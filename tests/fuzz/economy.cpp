// The economy's outside data: the local store's catalogue, the offer feeds (awards, best-sale
// campaigns, live-ops offers), the gift codes and an award's sets, each read from the same input.
#include "FuzzSetup.h"

#include "core/StoreCatalogue.h"
#include "economy/GiftCodes.h"
#include "economy/HandleAward.h"
#include "economy/OfferFeeds.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    std::string text = fuzz::Text(data, size);
    StoreCatalogue::Parse(text, "data/StoreCatalogue.json");
    OfferFeeds::ParseAwards(text, "AwardFeed.json");
    OfferFeeds::ParseBestSale(text, "BestSaleFeed.json");
    OfferFeeds::ParseLiveOps(text, "LiveOpsFeed.json");
    GiftCodes::Parse(text, "data/GiftCodes.json");
    HandleAward::ParseSet1(text);
    HandleAward::ParseData(text, HandleAward::SET2_ROWS, "award set 2");
    return 0;
}
