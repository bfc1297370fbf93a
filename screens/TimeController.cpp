/*
 * Counts whole seconds of play, carrying fractions between frames: 0.7 s and then 0.6 s add one
 * second and leave 0.3.
 */
#include "screens/TimeController.h"

#include "battle/GameManager.h"

#include "engine/Registry.h"
#include "engine/Time.h"

NR_COMPONENT(TimeController) { type.Field("timebonus", &TimeController::timebonus); }

void TimeController::Update() {
    if (GameManager::state != GameManager::State::Playing) return;
    carry_ += engine::Time::deltaTime();
    // A loop, because one long frame can hold several seconds.
    while (carry_ >= 1.0f) {
        carry_ -= 1.0f;
        ++timebonus;
    }
}
