// An animation clip (resources/anim/clips): read, and its curves played at a few times.
#include "FuzzSetup.h"

#include "engine/anim/AnimationClip.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "anim/clips/fuzz.json");
    if (!json) return 0;
    if (auto clip = engine::AnimationClip::FromJson(*json, "anim/clips/fuzz.json"))
        for (const auto& c : clip->curves)
            for (float t : {-1.0f, 0.0f, 0.25f, 1.0f, 1e6f}) {
                c.Evaluate(t);
                c.KeyIndexAt(t);
            }
    return 0;
}
