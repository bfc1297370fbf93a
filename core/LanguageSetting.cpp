/*
 * Converts languages between enumeration value, index and name, and picks a starting language from
 * a device's system language. One static name list serves the conversions, with a name's position
 * equal to its enumeration value.
 */
#include "core/LanguageSetting.h"

namespace Localization {

const std::vector<std::string>& AllLanguageSettingNames() {
    // The order must match LanguageSetting, and the length LANGUAGE_COUNT: Japanese is 3 in the
    // enumeration and sits at position 3 here. A language added in one place must be added in all
    // three.
    static const std::vector<std::string> names = {"English", "Indonesian", "Portuguese", "Japanese", "Chinese",
                                                   "Spanish", "Russian",    "Korean",     "Italian",  "German",
                                                   "French",  "Thai",       "Turkish"};
    return names;
}

std::string_view LanguageSettingName(LanguageSetting language) {
    // The range check comes before the list is indexed, since a cast can yield a value such as 13
    // that has no name.
    auto index = LanguageSettingFromIndex(static_cast<int>(language));
    if (!index) return {};
    return AllLanguageSettingNames()[static_cast<size_t>(language)];
}

std::optional<LanguageSetting> LanguageSettingFromIndex(int index) {
    if (index < 0 || index >= LANGUAGE_COUNT) return std::nullopt;
    return static_cast<LanguageSetting>(index);
}

// The match is exact and case-sensitive: "german" gives nothing.
std::optional<LanguageSetting> LanguageSettingFromName(std::string_view name) {
    const auto& names = AllLanguageSettingNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<LanguageSetting>(i);
    return std::nullopt;
}

LanguageSetting LanguageForSystemLanguage(std::string_view systemLanguage) {
    static constexpr std::pair<std::string_view, LanguageSetting> TABLE[] = {
        {"Chinese", LanguageSetting::Chinese},       {"French", LanguageSetting::French},
        {"German", LanguageSetting::German},         {"Indonesian", LanguageSetting::Indonesian},
        {"Italian", LanguageSetting::Italian},       {"Japanese", LanguageSetting::Japanese},
        {"Korean", LanguageSetting::Korean},         {"Portuguese", LanguageSetting::Portuguese},
        {"Russian", LanguageSetting::Russian},       {"Spanish", LanguageSetting::Spanish},
        {"Thai", LanguageSetting::Thai},             {"Turkish", LanguageSetting::Turkish},
    };
    for (const auto& [name, language] : TABLE)
        if (name == systemLanguage) return language;
    // "English" has no row in the table and arrives here as well.
    return LanguageSetting::English;
}

} // namespace Localization
