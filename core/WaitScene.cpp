/*
 * Switches scenes behind a loading overlay and keeps the one shared switcher in _instance.
 * LoadScene sets the play mode, shows the overlay and starts an asynchronous load; Update then
 * polls that load and hides the overlay once it is done, unless ShowLoading has forced it on. A
 * loaded loading scene without a LoadingController is given up for the home screen. The purchase
 * overlay runs apart from this, on a routine that hides it after a set time.
 */
#include "core/WaitScene.h"

#include "core/LoadingController.h"

#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/World.h"

#include <filesystem>

using namespace engine;

NR_COMPONENT(WaitScene) {
    type.Field("contentLoading", &WaitScene::contentLoading)
        .Field("objLoadInapp", &WaitScene::objLoadInapp)
        .Field("isForceShowLoading", &WaitScene::isForceShowLoading)
        .Method("LoadScene", &WaitScene::LoadScene)
        .Method("ShowLoading", &WaitScene::ShowLoading)
        .Method("HideLoading", &WaitScene::HideLoading)
        .Method("ShowProcessInapp", &WaitScene::ShowProcessInapp)
        .Method("HideProcessInapp", &WaitScene::HideProcessInapp);
}

WaitScene* WaitScene::Instance() {
    // The cached switcher counts only while its object is active and not about to be destroyed;
    // otherwise a search, the template and finally a bare component are tried in that order.
    WaitScene* current = _instance.Get();
    if (current && !current->object()->IsDestroyPending() && current->object()->activeInHierarchy()) return current;
    current = singleton_detail::FindFirst<WaitScene>();
    if (!current) {
        // With an error_code a failed lookup reads as false instead of throwing.
        std::error_code ec;
        bool hasTemplate = std::filesystem::exists(
            std::filesystem::path(Resources::DataDir()) / "templates" / (std::string(TEMPLATE) + ".json"), ec);
        if (SceneObject* go = hasTemplate ? InstantiateTemplate(TEMPLATE) : nullptr) current = go->GetComponent<WaitScene>();
        if (!current) {
            Log::WarnOnce("the scene switcher template is missing; switching scenes without a loading overlay");
            current = singleton_detail::CreateOn<WaitScene>("(singleton)WaitScene", false);
        }
    }
    _instance = current;
    return current;
}

void WaitScene::OnCreate() {
    // A second switcher (the start-up scene entered again) removes itself.
    ClaimPersistentInstance(this, _instance);
}

// Whole names are compared, so LoadingEndLessMulti gives Tournament and not the Endless of
// LoadingEndLess.
std::optional<GamePlayMode> WaitScene::PlayModeForScene(const std::string& nameScene) {
    if (nameScene == "LoadingEndLess") return GamePlayMode::Endless;
    if (nameScene == "MultiPlayerGame" || nameScene == "4PlayerGame") return GamePlayMode::PVP;
    if (nameScene == "LoadingEvent") return GamePlayMode::Event;
    if (nameScene == "Loading") return GamePlayMode::Campaign;
    if (nameScene == "LoadingGameTournament" || nameScene == "LoadingEndLessMulti") return GamePlayMode::Tournament;
    if (nameScene == "LoadingBoss") return GamePlayMode::BossCampaign;
    return std::nullopt;
}

void WaitScene::SetShown(SceneObject* overlay, bool shown) {
    if (overlay) overlay->SetActive(shown);
}

void WaitScene::LoadScene(const std::string& nameScene) {
    if (auto mode = PlayModeForScene(nameScene)) ItemManager::PlayMode = *mode;
    SetShown(contentLoading.Get(), true);
    nameSceneNext = nameScene;
    checkLoadingScene_ = nameScene.starts_with("Loading");
    checkLoad = SceneLoader::Instance().LoadAsync(nameScene);
}

void WaitScene::LeaveBrokenLoading(const std::string& why) {
    // Asked once per load, so a home screen that cannot load either is logged, never retried.
    Log::Error("{}; going back to the home screen", why);
    LoadScene(HOME_SCENE);
}

void WaitScene::Update() {
    if (!checkLoad || !checkLoad->isDone()) return;
    if (checkLoadingScene_) {
        // Cleared first, because LeaveBrokenLoading calls LoadScene, which sets it anew for the
        // next load.
        checkLoadingScene_ = false;
        // The loading scene's controller loads the play scene; without an active one nothing ever would.
        if (!checkLoad->failed() && !World::Instance().FindComponent<LoadingController>())
            LeaveBrokenLoading("the loading scene '" + nameSceneNext + "' has no loading controller");
    }
    // Tested after the controller check, so a broken loading scene is noticed even while the
    // overlay is forced on.
    if (isForceShowLoading) return;
    SetShown(contentLoading.Get(), false);
}

void WaitScene::ShowLoading() {
    // Without the flag the next Update after a finished load would hide the overlay again, as
    // checkLoad stays set.
    isForceShowLoading = true;
    SetShown(contentLoading.Get(), true);
}

void WaitScene::HideLoading() {
    isForceShowLoading = false;
    SetShown(contentLoading.Get(), false);
}

Routine WaitScene::ProcessInapp() {
    SetShown(objLoadInapp.Get(), true);
    co_await Wait(waitHideProgress);
    SetShown(objLoadInapp.Get(), false);
}

void WaitScene::ShowProcessInapp() { StartRoutine(ProcessInapp()); }

void WaitScene::HideProcessInapp() {
    // The pending timer must go too: an overlay shown at 0 s, hidden at 5 and shown again at 20
    // would otherwise vanish at 30 instead of 50.
    StopAllRoutines();
    SetShown(objLoadInapp.Get(), false);
}
