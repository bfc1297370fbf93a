/*
 * Starts an asynchronous load of the scene chosen by the component's switches, then reports it on
 * a fill image and a text at each update. Start creates the load that Update follows; while there
 * is none, Update does nothing. A failed load is handed to WaitScene.
 */
#include "core/LoadingController.h"

#include "core/WaitScene.h"

#include "state/GAMESTATE.h"

#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/Registry.h"

#include <fmt/format.h>

NR_COMPONENT(LoadingController) {
    type.Field("loadingText", &LoadingController::loadingText)
        .Field("endless", &LoadingController::endless)
        .Field("boss", &LoadingController::boss)
        .Field("multi", &LoadingController::multi)
        .Field("fourPlayer", &LoadingController::fourPlayer)
        .Field("tournament", &LoadingController::tournament)
        .Field("isEvent", &LoadingController::isEvent)
        .Field("isArena", &LoadingController::isArena)
        .Field("isClan", &LoadingController::isClan);
}

// The order of the tests is the priority: with both endless and boss set, EndLess is chosen. With
// no switch set the result is Level.
LoadingController::Choice LoadingController::ChosenScene() const {
    if (endless) return {"EndLess", false};
    if (boss) return {"BossCampaign", false};
    if (multi) return {"MultiPlayerGame", true};
    if (fourPlayer) return {"4PlayerGame", true};
    if (tournament) return {"GameTournament", false};
    if (isEvent) return {"LevelEvent", false};
    if (isArena) return {"ArenaHome", true};
    if (isClan) return {"ClanHome", false};
    return {"Level", false};
}

std::string LoadingController::ProgressText(float progress) {
    // Read at six significant digits, so the float noise of a progress (0.3 x 100 = 30.000002, a
    // last step of 0.8999999) shows as the 30 and 90 the loader means.
    float hundredths = progress * 100.0f;
    // Six significant digits turn 12.34567 into 12.3457. If the text cannot be parsed back, the
    // unrounded value is shown.
    auto rounded = engine::ParseDouble(fmt::format("{:.6g}", hundredths));
    return "LOADING: " + engine::FormatGeneral(rounded ? *rounded : static_cast<double>(hundredths));
}

void LoadingController::Start() {
    imageUi = GetComponent<engine::Image>();
    Choice choice = ChosenScene();
    checkLoad = engine::SceneLoader::Instance().LoadAsync(choice.scene);
    GAMESTATE::isPvP = choice.isPvP;
}

void LoadingController::Update() {
    if (!checkLoad) return;
    if (checkLoad->isDone() && checkLoad->failed()) {
        // Dropping the load first makes later updates return at once, so the failure is reported a
        // single time.
        checkLoad.reset();
        WaitScene::Instance()->LeaveBrokenLoading("the loading scene could not load '" + ChosenScene().scene + "'");
        return;
    }
    // A finished load fills the bar completely whatever progress it reports, while the text below
    // keeps showing the reported figure.
    float fill = checkLoad->isDone() ? 1.0f : checkLoad->progress();
    if (imageUi) imageUi->SetFillAmount(fill);
    if (loadingText) loadingText->SetText(ProgressText(checkLoad->progress()) + "%");
}
