/*
 * Turns the stored language index into a table name, reads that table into localizedText and
 * serves lookups from it. Start, the first lookup, ReloadLanguageData and ChangeLaguage all end in
 * LoadLocalizedText, which empties the map, fills it, sets isReady and then raises
 * OnLanguageSettingChangeEvent. ChangeLaguage passes its choice through the preference, which the
 * load reads back.
 */
#include "core/LocalizationManager.h"

#include "engine/ContentCache.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Text.h"

namespace Log = engine::Log;
using engine::Prefs;

namespace Localization {

NR_COMPONENT(LocalizationManager) {}

// The order has to match the LanguageSetting values, so index 3 is the entry for Japanese. These
// names are for display; table names come from LanguageSettingName.
const std::array<std::string, LANGUAGE_COUNT> LocalizationManager::languageName = {
    "English", "Bahasa Indonesia", "Português", "日本語", "中文",      "Español", "Русский",
    "한국어",  "Italiano",         "Deutsch",   "Français", "Thai", "Turkish"};

void LocalizationManager::Start() {
    // A lookup made before this first frame has loaded the table already.
    if (!isReady) LoadLocalizedText(LoadLanguageSetting());
}

// LoadLocalizedText sets isReady even when no file could be read, so a failed load is not tried
// again at the next lookup.
void LocalizationManager::EnsureLoaded() {
    if (!isReady) LoadLocalizedText(LoadLanguageSetting());
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) {
    EnsureLoaded();
    auto it = localizedText.find(key);
    if (it != localizedText.end()) return it->second;
    // Once per key: a label asking every frame must not flood the log.
    Log::ErrorOnce("Can not find localized text with key: " + key);
    return missingTextString;
}

std::string LocalizationManager::GetLocalizedValue(LocalizationKey key) {
    return GetLocalizedValue(std::string(KeyName(key)));
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key, const ReplaceValue& replaceValue,
                                                   const ReplaceValue& replaceValue2) {
    return FormatText(GetLocalizedValue(key), replaceValue, replaceValue2);
}

std::string LocalizationManager::GetLocalizedValue(LocalizationKey key, const ReplaceValue& replaceValue,
                                                   const ReplaceValue& replaceValue2) {
    return FormatText(GetLocalizedValue(key), replaceValue, replaceValue2);
}

std::string LocalizationManager::FormatText(std::string_view text, const ReplaceValue& replaceValue,
                                            const ReplaceValue& replaceValue2) {
    // The engine's formatter leaves a stray brace or a missing argument in place instead of
    // failing, so one bad translation cannot break a screen.
    return engine::FormatString(text, {replaceValue.text, replaceValue2.text});
}

void LocalizationManager::ChangeLaguage(LanguageSetting lang) {
    // The int overload casts without a check, so a number outside the enumeration is stopped here,
    // before it reaches the preference.
    if (!LanguageSettingFromIndex(static_cast<int>(lang))) {
        Log::Error("ChangeLaguage: {} is not a language; the language stays", static_cast<int>(lang));
        return;
    }
    // Stored first, since LoadLanguageSetting reads the preference back; the other way round the
    // old language would load again.
    SetLanguage(static_cast<int>(lang));
    LoadLocalizedText(LoadLanguageSetting());
}

void LocalizationManager::ChangeLaguage(int lang) { ChangeLaguage(static_cast<LanguageSetting>(lang)); }

// The subscribers are told even when the language is the same, so enabled labels refill from the
// new table.
void LocalizationManager::ReloadLanguageData() { LoadLocalizedText(LoadLanguageSetting()); }

int LocalizationManager::GetLanguage() const { return Prefs::GetInt(PREF_LANGUAGE, LANGUAGE_NOT_CHOSEN); }

void LocalizationManager::SetLanguage(int index) { Prefs::SetInt(PREF_LANGUAGE, index); }

void LocalizationManager::CheckDeviceSetting() {
    if (GetLanguage() != LANGUAGE_NOT_CHOSEN) return;
    std::string device = engine::Device::SystemLanguage();
    LanguageSetting chosen = LanguageForSystemLanguage(device);
    Log::Info("first run: device language {} -> {}", device, LanguageSettingName(chosen));
    SetLanguage(static_cast<int>(chosen));
}

std::string LocalizationManager::LoadLanguageSetting() {
    CheckDeviceSetting();
    int stored = GetLanguage();
    auto language = LanguageSettingFromIndex(stored);
    if (!language) {
        Log::Error("the stored language {} is not one the game speaks; using English", stored);
        // Used for this load alone: the preference keeps its value, so the error is logged again
        // at the next load.
        language = FALLBACK_LANGUAGE;
    }
    return std::string(LanguageSettingName(*language));
}

// Adds to localizedText without emptying it, so the caller clears the map beforehand. A file whose
// items list is empty still counts as read and brings no fallback.
bool LocalizationManager::ReadTable(const std::string& fileName) {
    auto text = engine::Resources::LoadText(fileName);
    if (!text) {
        Log::Error("the translation file '{}' is missing", fileName);
        return false;
    }
    // Parsed once for the process while the file's text stays the same.
    auto json = engine::ContentCache::Parsed("data/" + fileName, std::move(*text), "data/" + fileName + ".json");
    if (!json) return false; // the parser logged where
    int skipped = 0;
    auto data = LocalizationData::FromJson(*json, skipped);
    if (!data) {
        Log::Error("the translation file '{}' has no \"items\" list", fileName);
        return false;
    }
    if (skipped > 0) Log::Error("the translation file '{}': {} entries without a key or a text were left out", fileName, skipped);
    localizedText.reserve(data->items.size());
    // try_emplace keeps the text already there: for two items with the key "ok", first "Yes" and
    // then "No", the table holds "Yes".
    for (auto& item : data->items) localizedText.try_emplace(std::move(item.key), std::move(item.value));
    return true;
}

void LocalizationManager::LoadLocalizedText(const std::string& jsonFileName) {
    // Needed before ReadTable, whose try_emplace would otherwise keep the old language's text for
    // every key the two tables share.
    localizedText.clear();
    if (jsonFileName.empty()) {
        Log::Error("Can not find file! {}", jsonFileName);
        isReady = true;
        return;
    }
    Log::Info("A:{}", jsonFileName);
    std::string loaded = jsonFileName;
    if (!ReadTable(jsonFileName)) {
        localizedText.clear();
        std::string fallback(LanguageSettingName(FALLBACK_LANGUAGE));
        // When the fallback's own file fails there is nothing else to try: the table stays empty,
        // yet the manager still becomes ready and raises the event.
        if (jsonFileName != fallback) {
            Log::Error("showing the {} texts instead of '{}'", fallback, jsonFileName);
            loaded = fallback;
            if (!ReadTable(fallback)) localizedText.clear();
        }
    }
    // Set before the event, because LocalizedText::ChangeText records LoadedLanguage while
    // handling it.
    loadedLanguage_ = loaded;
    // The shared Chinese, Japanese and Korean characters take the forms of the language shown.
    engine::TextEngine::SetLanguage(loaded);
    // Ready before the subscribers run: their lookups must not load the table again.
    isReady = true;
    if (!OnLanguageSettingChangeEvent.Empty()) OnLanguageSettingChangeEvent.Invoke();
}

} // namespace Localization
