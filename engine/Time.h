#pragma once
// Game time advances by a fixed step of 1/60 s times the time scale; unscaled time by the step alone.
#include "engine/StaticReset.h"

#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static constexpr float STEP = 1.0f / 60.0f;

    static float deltaTime() { return static_cast<float>(STEP * timeScale_); }
    static float unscaledDeltaTime() { return STEP; }
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    // Wall-clock seconds since start in a window; in headless runs it follows unscaled game time,
    // so a run stays a function of its inputs.
    static float realTime() { return static_cast<float>(RealTime()); }
    static double RealTime();
    static uint64_t frameCount() { return frameCount_; }

    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Driven by the frame loop.
    static void BeginFrame();
    static void UseWallClock(bool wallClock);
    // Replaces the wall clock that RealTime reads in a window (seconds since start): tests stand in
    // for slow frames with it. Empty puts the real one back.
    static void SetWallClockOverride(std::function<double()> seconds);
    static void Reset();

private:
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float timeScale_ = 1;
    static inline uint64_t frameCount_ = 0;
    static inline bool started_ = false;
    static inline bool wallClock_ = false;
    static inline int targetFrameRate_ = 60;
    // Plain statics for the hot reads above; a restart of the engine puts them back.
    static inline StaticReset statics_{time_, unscaledTime_, timeScale_, frameCount_, started_, wallClock_, targetFrameRate_};
};

} // namespace engine
