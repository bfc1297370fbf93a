#pragma once
// The text service: picks the language (the stored choice, else the device's, else English),
// loads that language's translation file, answers lookups by key with up to two values put in,
// and tells the labels when the language changes.
#include "core/LanguageSetting.h"
#include "core/LocalizationData.h"
#include "core/LocalizationKey.h"
#include "core/Singleton.h"

#include "engine/Event.h"
#include "engine/Format.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Localization {

using OnLanguageChangeDelegate = engine::Event<>;

// A value put into a text: its text form as a player reads it (numbers in the invariant form,
// null as nothing).
struct ReplaceValue {
    std::string text;

    ReplaceValue() = default;
    ReplaceValue(std::nullptr_t) {}
    ReplaceValue(const char* s) : text(s ? s : "") {}
    ReplaceValue(std::string s) : text(std::move(s)) {}
    ReplaceValue(std::string_view s) : text(s) {}
    ReplaceValue(bool b) : text(b ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    ReplaceValue(T v) : text(engine::FormatGeneral(v)) {}
    ReplaceValue(float v) : text(engine::FormatGeneral(v)) {}
    ReplaceValue(double v) : text(engine::FormatGeneral(v)) {}
};

class LocalizationManager : public TSingleton<LocalizationManager> {
public:
    static constexpr const char* PREF_LANGUAGE = "Language";
    // "Language" before the player or the device chose one.
    static constexpr int LANGUAGE_NOT_CHOSEN = -1;
    // The table loaded when a language's own file cannot be read.
    static constexpr LanguageSetting FALLBACK_LANGUAGE = LanguageSetting::English;

    // Names shown in the language chooser, by LanguageSetting value.
    static const std::array<std::string, LANGUAGE_COUNT> languageName;

    OnLanguageChangeDelegate OnLanguageSettingChangeEvent;
    // Key to text of the loaded language.
    std::unordered_map<std::string, std::string> localizedText;
    bool isReady = false;
    std::string missingTextString = "Localized text not found";

    // The key's text, or missingTextString (and an error in the log) when the table has none.
    std::string GetLocalizedValue(const std::string& key);
    std::string GetLocalizedValue(LocalizationKey key);
    // The same text with the two values put in for {0} and {1}. A brace the text does not close,
    // or a placeholder beyond {1}, stays as written.
    std::string GetLocalizedValue(const std::string& key, const ReplaceValue& replaceValue,
                                  const ReplaceValue& replaceValue2 = nullptr);
    std::string GetLocalizedValue(LocalizationKey key, const ReplaceValue& replaceValue,
                                  const ReplaceValue& replaceValue2 = nullptr);
    // The same for a text already looked up.
    static std::string FormatText(std::string_view text, const ReplaceValue& replaceValue,
                                  const ReplaceValue& replaceValue2);

    // Stores the language and loads its table; the labels follow. A value outside the
    // enumeration is refused (logged) and changes nothing.
    void ChangeLaguage(LanguageSetting lang);
    void ChangeLaguage(int lang);
    // Loads the stored language's table again.
    void ReloadLanguageData();

    // The stored "Language", LANGUAGE_NOT_CHOSEN when absent.
    int GetLanguage() const;
    void SetLanguage(int index);
    // On a first run, stores the language matching the device's; a stored choice stays.
    void CheckDeviceSetting();
    // CheckDeviceSetting, then the name of the stored language's table ("Japanese" for 3). A
    // stored value outside the enumeration reads as English.
    std::string LoadLanguageSetting();
    // Replaces the table with the file of that name (falling back to English when it cannot be
    // read) and tells the subscribers.
    void LoadLocalizedText(const std::string& jsonFileName);
    bool GetIsReady() const { return isReady; }
    // The language whose table is loaded (the fallback's name when that was used); empty before.
    const std::string& LoadedLanguage() const { return loadedLanguage_; }

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    // Reads one translation file into localizedText (first occurrence of a key wins).
    bool ReadTable(const std::string& fileName);
    // Lookups before the manager's first frame load the stored language at once.
    void EnsureLoaded();

    std::string loadedLanguage_;
};

} // namespace Localization

// The loaded language's text of the key (the key itself when there is no localization at all).
inline std::string Localized(const std::string& key) {
    Localization::LocalizationManager* loc = Localization::LocalizationManager::Instance();
    return loc ? loc->GetLocalizedValue(key) : key;
}

// The same with values put in for {0} and {1}.
inline std::string Localized(const std::string& key, const Localization::ReplaceValue& value,
                             const Localization::ReplaceValue& value2 = nullptr) {
    Localization::LocalizationManager* loc = Localization::LocalizationManager::Instance();
    return loc ? loc->GetLocalizedValue(key, value, value2) : key;
}
