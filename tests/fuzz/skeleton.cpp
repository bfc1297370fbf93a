// A skeleton file (resources/skeleton): read, and its motions played at a few times.
#include "FuzzSetup.h"

#include "engine/anim/SkeletonData.h"

NR_FUZZ_TARGET(const uint8_t* data, size_t size) {
    NR_FUZZ_SETUP();
    auto json = engine::Resources::ParseJson(fuzz::Text(data, size), "skeleton/fuzz.json");
    if (!json) return 0;
    if (auto skeleton = engine::SkeletonData::FromJson(*json, "fuzz"))
        for (const auto& a : skeleton->animations)
            for (const auto& m : a.motions)
                for (float t : {-1.0f, 0.0f, 0.25f, 1.0f, 1e6f}) m.Evaluate(t);
    return 0;
}
