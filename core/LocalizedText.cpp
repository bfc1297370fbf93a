/*
 * Keeps one label in step with the manager's table. The first fill waits in a routine until the
 * table is ready; later fills come from the language event while the label is enabled, or from
 * OnEnable when the recorded language differs from the loaded one. All of them go through
 * ChangeText.
 */
#include "core/LocalizedText.h"

#include "core/LocalizationManager.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"

namespace Localization {

NR_COMPONENT(LocalizedText) {
    type.Field("key", &LocalizedText::key)
        .Field("replaceValue", &LocalizedText::replaceValue)
        .Field("replaceValue2", &LocalizedText::replaceValue2)
        .Method("OnLanguageChange", &LocalizedText::OnLanguageChange);
}

void LocalizedText::OnEnable() {
    LocalizationManager* manager = LocalizationManager::Instance();
    manager->OnLanguageSettingChangeEvent.Add([this] { OnLanguageChange(); }, this);
    // Skipped before the first fill, which FillWhenReady does.
    if (filled_ && manager->GetIsReady() && shownLanguage_ != manager->LoadedLanguage()) OnLanguageChange();
}

void LocalizedText::OnDisable() {
    if (LocalizationManager* manager = LocalizationManager::Existing())
        manager->OnLanguageSettingChangeEvent.RemoveOwner(this);
}

void LocalizedText::Start() { StartRoutine(FillWhenReady()); }

void LocalizedText::TakeLabels() {
    text = GetComponent<engine::Text>();
    textMesh = GetComponent<engine::WorldText>();
    labelsTaken_ = true;
}

engine::Routine LocalizedText::FillWhenReady() {
    TakeLabels();
    while (!LocalizationManager::Instance()->GetIsReady()) co_await engine::NextFrame();
    ChangeText(key, replaceValue, replaceValue2);
}

void LocalizedText::OnLanguageChange() { ChangeText(key, replaceValue, replaceValue2); }

// The arguments are not stored: a later language change fills the label from key, replaceValue and
// replaceValue2 again.
void LocalizedText::ChangeText(const std::string& k, const std::string& r1, const std::string& r2) {
    // A change of language before this label's first frame still reaches it.
    if (!labelsTaken_) TakeLabels();
    LocalizationManager* manager = LocalizationManager::Instance();
    std::string s = manager->GetLocalizedValue(k, r1, r2);
    // Recorded after the lookup, which may itself load the table and so change LoadedLanguage, and
    // before the return below, so an empty text counts as filled.
    filled_ = true;
    shownLanguage_ = manager->LoadedLanguage();
    if (s.empty()) return;
    if (engine::Text* t = text.Get()) t->text = s;
    if (engine::WorldText* mesh = textMesh.Get()) mesh->text = s;
}

} // namespace Localization
