#pragma once
// Calendar dates and spans in 100 ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian),
// with a Utc/Local/Unspecified kind, binary form and custom format strings kept compatible with
// the values the game stores. Nothing here throws: impossible dates are clamped or rejected
// through std::optional, because stored dates come from save files.
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t TICKS_PER_MINUTE = 600'000'000;
    static constexpr int64_t TICKS_PER_HOUR = 36'000'000'000;
    static constexpr int64_t TICKS_PER_DAY = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // Rounded to the nearest millisecond, halves away from zero; NaN gives zero, values past
    // the range clamp to MinValue/MaxValue.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);

    constexpr int64_t Ticks() const { return ticks; }
    // Components, truncated toward zero: a span of -1.5 h has Hours -1 and Minutes -30.
    constexpr int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>((ticks / TICKS_PER_HOUR) % 24); }
    constexpr int Minutes() const { return static_cast<int>((ticks / TICKS_PER_MINUTE) % 60); }
    constexpr int Seconds() const { return static_cast<int>((ticks / TICKS_PER_SECOND) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((ticks / TICKS_PER_MILLISECOND) % 1000); }
    double TotalDays() const { return static_cast<double>(ticks) / TICKS_PER_DAY; }
    double TotalHours() const { return static_cast<double>(ticks) / TICKS_PER_HOUR; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TICKS_PER_MINUTE; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TICKS_PER_SECOND; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TICKS_PER_MILLISECOND; }

    // Arithmetic saturates at MinValue/MaxValue instead of overflowing.
    TimeSpan operator+(TimeSpan o) const;
    TimeSpan operator-(TimeSpan o) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }
    TimeSpan Duration() const { return ticks < 0 ? -*this : *this; }
    constexpr bool operator==(const TimeSpan&) const = default;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]": 1.02:03:04, -00:00:05, 00:00:00.5000000.
    std::string ToString() const;

private:
    int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// 0 = Sunday, as the game's day-of-week arithmetic expects.
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MAX_TICKS = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;

    // 0001-01-01 00:00:00, Unspecified: the value of a date never set or never parsed.
    constexpr DateTime() = default;
    // Ticks outside 0..MAX_TICKS clamp into range.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Out-of-range components clamp (year to 1..9999, month to 1..12, day to the month's last
    // day, hour 0..23, minute and second 0..59, millisecond 0..999): 2023-02-30 is 2023-02-28.
    // Use TryCreate to reject instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
        : DateTime(year, month, day, hour, minute, second, 0, kind) {}
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static bool IsLeapYear(int year);
    // 0 for a month or year out of range.
    static int DaysInMonth(int year, int month);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();
    // Fixes "now" (as UTC ticks) for tests and deterministic runs; nullptr gives the real clock back.
    static void SetClockOverride(std::function<int64_t()> utcTicks);

    int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_HOUR) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_MINUTE) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_SECOND) % 60); }
    int Millisecond() const { return static_cast<int>((ticks / TimeSpan::TICKS_PER_MILLISECOND) % 1000); }
    engine::DayOfWeek DayOfWeek() const { return static_cast<engine::DayOfWeek>((ticks / TimeSpan::TICKS_PER_DAY + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::TICKS_PER_DAY, kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }
    DateTime WithKind(DateTimeKind k) const { return DateTime(ticks, k); }

    // Results past 0001-01-01 or 9999-12-31 clamp to MinValue/MaxValue. The double versions
    // round to the nearest millisecond (halves away from zero).
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day clamps to the target month's length: 2024-01-31 plus one month is 2024-02-29.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    // Kind is ignored, as everywhere in comparisons and differences.
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks - o.ticks); }
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    std::strong_ordering operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }

    // Local: unchanged. Utc and Unspecified are taken as UTC and shifted by the machine's zone.
    DateTime ToLocalTime() const;
    // Utc: unchanged. Local and Unspecified are taken as local time.
    DateTime ToUniversalTime() const;
    // The machine's offset from UTC at this moment (device local minus UTC).
    static TimeSpan LocalUtcOffset();
    static TimeSpan LocalUtcOffsetAt(const DateTime& utc);

    // Ticks in the low 62 bits; Utc sets 0x4000000000000000; Local stores the UTC ticks with
    // 0x8000000000000000, so a local time read back in another zone names the same instant.
    int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(int64_t data);
    // The binary value as signed decimal text, the form the game keeps in preferences.
    std::string ToBinaryString() const { return std::to_string(ToBinary()); }
    static std::optional<DateTime> FromBinaryString(std::string_view text);

    // Seconds and milliseconds since 1970-01-01 UTC, floored. Local values are converted to UTC
    // first; Unspecified ones are taken as UTC.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    // Custom format specifiers (invariant culture): yyyy yy y, MMMM MMM MM M, dddd ddd dd d,
    // HH H hh h, mm m, ss s, f..fffffff, F..FFFFFFF, tt t, K, zzz zz z, ':' '/', 'quoted' or
    // "quoted" literals, \ escapes and %x. A single letter is a standard format: d D f F g G
    // M m o O r R s t T u y Y (G is the default: "MM/dd/yyyy HH:mm:ss").
    std::string ToString(std::string_view format = "G") const;
    // Exact parsing against the same custom specifiers. A quoted 'GMT' or 'Z' in the format,
    // or K/z matching an offset, makes the result Utc (an offset is applied); otherwise the
    // result has kind assumeKind. Missing fields default to 0001-01-01 00:00:00. Malformed
    // text, an impossible date or a day name that disagrees with the date give nullopt.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format,
                                              DateTimeKind assumeKind = DateTimeKind::Unspecified);

private:
    void GetDate(int& year, int& month, int& day) const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

// Seconds from process start on a clock that changes of the device time never move.
class MonotonicClock {
public:
    static double Seconds();
    static int64_t Ticks(); // 100 ns units
};

} // namespace engine
