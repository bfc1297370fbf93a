#pragma once
// A counter that ticks on real time, so a paused game (time scale 0) still counts down: the
// revive offer runs its countdown with it.
#include "engine/Component.h"

#include <functional>

using CountDownEvent = std::function<void(int seconds)>;

class CountDownNumber : public engine::Component {
public:
    float tick = 1;          // real seconds between ticks
    float lastTimeTick = 0;  // real time of the last tick
    bool isStarted = false;
    int seconds = 0;         // the value handed to the next tick
    CountDownEvent callbackEvent;

    // A counter on a new "[CountDownNumber]" object, kept across scenes when dontDestroy is set.
    static CountDownNumber* CreateClockInstance(bool dontDestroy);

    // Ticks with seconds, seconds - 1, ..., 0 and -1, then stops.
    void StartCount(float tickSeconds, int startSeconds, CountDownEvent callback);
    void PauseCount() { isStarted = false; }
    void StopCount() { isStarted = false; }
    void ResumeCount() { isStarted = true; }
    bool IsCounting() const { return isStarted; }

    void Update() override;
};
