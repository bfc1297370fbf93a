/*
 * Starts the game by loading the first scene in the background, or by calling directStart once the
 * language loader has finished. Start picks one of the two paths; Update then shows progress for
 * the scene load only, since the direct path leaves checkLoad null.
 */
#include "core/StartupLoading.h"

#include "core/LoadingController.h"
#include "core/StartupLanguageLoader.h"

#include "state/GameContext.h"

#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

NR_COMPONENT(StartupLoading) {
    type.Field("loadSceneProgress", &StartupLoading::loadSceneProgress)
        .Field("loadingText", &StartupLoading::loadingText)
        .Field("noInternetPopup", &StartupLoading::noInternetPopup)
        .Method("OnRetry", &StartupLoading::OnRetry);
}

bool StartupLoading::TutorialPending() { return engine::Prefs::GetInt("firstTutorialPass", 0) == 0; }

void StartupLoading::OnCreate() { instance = this; }

void StartupLoading::Start() {
    GameContext::Instance()->isTutorial = TutorialPending();
    if (directStart) {
        StartRoutine(DirectStart());
        return;
    }
    checkLoad = engine::SceneLoader::Instance().LoadAsync(FirstScene());
}

engine::Routine StartupLoading::DirectStart() {
    using Loader = Localization::StartupLanguageLoader;
    while (Loader::instance.Get() && !Loader::instance.Get()->isCompleted) co_await engine::NextFrame();
    auto start = directStart;
    // Cleared before the call because it is static: a later start-up then loads a scene as usual.
    directStart = nullptr;
    start();
}

void StartupLoading::Update() {
    if (!checkLoad) return;
    // The bar is full once the load is done, whatever progress() says; the text keeps using
    // progress().
    float fill = checkLoad->isDone() ? 1.0f : checkLoad->progress();
    currentPercent = fill;
    OnChangeProgress(fill, LoadingController::ProgressText(checkLoad->progress()));
}

void StartupLoading::OnRetry() {
    if (noInternetPopup) noInternetPopup->SetActive(false);
}

void StartupLoading::OnChangeProgress(float percent, const std::string& status) {
    if (loadingText) loadingText->SetText(status);
    if (loadSceneProgress) loadSceneProgress->SetFillAmount(percent);
}
