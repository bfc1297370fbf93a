// An animator controller (resources/anim): read with its inline clips, and its states' clips
// played at a few times.
#include "FuzzSetup.h"

#include "engine/anim/AnimatorController.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "anim/fuzz.json");
    if (!json) return 0;
    if (auto controller = engine::AnimatorController::FromJson(*json, "fuzz"))
        for (const auto& s : controller->states)
            if (s.clip)
                for (const auto& c : s.clip->curves)
                    for (float t : {-1.0f, 0.0f, 0.25f, 1.0f, 1e6f}) c.Evaluate(t);
    return 0;
}
