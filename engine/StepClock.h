#pragma once
// How many fixed steps a shown frame runs in the window: as many as the real time since the last
// frame asks, so slow drawing never slows the game down, and at most MAX_STEPS, so that a stall (a
// dragged window, a machine busy elsewhere) is not made up for by fast-forwarding the game.
// Headless runs do not use it: there every frame is one step, whatever the clock says.
#include "engine/Time.h"

namespace engine {

class StepClock {
public:
    // At 15 shown frames a second the game still keeps real time.
    static constexpr int MAX_STEPS = 4;

    // The steps due at this real time (seconds); the first frame runs one. What is left below a
    // step carries over to the next frame; what is left above the cap is dropped.
    int StepsAt(double now);
    // Real seconds already counted toward the next step (may be a little below 0: a frame that came
    // just early still ran its step).
    double Backlog() const { return backlog_; }

private:
    // A frame that comes this share of a step early still runs its step, so the small jitter of
    // frame pacing does not alternate frames of zero and two steps.
    static constexpr double EARLY = 0.25;
    bool started_ = false;
    double last_ = 0;
    double backlog_ = 0;
};

} // namespace engine
