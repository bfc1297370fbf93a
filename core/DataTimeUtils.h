#pragma once
// Milliseconds since 1970 and dates kept in the preferences as six integers.
#include "engine/DateTime.h"

#include <cstdint>
#include <string>

class DataTimeUtils {
public:
    static constexpr int64_t DayInMiliSeconds = 86400000;
    static engine::DateTime Jan1St1970() { return engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc); }

    static int64_t CurrentTimeMilliseconds();
    // The date taken as UTC, without conversion.
    static int64_t DateTimeToMillis(const engine::DateTime& utcDate);
    // key + "sYear", "sMonth", "sDate", "sHour", "sMinute", "sSeconde"; not flushed.
    static void SetDate(const std::string& key, const engine::DateTime& utcDate);
    // The UTC date of those six integers (1970-01-01 00:00:00 for a key never written). An
    // impossible stored date (a damaged or restored save) is logged and reads as that default.
    static engine::DateTime GetDate(const std::string& key);
};
