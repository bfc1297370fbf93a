/*
 * Turns dates and times into padded texts and parses such texts back. The formatting methods share
 * CheckAddZero or pad in place, and both parsers cut their input with Split and check the number
 * of parts before reading any. Bad input is answered with 0 or an empty optional, not an
 * exception.
 */
#include "core/DateTimeUtils.h"

#include "engine/Format.h"
#include "engine/Log.h"

#include <algorithm>
#include <fmt/format.h>
#include <vector>

namespace {
// Empty pieces are kept: "1::2" gives three parts and an empty text gives one, so the callers'
// part counts also catch missing numbers.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}
} // namespace

std::string DateTimeUtils::CheckAddZero(int number) { return number < 10 ? fmt::format("0{}", number) : std::to_string(number); }

std::string DateTimeUtils::FormatTime(int hours, int minutes, int seconds) {
    std::string out = hours > 9 ? std::to_string(hours) : fmt::format("0{}", hours);
    out += (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
    out += (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
    return out;
}

std::string DateTimeUtils::ConvertOnlyDateString(const engine::DateTime& date) {
    return std::to_string(date.Year()) + "/" + CheckAddZero(date.Month()) + "/" + CheckAddZero(date.Day());
}

std::string DateTimeUtils::ConvertOnlyTimeToString(const engine::DateTime& date) {
    return CheckAddZero(date.Hour()) + ":" + CheckAddZero(date.Minute()) + ":" + CheckAddZero(date.Second());
}

std::string DateTimeUtils::ConvertOnlyTimeToStringAfter(const engine::DateTime& date, int afterHours, int afterMinutes,
                                                        int afterSeconds) {
    // Seconds carry into minutes before minutes carry into hours. 23:59:30 plus 45 seconds gives
    // 75 seconds, 60 minutes and 24 hours, shown as "24:00:15". One carry is enough only while the
    // minute and second amounts stay below 60.
    int seconds = date.Second() + afterSeconds;
    int minutes = date.Minute() + afterMinutes + (seconds >= 60 ? 1 : 0);
    int hours = date.Hour() + afterHours + (minutes >= 60 ? 1 : 0);
    return CheckAddZero(hours) + ":" + CheckAddZero(minutes >= 60 ? minutes - 60 : minutes) + ":" +
           CheckAddZero(seconds >= 60 ? seconds - 60 : seconds);
}

float DateTimeUtils::ConvertTimeDuration(const std::string& text) {
    std::vector<std::string> parts = Split(text, ':');
    if (parts.size() != 2 && parts.size() != 3) return 0;
    // The third value stays 0 for a two-part text, which therefore means hours and minutes: "1:30"
    // gives 5400 seconds, not 90.
    float values[3] = {0, 0, 0};
    for (size_t i = 0; i < parts.size(); ++i) {
        auto v = engine::ParseFloat(parts[i]);
        if (!v) {
            engine::Log::Error("ConvertTimeDuration: '{}' is not a duration", text);
            return 0;
        }
        values[i] = *v;
    }
    return values[0] * 3600 + values[1] * 60 + values[2];
}

std::optional<engine::DateTime> DateTimeUtils::ConvertToFullDateTime(const std::string& dateText, const std::string& timeText) {
    std::vector<std::string> d = Split(dateText, '/');
    std::vector<std::string> t = Split(timeText, ':');
    int v[6];
    bool ok = d.size() == 3 && t.size() == 3;
    // Indexes 0 to 2 read the date parts and 3 to 5 the time parts. The loop ends at the first
    // failure, and v is used only when all six were filled.
    for (int i = 0; ok && i < 6; ++i) {
        auto parsed = engine::ParseInt32(i < 3 ? d[static_cast<size_t>(i)] : t[static_cast<size_t>(i - 3)]);
        ok = parsed.has_value();
        if (ok) v[i] = *parsed;
    }
    if (ok)
        if (auto date = engine::DateTime::TryCreate(v[0], v[1], v[2], v[3], v[4], v[5], 0, engine::DateTimeKind::Utc)) return date;
    engine::Log::Error("'{} {}' is not a date year/month/day hour:minute:second", dateText, timeText);
    return std::nullopt;
}

std::array<int, 3> DateTimeUtils::CalculateRemainTime(const engine::DateTime& now, const engine::DateTime& nextTime) {
    // Borrows run from seconds up to hours. From 10:50:40 to 12:10:20 the seconds are -20, the
    // minutes 10 - 50 - 1 = -41 and the hours 1, which gives 1, 19 and 40. When nextTime is
    // earlier in the day, the hours are held at 0.
    int s = nextTime.Second() - now.Second();
    int m = nextTime.Minute() - now.Minute() - (s < 0 ? 1 : 0);
    int h = nextTime.Hour() - now.Hour() - (m < 0 ? 1 : 0);
    return {std::max(h, 0), m < 0 ? m + 60 : m, s < 0 ? s + 60 : s};
}

std::pair<engine::DateTime, engine::DateTime> DateTimeUtils::Next24hHourDateTimeFromNow(const engine::DateTime& now) {
    engine::DateTime midnight = now.Date();
    if (now.Hour() > 0) midnight = midnight.AddDays(1);
    return {now, midnight};
}
