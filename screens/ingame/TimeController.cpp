/*
 * Counts time for the HUD in one of two ways, both ending in timebonus and its label. In a single
 * game Update gathers frame time and calls TimeUp at each full second; in a versus match Update
 * stands aside and UpdatePvPRemainTime takes over, so timebonus holds the seconds left instead.
 */
#include "screens/ingame/TimeController.h"

#include "battle/GameManager.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>

NR_COMPONENT(TimeController) {
    type.Field("txtTime", &TimeController::txtTime)
        .Field("mesh", &TimeController::mesh)
        .Field("timebonus", &TimeController::timebonus)
        .Method("TimeUp", &TimeController::TimeUp)
        .Method("UpdatePvPRemainTime", &TimeController::UpdatePvPRemainTime);
}

void TimeController::OnCreate() {
    singleton_detail::Registered(statics_);
    if (!_instance.Get()) _instance = this;
}

void TimeController::Start() {
    if (ItemManager::isSpecialMode)
        for (engine::Text* t : {txtTime.Get(), mesh.Get()})
            if (t) t->color = engine::Color::Red();
    if (engine::Text* t = txtTime.Get()) t->SetText(Localized("msg_time") + ":");
}

void TimeController::Update() {
    if (GameManager::state != GameManager::State::Playing) return;
    if (GameManager* gm = GameManager::Instance(); gm && (gm->multiPlayer || gm->fourPvP)) return;
    sec += engine::Time::deltaTime();
    if (sec >= 1) {
        // What lies past the second is dropped.
        sec = 0;
        TimeUp();
    }
}

void TimeController::TimeUp() {
    ++timebonus;
    if (engine::Text* t = mesh.Get()) t->SetText(std::to_string(timebonus));
}

void TimeController::UpdatePvPRemainTime(const std::string& remainTime) {
    // Text that is no number counts as 0, yet is still shown as it came.
    timebonus = engine::ParseInt32(remainTime).value_or(0);
    // The longest time reported stands for the match length: after reports of 90 and 60,
    // PVPPassedTime gives 30.
    matchTime = std::max(matchTime, timebonus);
    if (engine::Text* t = mesh.Get()) t->SetText(remainTime);
}
