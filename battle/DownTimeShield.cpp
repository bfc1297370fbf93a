/*
 * Each enabling restarts the countdown at full, and Update then rewrites the label from the
 * elapsed game time until it runs out.
 */
#include "battle/DownTimeShield.h"

#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/WorldText.h"

#include <string>

NR_COMPONENT(DownTimeShield) {
    type.Field("timeShield", &DownTimeShield::timeShield).Field("text", &DownTimeShield::text);
}

namespace {
void Show(engine::WorldText* label, const std::string& value) {
    if (label) label->text = value;
}
} // namespace

void DownTimeShield::OnEnable() {
    Show(text.Get(), "100%");
    sec = 0;
    check = true;
}

void DownTimeShield::Update() {
    if (!check) return;
    sec += engine::Time::deltaTime();
    // Tested before the division below, so a zero timeShield ends at once and the percentage never
    // turns negative.
    if (sec >= timeShield) {
        Show(text.Get(), "0%");
        sec = 0;
        check = false;
        return;
    }
    // Truncated to a whole percent: 2.5 of 10 seconds shows 75%.
    Show(text.Get(), std::to_string(static_cast<int>(100 - sec / timeShield * 100)) + "%");
}
