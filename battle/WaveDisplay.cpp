/*
 * Shows the wave banner and the loading text, switching scene objects on and off through
 * references that may be empty; an empty one skips its step. The round title is set once in Start,
 * while ShowWave rewrites the wave number and leaves the hiding to a timed routine. ShowLoading
 * takes the banner down, and HideLoading does not bring it back: the next ShowWave does.
 */
#include "battle/WaveDisplay.h"

#include "core/LocalizationManager.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/Text.h"

using namespace engine;

NR_COMPONENT(WaveDisplay) {
    type.Field("roundText", &WaveDisplay::roundText)
        .Field("waveText", &WaveDisplay::waveText)
        .Field("titleWave", &WaveDisplay::titleWave)
        .Field("loadStatusText", &WaveDisplay::loadStatusText)
        .Method("ShowLoading", &WaveDisplay::ShowLoading)
        .Method("HideLoading", &WaveDisplay::HideLoading);
}

void WaveDisplay::OnCreate() {
    // One banner per scene: a newer one replaces the older.
    if (WaveDisplay* old = mInstance.Get(); old && old != this) engine::Destroy(old->object());
    mInstance = this;
}

void WaveDisplay::OnDestroy() {
    // A replaced banner may be destroyed after the newer one has registered; without this check it
    // would clear the newer one's entry.
    if (mInstance.Get() == this) mInstance = nullptr;
}

void WaveDisplay::Start() {
    if (Text* t = roundText.Get())
        t->SetText(Localization::LocalizationManager::Instance()->GetLocalizedValue(Localization::LocalizationKey::title_round));
}

std::string WaveDisplay::WaveLabel(bool endless, int waveIndex, int waveLength) {
    std::string label = std::to_string(waveIndex + 1);
    return endless ? label : label + "/" + std::to_string(waveLength);
}

void WaveDisplay::ShowWave(bool endless, int waveIndex, int waveLength) {
    // Counts calls, even when the text or title reference is empty.
    ++bannersShown;
    if (Text* t = waveText.Get()) t->SetText(WaveLabel(endless, waveIndex, waveLength));
    if (SceneObject* title = titleWave.Get()) title->SetActive(true);
    StartRoutine(IDelayHide(SHOW_SECONDS));
}

Routine WaveDisplay::IDelayHide(float delay) {
    co_await Wait(delay);
    // Looked up again after the wait, because the title may have gone in the meantime.
    if (SceneObject* title = titleWave.Get()) title->SetActive(false);
}

void WaveDisplay::ShowLoading() {
    if (Text* t = loadStatusText.Get()) {
        t->SetText(Localization::LocalizationManager::Instance()->GetLocalizedValue("title_loading"));
        t->object()->SetActive(true);
    }
    if (SceneObject* title = titleWave.Get()) title->SetActive(false);
}

void WaveDisplay::HideLoading() {
    if (Text* t = loadStatusText.Get()) t->object()->SetActive(false);
}
