/*
 * Gives the running level one place to reach its interface: it switches scene objects on and off,
 * prices the revive dialog and picks the background music. The hub registers itself in a static
 * reference when created, and callers fetch it from there. The object references may be empty, in
 * which case the call does nothing.
 */
#include "screens/UIGameplay.h"

#include "battle/CameraFollow.h"
#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "screens/Score.h"
#include "state/GAMESTATE.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/ui/Text.h"

NR_COMPONENT(UIGameplay) {
    type.Field("uiObj", &UIGameplay::uiObj)
        .Field("btnPause", &UIGameplay::btnPause)
        .Field("fxWin", &UIGameplay::fxWin)
        .Field("fxLose", &UIGameplay::fxLose)
        .Field("dialogWin", &UIGameplay::dialogWin)
        .Field("dialogLose", &UIGameplay::dialogLose)
        .Field("dialogOutOfTime", &UIGameplay::dialogOutOfTime)
        .Field("dialogEndless", &UIGameplay::dialogEndless)
        .Field("dialogSaveMe", &UIGameplay::dialogSaveMe)
        .Field("dialogSpecialResult", &UIGameplay::dialogSpecialResult)
        .Field("bgDark", &UIGameplay::bgDark)
        .Field("uiQuest", &UIGameplay::uiQuest)
        .Field("txtCrystalRevive", &UIGameplay::txtCrystalRevive)
        .Field("isShowReviveBoss", &UIGameplay::isShowReviveBoss)
        .Field("scoreController", &UIGameplay::scoreController)
        .Field("mCamera", &UIGameplay::mCamera)
        .Method("HideUiObj", &UIGameplay::HideUiObj)
        .Method("ShowUiObj", &UIGameplay::ShowUiObj)
        .Method("HideSaveMe", &UIGameplay::HideSaveMe);
}

void UIGameplay::OnCreate() { instance_ = this; }

void UIGameplay::OnDestroy() {
    // Cleared only if this hub is still the registered one; when a newer hub has taken over,
    // destroying the old one must not unregister it.
    if (instance_.Get() == this) instance_ = nullptr;
}

bool UIGameplay::IsShown(const engine::Ref<engine::SceneObject>& dialog) {
    const engine::SceneObject* go = dialog.Get();
    return go && go->activeSelf();
}

void UIGameplay::Show(const engine::Ref<engine::SceneObject>& dialog) {
    if (engine::SceneObject* go = dialog.Get()) go->SetActive(true);
}

void UIGameplay::HideUiObj() {
    if (engine::SceneObject* go = uiObj.Get()) go->SetActive(false);
    if (engine::SceneObject* go = btnPause.Get()) go->SetActive(false);
}

void UIGameplay::ShowUiObj() {
    if (engine::SceneObject* go = uiObj.Get()) go->SetActive(true);
    if (engine::SceneObject* go = btnPause.Get()) go->SetActive(true);
}

void UIGameplay::ShowSaveMe() {
    engine::SceneObject* dialog = dialogSaveMe.Get();
    if (!dialog) return;
    // The price doubles with each revive already used in the run.
    static const char* const PRICES[] = {"x1", "x2", "x4"};
    // countSave 1, 2 and 3 give "x1", "x2" and "x4". Any other count leaves the label's text as it
    // was, and the dialog still opens.
    int used = GameManager::countSave - 1;
    if (engine::Text* t = txtCrystalRevive.Get(); t && used >= 0 && used < 3) t->SetText(PRICES[used]);
    dialog->SetActive(true);
    ++saveMeShown;
}

void UIGameplay::HideSaveMe() {
    if (engine::SceneObject* go = dialogSaveMe.Get()) go->SetActive(false);
}

void UIGameplay::PlayMusicBackground() {
    SoundManager* sound = SoundManager::Existing();
    GameManager* gm = GameManager::Instance();
    // Boss music returns early and leaves lastTrack_ alone, so the next normal level still avoids
    // the track heard before the boss.
    if (gm && gm->isBossWorld) {
        if (sound) sound->PlayMusic(GAMESTATE::MUSIC_BOSS_WORLD);
        return;
    }
    static const char* const TRACKS[] = {GAMESTATE::MUSIC_GAMEPLAY1, GAMESTATE::MUSIC_GAMEPLAY2,
                                         GAMESTATE::MUSIC_GAMEPLAY3, GAMESTATE::MUSIC_GAMEPLAY4};
    int track = engine::Random::Range(0, 4);
    // Avoids playing the same track twice running: drawing 3 after 3 wraps to 0. The initial -1
    // matches no track, so the first draw stands. lastTrack_ is static and so outlives the hub of
    // a single level.
    if (track == lastTrack_) track = (track + 1) % 4;
    lastTrack_ = track;
    if (sound) sound->PlayMusic(TRACKS[track]);
}
