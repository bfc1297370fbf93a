#pragma once
// The languages the game speaks. A member's name is also the name of its translation file.
#include "engine/FieldCodec.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Localization {

enum class LanguageSetting : int {
    English = 0,
    Indonesian = 1,
    Portuguese = 2,
    Japanese = 3,
    Chinese = 4,
    Spanish = 5,
    Russian = 6,
    Korean = 7,
    Italian = 8,
    German = 9,
    French = 10,
    Thai = 11,
    Turkish = 12,
};

inline constexpr int LANGUAGE_COUNT = 13;

// "English", "Japanese"...; empty for a value outside the enumeration.
std::string_view LanguageSettingName(LanguageSetting language);
std::optional<LanguageSetting> LanguageSettingFromIndex(int index);
std::optional<LanguageSetting> LanguageSettingFromName(std::string_view name);
const std::vector<std::string>& AllLanguageSettingNames();

// The language the game starts in for a device whose system language has this name (the names
// engine::Device::SystemLanguage gives, "Chinese", "Dutch", "Unknown"...). Only plain Chinese
// maps to Chinese: simplified and traditional Chinese, when a device names them apart, start in
// English like every language the game does not speak.
LanguageSetting LanguageForSystemLanguage(std::string_view systemLanguage);

} // namespace Localization

template <> struct engine::EnumNames<Localization::LanguageSetting> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() { return Localization::AllLanguageSettingNames(); }
};
