/*
 * Shows the ship's power as text, reading the static level, ship type and super flag of
 * PlayerController afresh at each repaint. Start sets the caption and a first number, then
 * schedules UpdateText; later changes arrive through Refresh, which does nothing when no label
 * exists.
 */
#include "battle/PowerController.h"

#include "battle/PlayerController.h"
#include "core/LocalizationManager.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;

NR_COMPONENT(PowerController) {
    type.Field("txtPower", &PowerController::txtPower)
        .Field("mesh", &PowerController::mesh)
        .Field("playerCtrl", &PowerController::playerCtrl)
        .Method("UpdateText", &PowerController::UpdateText);
}

void PowerController::OnCreate() {
    _instance = this;
    if (!playerCtrl.Get()) playerCtrl = PlayerController::Instance();
}

void PowerController::OnDestroy() {
    // A newer label may have taken over the instance, so only the current holder clears it.
    if (_instance.Get() == this) _instance = nullptr;
}

void PowerController::Refresh() {
    if (PowerController* label = Existing()) label->UpdateText();
}

void PowerController::Start() {
    if (ItemManager::isSpecialMode) {
        if (Text* t = txtPower.Get()) t->color = Color::Red();
        if (Text* t = mesh.Get()) t->color = Color::Red();
    }
    levelPower = PlayerController::levelBull;
    // Levels count from 0, so level 0 reads "1". "Max" and "SMax" appear only once UpdateText
    // runs.
    if (Text* t = mesh.Get()) t->SetText(std::to_string(levelPower + 1));
    CallLater(&PowerController::UpdateText, 1);
    if (Text* t = txtPower.Get()) {
        auto* loc = Localization::LocalizationManager::Instance();
        t->SetText((loc ? loc->GetLocalizedValue("title_power") : std::string("Power")) + ":");
    }
}

void PowerController::UpdateText() {
    levelPower = PlayerController::levelBull;
    Text* t = mesh.Get();
    if (!t) return;
    int ship = PlayerController::typeBull + 1;
    // With nothing saved the cap is 9: level 8 shows "9", level 9 shows "Max".
    int cap = Prefs::GetInt("LimitPower" + std::to_string(ship), 0) + 9;
    // Tested first, so super mode wins over the cap.
    if (PlayerController::super) t->SetText("SMax");
    else if (levelPower == cap || (ItemManager::isPvpFullSkill && levelPower == 13)) t->SetText("Max");
    else t->SetText(std::to_string(levelPower + 1));
}
