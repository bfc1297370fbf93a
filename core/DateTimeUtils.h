#pragma once
// Date and time texts.
#include "engine/DateTime.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

class DateTimeUtils {
public:
    // "0" + number below 10, else the number.
    static std::string CheckAddZero(int number);
    // HH:MM:SS with leading zeros.
    static std::string FormatTime(int hours, int minutes, int seconds);
    // "2018/06/01".
    static std::string ConvertOnlyDateString(const engine::DateTime& date);
    // "09:05:00".
    static std::string ConvertOnlyTimeToString(const engine::DateTime& date);
    // The time of day plus the amounts, each carry applied once, hours not wrapped at 24.
    static std::string ConvertOnlyTimeToStringAfter(const engine::DateTime& date, int afterHours, int afterMinutes,
                                                    int afterSeconds);
    // Seconds of "h:m" or "h:m:s"; 0 for any other shape or a part that is not a number (logged).
    static float ConvertTimeDuration(const std::string& text);
    // The UTC time of "year/month/day" and "hour:minute:second"; nothing (logged) for text without
    // three whole numbers in each or for an impossible date, so callers choose their fallback.
    static std::optional<engine::DateTime> ConvertToFullDateTime(const std::string& dateText, const std::string& timeText);
    // Hours, minutes, seconds from now's time of day to nextTime's (dates ignored).
    static std::array<int, 3> CalculateRemainTime(const engine::DateTime& now, const engine::DateTime& nextTime);
    // now and the coming midnight (now's own midnight when the hour is 0).
    static std::pair<engine::DateTime, engine::DateTime> Next24hHourDateTimeFromNow(const engine::DateTime& now);
};
