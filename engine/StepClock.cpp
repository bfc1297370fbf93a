/*
 * Turns the real time between shown frames into whole fixed steps, keeping the remainder as
 * backlog.
 */
#include "engine/StepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int StepClock::StepsAt(double now) {
    constexpr double step = Time::STEP;
    if (!started_) {
        started_ = true;
        last_ = now;
        backlog_ = 0;
        return 1;
    }
    backlog_ += std::max(now - last_, 0.0);
    last_ = now;
    // A backlog of 0.8 step gives floor(1.05) = 1 and leaves -0.2.
    int due = static_cast<int>(std::floor(backlog_ / step + EARLY));
    if (due > MAX_STEPS) {
        backlog_ = 0;
        return MAX_STEPS;
    }
    backlog_ -= due * step;
    return due;
}

} // namespace engine
