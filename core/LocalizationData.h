#pragma once
// A translation file: {"items": [{"key": "...", "value": "..."}, ...]}. A value may hold the
// placeholders {0} and {1}.
#include "engine/FieldCodec.h"

#include <optional>
#include <string>
#include <vector>

namespace Localization {

struct LocalizationItem {
    std::string key;
    std::string value;
};

struct LocalizationData {
    std::vector<LocalizationItem> items;

    // Reads the file's JSON. Nothing when it is not an object with an "items" array; an item
    // without a text key and a text value is left out and counted in skipped.
    static std::optional<LocalizationData> FromJson(const engine::Json& json, int& skipped);
};

} // namespace Localization
