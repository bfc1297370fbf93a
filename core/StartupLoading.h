#pragma once
// The start-up scene's loader: loads the first screen at once ("Level" while the tutorial is not
// passed, since the tutorial is played as a level; else "Home") and shows "LOADING: " with the
// progress on a bar.
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/StaticReset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

class StartupLoading : public engine::Component {
public:
    static inline engine::Ref<StartupLoading> instance;

    std::shared_ptr<engine::SceneLoad> checkLoad;
    engine::Ref<engine::Image> loadSceneProgress;
    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::SceneObject> noInternetPopup;
    float currentPercent = 0;
    // A start that skips the first screen (a level asked for on the command line): when set, the
    // start-up wakes the player state as usual and then calls it instead of loading a screen.
    static inline void (*directStart)() = nullptr;
    static inline engine::StaticReset statics_{instance, directStart};

    // Whether the tutorial is still to be played ("firstTutorialPass" 0 or absent).
    static bool TutorialPending();
    // The first screen after start-up.
    static std::string FirstScene() { return TutorialPending() ? "Level" : "Home"; }

    void OnRetry();
    void OnChangeProgress(float percent, const std::string& status);

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DirectStart();
};
