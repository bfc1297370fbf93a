/*
 * Holds back the managers that read texts until the localization service is ready, then switches
 * them on. The first loader claims the instance in OnCreate, and its Start runs the waiting
 * routine that ends by raising isCompleted, the flag StartupLoading::DirectStart polls.
 */
#include "core/StartupLanguageLoader.h"

#include "core/LocalizationManager.h"
#include "core/StartupLoading.h"

#include "state/GameContext.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Localization {

NR_COMPONENT(StartupLanguageLoader) {
    type.Field("achivermentManager", &StartupLanguageLoader::achivermentManager)
        .Field("itemManager", &StartupLanguageLoader::itemManager)
        .Field("dailyQuestManager", &StartupLanguageLoader::dailyQuestManager);
}

namespace {
void SwitchOn(engine::SceneObject* go) {
    if (go && !go->activeSelf()) go->SetActive(true);
}
} // namespace

void StartupLanguageLoader::OnCreate() {
    if (!instance) instance = this;
    else if (instance.Get() != this) engine::Destroy(object());
    engine::Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void StartupLanguageLoader::Start() {
    if (instance.Get() != this) return; // the copy on its way out
    StartRoutine(WaitForTexts());
}

engine::Routine StartupLanguageLoader::WaitForTexts() {
    while (!LocalizationManager::Instance()->isReady) co_await engine::NextFrame();
    GameContext::Instance()->isTutorial = StartupLoading::TutorialPending();
    SwitchOnManagers();
    // Raised last, so that whoever waits on it finds the tutorial flag set and the managers
    // already switched on.
    isCompleted = true;
}

void StartupLanguageLoader::SwitchOnManagers() {
    SwitchOn(achivermentManager.Get());
    // This reference is to the component, so both its own enabled flag and its object's active
    // state need switching on.
    if (ItemManager* store = itemManager.Get()) {
        if (!store->enabled()) store->SetEnabled(true);
        SwitchOn(store->object());
    }
    SwitchOn(dailyQuestManager.Get());
}

} // namespace Localization
