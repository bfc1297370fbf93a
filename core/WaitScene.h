#pragma once
// The one scene switcher: sets the play mode from the name of the scene asked for, covers the
// screen with its loading overlay and loads the scene in place of the current one. Kept across
// scenes with its overlays (the template "WaitScene"), which must outlive the scenes they cover.
#include "core/Singleton.h"

#include "state/PlayModes.h"

#include "engine/Routine.h"
#include "engine/SceneLoader.h"

#include <memory>
#include <optional>
#include <string>

class WaitScene : public Singleton<WaitScene> {
public:
    static constexpr const char* TEMPLATE = "WaitScene";
    // The purchase overlay gives up after this long (game time).
    static constexpr float PROCESS_INAPP_SECONDS = 30;
    // Where a loading scene that cannot lead on sends the player.
    static constexpr const char* HOME_SCENE = "Home";

    std::shared_ptr<engine::SceneLoad> checkLoad;
    std::string nameSceneNext;
    engine::Ref<engine::SceneObject> contentLoading;
    engine::Ref<engine::SceneObject> objLoadInapp;
    float waitHideProgress = PROCESS_INAPP_SECONDS;
    // While set the loading overlay stays on whatever the scene load does.
    bool isForceShowLoading = false;

    // The switcher: the running one, else one found in the scene, else a new one from its template.
    static WaitScene* Instance();

    // The play mode a scene name sets; none for names that leave it as it is (matched exactly).
    static std::optional<GamePlayMode> PlayModeForScene(const std::string& nameScene);

    void LoadScene(const std::string& nameScene);
    // A loading scene that cannot load its play scene (why says what broke) gives up: the error
    // is logged and the player goes back to the home screen rather than wait for ever.
    void LeaveBrokenLoading(const std::string& why);
    void ShowLoading();
    void HideLoading();
    void ShowProcessInapp();
    void HideProcessInapp();

    void OnCreate() override;
    void Update() override;

private:
    engine::Routine ProcessInapp();
    static void SetShown(engine::SceneObject* overlay, bool shown);
    // A loading scene was asked for and is not yet seen to lead on.
    bool checkLoadingScene_ = false;
};
