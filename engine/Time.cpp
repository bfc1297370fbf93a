/*
 * Advances the fixed-step clocks and reads real time from the unscaled clock, the wall clock or
 * its override.
 */
#include "engine/Time.h"

#include <chrono>

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point startPoint = Clock::now();
std::function<double()> wallClockOverride;
// Must stay below both variables, since it remembers the values they hold at this point.
StaticReset resetStart{startPoint, wallClockOverride};
} // namespace

double Time::RealTime() {
    if (!wallClock_) return unscaledTime_;
    if (wallClockOverride) return wallClockOverride();
    return std::chrono::duration<double>(Clock::now() - startPoint).count();
}

void Time::BeginFrame() {
    // Frame 0 is the set-up before the first step; the first step is frame 1 at time 0.
    if (started_) {
        time_ += static_cast<double>(STEP) * timeScale_;
        unscaledTime_ += STEP;
    }
    ++frameCount_;
    started_ = true;
}

void Time::UseWallClock(bool wallClock) {
    wallClock_ = wallClock;
    // Backdates the start so that real time carries on from the unscaled time: at 5 s, the start
    // is set 5 s ago.
    startPoint = Clock::now() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(unscaledTime_));
}

void Time::SetWallClockOverride(std::function<double()> seconds) { wallClockOverride = std::move(seconds); }

void Time::Reset() {
    time_ = unscaledTime_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    started_ = false;
    targetFrameRate_ = 60;
}

} // namespace engine
