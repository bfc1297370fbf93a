/*
 * Redraws the endless milestone panel from the saved milestone number and EndlessLevelGenerator's
 * tables. CheckProgress shows either the finished state or the current stage with its bar, target
 * and rewards; the total points are written in both cases. An EndlessLevelGenerator has to exist
 * before it is called.
 */
#include "screens/ingame/UIEndlessManager.h"

#include "battle/EndlessLevelGenerator.h"
#include "screens/ScreenText.h"
#include "screens/ingame/UIEndlessWin.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;

NR_COMPONENT(UIEndlessManager) {
    type.Field("progress", &UIEndlessManager::progress)
        .Field("startPoint", &UIEndlessManager::startPoint)
        .Field("targetPoint", &UIEndlessManager::targetPoint)
        .Field("endlessPoint", &UIEndlessManager::endlessPoint)
        .Field("stateButtonText", &UIEndlessManager::stateButtonText)
        .Field("groupReward", &UIEndlessManager::groupReward)
        .Field("rewardQualityTexts", &UIEndlessManager::rewardQualityTexts)
        .Field("endlessComplete", &UIEndlessManager::endlessComplete)
        .Method("CheckProgress", &UIEndlessManager::CheckProgress);
}

namespace {
// Works on the parent so that whatever surrounds the widget goes with it; a widget without a
// parent is left as it is.
void SetParentShown(Component* c, bool shown) {
    if (!c) return;
    if (Transform* parent = c->transform()->parent()) parent->object()->SetActive(shown);
}
} // namespace

void UIEndlessManager::CheckProgress() {
    const int m = EndlessLevelGenerator::GetSaveMileStone();
    EndlessLevelGenerator* tables = EndlessLevelGenerator::Instance();
    if (tables->IsReachAllMileStone()) {
        if (SceneObject* done = endlessComplete.Get()) done->SetActive(true);
        SetParentShown(progress.Get(), false);
        SetParentShown(stateButtonText.Get(), false);
    } else {
        // Switched off here because an earlier call, or the scene itself, may have left it on.
        if (SceneObject* done = endlessComplete.Get()) done->SetActive(false);
        if (Image* bar = progress.Get()) bar->SetFillAmount(tables->GetStageProgress(m));
        if (Text* t = startPoint.Get()) t->SetText("0");
        if (Text* t = targetPoint.Get()) t->SetText(std::to_string(tables->GetTargetMileStone(m)));
        if (Text* t = stateButtonText.Get()) t->SetText(Localized("msg_stage") + " " + std::to_string(m));
        // Stages count from 1 and rewards from 0: stage 3 takes reward 2.
        ShowRewardKinds(groupReward, rewardQualityTexts, tables->GetRewardInfo(m - 1), true);
    }
    if (Text* t = endlessPoint.Get())
        t->SetText(Localized("txt_endless_points") + ": " + std::to_string(tables->GetTotalPoints(m)));
}
