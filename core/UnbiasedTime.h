#pragma once
// A clock that changes of the device time do not move: the device's UTC time read once, at first
// use, carried forward by the monotonic clock. It cannot see through a clock changed before the
// game started, which is why the trusted clock compares it with a web date once.
#include "engine/DateTime.h"

#include <functional>

class UnbiasedTime {
public:
    static engine::DateTime UtcNow();
    // The same instant in the device's time zone.
    static engine::DateTime Now();
    // Replaces the clock (tests); null gives the real one back.
    static void SetOverride(std::function<engine::DateTime()> utcNow);
};
