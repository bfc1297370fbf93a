// The ad settings (resources/data/AdsData.json).
#include "FuzzSetup.h"

#include "core/AdvertisementData.h"

// Input that does not parse as JSON ends here; FromJson gets only parsed JSON, and its result is
// dropped.
NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "data/AdsData.json");
    if (!json) return 0;
    AdvertisementData::FromJson(*json);
    return 0;
}
