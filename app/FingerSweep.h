#pragma once
// A finger that sweeps back and forth between two points of the view, as a player steering the
// ship under a wave does. Used by the scripted runs of the tests, scenarios and benchmarks.
#include "engine/Math.h"

#include <cmath>

namespace app {

// Where the finger is `t` seconds into a sweep that goes from `from` to `to` and back in `period`.
inline engine::Vec2 SweepPoint(engine::Vec2 from, engine::Vec2 to, double period, double t) {
    double phase = period > 0 ? std::fmod(t / period, 1.0) : 0.0;
    float k = static_cast<float>(phase < 0.5 ? phase * 2 : 2 - phase * 2);
    return engine::Vec2::Lerp(from, to, k);
}

} // namespace app
