#pragma once
// The audio switches: 0 on, 1 off. The sound and music buttons toggle them and save "Music" and
// "Sound"; sounds play only while soundSetting is 0.
#include "engine/Component.h"
#include "engine/StaticReset.h"

#include <cstdint>

class Context : public engine::Component {
public:
    static inline int32_t musicSetting = 0;
    static inline int32_t soundSetting = 0;
    static inline engine::StaticReset statics_{musicSetting, soundSetting};

    bool WantsUpdate() const override { return false; }
};
