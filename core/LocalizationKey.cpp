/*
 * Maps text keys to their names and back, using a name list generated from the same macro as the
 * enumeration, so position and value agree.
 */
#include "core/LocalizationKey.h"

#include <unordered_map>

namespace Localization {

const std::vector<std::string>& AllKeyNames() {
    static const std::vector<std::string> names = {
#define NR_LOCALIZATION_KEY_NAME(name) #name,
        NR_LOCALIZATION_KEYS(NR_LOCALIZATION_KEY_NAME)
#undef NR_LOCALIZATION_KEY_NAME
    };
    return names;
}

std::string_view KeyName(LocalizationKey key) {
    const auto& names = AllKeyNames();
    int index = static_cast<int>(key);
    // Any int can be cast to the enumeration, so both ends are checked before indexing.
    if (index < 0 || index >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(index)];
}

std::optional<LocalizationKey> KeyFromName(std::string_view name) {
    // Built once, on the first call. The map's views point into the strings of the static name
    // list, which must therefore never change.
    static const std::unordered_map<std::string_view, LocalizationKey> byName = [] {
        std::unordered_map<std::string_view, LocalizationKey> map;
        const auto& names = AllKeyNames();
        for (size_t i = 0; i < names.size(); ++i) map.emplace(names[i], static_cast<LocalizationKey>(i));
        return map;
    }();
    auto it = byName.find(name);
    if (it == byName.end()) return std::nullopt;
    return it->second;
}

} // namespace Localization
