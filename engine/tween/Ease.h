#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 -> 0, 1 -> 1; elastic and back curves
// leave the range in between).
#include "engine/FieldCodec.h"

#include <string>
#include <vector>

namespace engine {

// Default resolves to the tween system's default ease (OutQuad unless changed) when a tween is made.
enum class Ease : uint8_t {
    Default,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

// Eased progress for t in 0..1 (t is clamped). Default reads as OutQuad here.
float EaseValue(Ease ease, float t);
const std::string& EaseName(Ease ease);

template <> struct EnumNames<Ease> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names();
};

} // namespace engine
