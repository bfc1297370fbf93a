// A translation file, read the way the game reads a language.
#include "FuzzSetup.h"

#include "core/LocalizationData.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "data/Fuzz.json");
    if (!json) return 0;
    int skipped = 0;
    Localization::LocalizationData::FromJson(*json, skipped);
    return 0;
}
