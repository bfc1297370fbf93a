#pragma once
// The audio switches as the sound manager last set them from "Sound" and "Music": 1 on, 0 off, as
// the saved switches and every screen read them. Sounds of SoundFollow play only while sound is on.
#include "engine/Component.h"
#include "engine/StaticReset.h"

#include <cstdint>

class Context : public engine::Component {
public:
    static inline int32_t musicSetting = 1;
    static inline int32_t soundSetting = 1;
    static inline engine::StaticReset statics_{musicSetting, soundSetting};

    bool WantsUpdate() const override { return false; }
};
