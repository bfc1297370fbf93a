// The window's fixed steps per shown frame: as many as real time asks, never more than the cap,
// and no backlog kept past a stall.
#include "engine/StepClock.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using engine::StepClock;
using engine::Time;

// The steps each shown frame runs when the frames come this many steps of real time apart.
std::vector<int> StepsForFrames(const std::vector<double>& gapsInSteps) {
    StepClock clock;
    double now = 10;
    std::vector<int> steps{clock.StepsAt(now)};
    for (double gap : gapsInSteps) {
        now += gap * Time::STEP;
        steps.push_back(clock.StepsAt(now));
    }
    return steps;
}

TEST(StepClock, EachShownFrameRunsTheStepsRealTimeAsks) {
    struct Case {
        const char* frames;
        std::vector<double> gaps; // in steps of 1/60 s
        std::vector<int> steps;   // the first frame runs one
    };
    const Case cases[] = {
        {"60 a second", {1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"30 a second", {2, 2, 2}, {1, 2, 2, 2}},
        {"a little early or late", {0.9, 1.1, 0.95, 1.05}, {1, 1, 1, 1, 1}},
        {"much too early", {0.5, 0.5}, {1, 0, 1}},
        {"a short stall is made up", {3.5, 0.5}, {1, 3, 1}},
        {"a long stall is not", {120, 1}, {1, StepClock::MAX_STEPS, 1}},
        {"the clock going back", {-5, 1}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(StepsForFrames(c.gaps), c.steps);
    }
}

TEST(StepClock, AtThirtyFourFramesASecondTheGameKeepsRealTime) {
    // The machine the fault was seen on: software drawing, 34 frames a second.
    std::vector<double> gaps(34 * 10, 60.0 / 34);
    std::vector<int> steps = StepsForFrames(gaps);
    int total = std::accumulate(steps.begin() + 1, steps.end(), 0);
    EXPECT_NEAR(total * Time::STEP, 10.0, Time::STEP) << "ten seconds of real time are ten seconds of game";
    for (int n : steps) EXPECT_LE(n, StepClock::MAX_STEPS);
}

} // namespace
