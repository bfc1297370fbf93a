#pragma once
// What every screen's buttons and labels share: the click sound and a localized text.
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "state/GAMESTATE.h"

#include <string>

inline void PlayClickSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundUI(GAMESTATE::SOUND_CLICK, false);
}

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
