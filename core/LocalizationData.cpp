/*
 * Turns a translation file's JSON into a list of key and value pairs, tolerating bad items but not
 * a wrong outer shape.
 */
#include "core/LocalizationData.h"

namespace Localization {

std::optional<LocalizationData> LocalizationData::FromJson(const engine::Json& json, int& skipped) {
    skipped = 0;
    if (!json.is_object()) return std::nullopt;
    auto items = json.find("items");
    if (items == json.end() || !items->is_array()) return std::nullopt;
    LocalizationData data;
    data.items.reserve(items->size());
    for (const auto& item : *items) {
        if (!item.is_object()) { ++skipped; continue; }
        auto key = item.find("key");
        auto value = item.find("value");
        // The missing-member tests must come first, as the later ones dereference the iterators.
        // An empty key is rejected, but an empty value is kept.
        if (key == item.end() || value == item.end() || !key->is_string() || !value->is_string() ||
            key->get_ref<const std::string&>().empty()) {
            ++skipped;
            continue;
        }
        data.items.push_back({key->get<std::string>(), value->get<std::string>()});
    }
    return data;
}

} // namespace Localization
