#pragma once
// The schedule of the current timed event; times in milliseconds since 1970-01-01 UTC.
#include <cstdint>

struct EventInfo {
    int32_t id = 0;
    int64_t beginTime = 0;
    int64_t endTime = 0;
    bool enable = false;
};
