/*
 * Keeps a moment as a count of 100-nanosecond ticks since 0001-01-01 together with a kind (UTC,
 * local or unspecified), and converts it to and from calendar dates, local time, a 64-bit binary
 * form, Unix time and text. Day numbers are the meeting point: DaysFromCivil makes them and
 * GetDate takes them apart. Results that leave the supported years are mostly clamped to the
 * nearest end, while the parsing functions return nothing for bad input. The current time starts
 * in UtcNow, where an override can replace the system clock, and passes from there to Now and
 * Today. MonotonicClock stands apart and ignores that override.
 */
#include "engine/DateTime.h"

#include "engine/EngineContext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t TPS = TimeSpan::TICKS_PER_SECOND;
constexpr int64_t TPD = TimeSpan::TICKS_PER_DAY;
constexpr int64_t TPMS = TimeSpan::TICKS_PER_MILLISECOND;
// In the binary form the two top bits hold the kind and the 62 below them the ticks; neither bit
// set means unspecified.
constexpr uint64_t KIND_UTC = 0x4000000000000000ULL;
constexpr uint64_t KIND_LOCAL = 0x8000000000000000ULL;
constexpr uint64_t TICKS_MASK = 0x3FFFFFFFFFFFFFFFULL;
// One more than TICKS_MASK, that is 2^62. ToBinary adds it to a negative count so that it fits the
// 62 bits, and FromBinary takes it off again.
constexpr int64_t TICKS_CEILING = 0x4000000000000000LL;

// Entry m - 1 is the number of days before month m, and the last entry is the length of the year,
// so the difference of two neighbours is the length of a month.
constexpr std::array<int, 13> DAYS_TO_MONTH_365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DAYS_TO_MONTH_366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr std::array<const char*, 7> DAY_NAMES = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> DAY_ABBREVIATIONS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> MONTH_NAMES = {"January", "February", "March", "April", "May", "June",
                                                     "July", "August", "September", "October", "November", "December"};
constexpr std::array<const char*, 12> MONTH_ABBREVIATIONS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

EngineState<std::function<int64_t()>> clockOverride;

std::function<int64_t()>& ClockOverride() { return clockOverride.get(); }

// Rounds down where plain division rounds toward zero. One tick before 1970 is -1 / TPS: the
// quotient is 0, the remainder is not and the signs differ, so the answer is second -1 and not
// second 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

int64_t ClampTicks(int64_t t) { return std::clamp<int64_t>(t, 0, DateTime::MAX_TICKS); }

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r;
    // A sum can only overflow when both operands have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
    return r;
}

// Days from 0001-01-01 to the given date, that day itself being 0. The divisions count the leap
// days of the years before: for 1970-01-01, y is 1969 and 718685 + 492 - 19 + 4 gives 719162.
// Nothing is checked here, and month indexes the table, so callers must pass 1 to 12.
int64_t DaysFromCivil(int year, int month, int day) {
    const auto& table = DateTime::IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

// Offset of local time from UTC, in seconds, at a UTC instant given as Unix seconds.
int64_t LocalOffsetSeconds(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // A time the C library cannot convert is treated as having no offset, as if the zone were UTC.
    // Offsets are positive east of Greenwich.
    if (localtime_r(&t, &tm) == nullptr) return 0;
    return tm.tm_gmtoff;
}

int64_t UnixSecondsOf(int64_t ticks) { return FloorDiv(ticks - DateTime::UNIX_EPOCH_TICKS, TPS); }

// Offset for a wall-clock local time: the offset in force at the UTC instant it names.
int64_t LocalOffsetForLocalTicks(int64_t localTicks) {
    int64_t local = UnixSecondsOf(localTicks);
    // The wall clock is first read as if it were UTC, and the offset found there leads close to
    // the real instant, where it is looked up again. Where clocks go from +1 to +2 hours at 01:00
    // UTC, local 01:30 first finds +2, then looks at 23:30 UTC and gets the +1 that was in force.
    int64_t first = LocalOffsetSeconds(local);
    return LocalOffsetSeconds(local - first);
}

// Shared by the Add methods that take a double. The step is rounded to a whole millisecond, halves
// away from zero: 0.0006 seconds is 0.6 + 0.5 = 1.1, cut to 1 ms, and -0.0006 gives -1 ms. Finer
// steps need AddTicks. NaN leaves the date as it was.
DateTime AddMillisecondsRounded(const DateTime& dt, double value, double scale) {
    if (std::isnan(value)) return dt;
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double LIMIT = static_cast<double>(DateTime::MAX_TICKS / TPMS);
    // The limits come before the cast because converting a double that int64_t cannot hold is
    // undefined. A step as long as the whole range ends at one end of it wherever it starts;
    // infinities land here too.
    if (millis >= LIMIT) return DateTime(DateTime::MAX_TICKS, dt.Kind());
    if (millis <= -LIMIT) return DateTime(0, dt.Kind());
    return dt.AddTicks(static_cast<int64_t>(millis) * TPMS);
}

// Rounds as AddMillisecondsRounded does, so 0.4 ms becomes an empty span. NaN also gives an empty
// span, and values too large for the tick count become the longest span of their sign.
TimeSpan SpanFromMilliseconds(double value, double scale) {
    if (std::isnan(value)) return TimeSpan::Zero();
    double millis = value * scale + (value >= 0 ? 0.5 : -0.5);
    constexpr double LIMIT = static_cast<double>(INT64_MAX / TPMS);
    if (millis >= LIMIT) return TimeSpan::MaxValue();
    if (millis <= -LIMIT) return TimeSpan::MinValue();
    return TimeSpan(static_cast<int64_t>(millis) * TPMS);
}

// The sign is not counted in the width, so -5 at width 2 is "-05". A number longer than the width
// is written whole, never cut.
void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// "+07:00" style, or +7 / +07 for the shorter forms.
void AppendOffset(std::string& out, int64_t offsetSeconds, int count) {
    out += offsetSeconds < 0 ? '-' : '+';
    // The magnitude is split, so that the sign is written once and not again in the minutes:
    // -12600 seconds is 210 minutes, written "-03:30". The shorter forms drop the minutes.
    int64_t minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    AppendPadded(out, minutes / 60, count >= 2 ? 2 : 1);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
}

// pos must lie inside the format. The character there matches itself, so the count is at least 1
// and the loops that advance by it always move on.
int RepeatCount(std::string_view format, size_t pos) {
    size_t end = pos;
    while (end < format.size() && format[end] == format[pos]) ++end;
    return static_cast<int>(end - pos);
}

// The standard one-letter formats of the invariant culture, as custom patterns.
std::string_view StandardPattern(char c) {
    // An empty result means the letter is no standard format; ToString and ParseExact then read it
    // as a custom pattern, so "H" alone is the hour.
    switch (c) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm': case 'M': return "MMMM dd";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    // ParseExact takes the quoted GMT here, and the quoted Z of the 'u' pattern, as a sign that
    // the time is UTC.
    case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y': case 'Y': return "yyyy MMMM";
    default: return {};
    }
}

// Reads a quoted literal starting at the opening quote; returns its text and moves pos past it.
std::string ReadQuoted(std::string_view format, size_t& pos) {
    char quote = format[pos++];
    std::string text;
    while (pos < format.size() && format[pos] != quote) {
        // A backslash keeps the next character as it is, which lets the text contain its own
        // quote. Without a closing quote the text runs to the end of the format.
        if (format[pos] == '\\' && pos + 1 < format.size()) ++pos;
        text += format[pos++];
    }
    if (pos < format.size()) ++pos; // closing quote
    return text;
}

// Folds ASCII letters alone and does not consult the locale, so names and AM/PM match the same way
// on every machine.
bool IEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A cursor over the text being parsed. Literal and Name leave pos alone when they fail, but Digits
// and Offset may already have moved it, so a caller that carries on after such a failure must put
// it back, as ParseExact does for K.
struct Parser {
    std::string_view text;
    size_t pos = 0;

    // Between minDigits and maxDigits ASCII digits.
    bool Digits(int minDigits, int maxDigits, int& value) {
        int count = 0;
        value = 0;
        // Stops at maxDigits even when more digits follow, which lets fields stand without
        // separators: yyyyMMdd reads 20240131 as 2024, 01 and 31.
        while (count < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            ++count;
        }
        return count >= minDigits;
    }
    // 1 means "1 or 2 digits"; more means exactly that many.
    bool DigitsFor(int count, int& value) { return count == 1 ? Digits(1, 2, value) : Digits(count, count, value); }
    bool Literal(std::string_view s) {
        // substr clips at the end of the text, so a remainder that is too short simply fails to
        // match. An empty literal always matches.
        if (text.substr(pos, s.size()) != s) return false;
        pos += s.size();
        return true;
    }
    template <size_t N> int Name(const std::array<const char*, N>& names) {
        for (size_t i = 0; i < N; ++i) {
            std::string_view name = names[i];
            if (pos + name.size() <= text.size() && IEquals(text.substr(pos, name.size()), name)) {
                pos += name.size();
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    bool Offset(int count, int64_t& seconds) {
        if (pos >= text.size() || (text[pos] != '+' && text[pos] != '-')) return false;
        bool negative = text[pos++] == '-';
        int hours = 0, minutes = 0;
        if (!Digits(count >= 2 ? 2 : 1, 2, hours) || hours > 14) return false;
        if (count >= 3) {
            if (!Literal(":") || !Digits(2, 2, minutes) || minutes > 59) return false;
        }
        // The sign covers the minutes as well: "-03:30" is -(10800 + 1800) = -12600 seconds.
        seconds = (hours * 3600LL + minutes * 60LL) * (negative ? -1 : 1);
        return true;
    }
};

} // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks((static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 + seconds) * TPS) {}

// The parts are added up and not checked, so 25 hours is one day and one hour, and negative parts
// subtract. They are widened first because the products soon outgrow an int: 25 days is already
// 2,160,000,000 milliseconds.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks(((static_cast<int64_t>(days) * 86400 + static_cast<int64_t>(hours) * 3600 + static_cast<int64_t>(minutes) * 60 +
              seconds) * 1000 + milliseconds) * TPMS) {}

TimeSpan TimeSpan::FromDays(double value) { return SpanFromMilliseconds(value, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double value) { return SpanFromMilliseconds(value, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanFromMilliseconds(value, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanFromMilliseconds(value, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double value) { return SpanFromMilliseconds(value, 1.0); }

TimeSpan TimeSpan::operator+(TimeSpan o) const { return TimeSpan(SaturatingAdd(ticks, o.ticks)); }
TimeSpan TimeSpan::operator-(TimeSpan o) const { return *this + (-o); }
// The smallest count has no positive counterpart, so it negates to the largest. Subtraction goes
// through here and shares that.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks == INT64_MIN ? INT64_MAX : -ticks); }

std::string TimeSpan::ToString() const {
    // Negating in unsigned arithmetic also gives the right magnitude for INT64_MIN, which a signed
    // negation would overflow on.
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    uint64_t days = magnitude / TPD;
    uint64_t time = magnitude % TPD;
    std::string out;
    if (ticks < 0) out += '-';
    // Days and fraction appear only when they are not zero, and the fraction then has all seven
    // digits: one day, 2:03:04 and a half is "1.02:03:04.5000000".
    if (days != 0) out += std::to_string(days) + '.';
    AppendPadded(out, static_cast<int64_t>(time / TICKS_PER_HOUR), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(time / TICKS_PER_MINUTE % 60), 2);
    out += ':';
    AppendPadded(out, static_cast<int64_t>(time / TPS % 60), 2);
    if (uint64_t fraction = time % TPS; fraction != 0) {
        out += '.';
        AppendPadded(out, static_cast<int64_t>(fraction), 7);
    }
    return out;
}

// ---- DateTime: construction and calendar ----

DateTime::DateTime(int64_t t, DateTimeKind k) : ticks(ClampTicks(t)), kind(k) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind k)
    : kind(k) {
    // Bad parts are moved to the nearest valid value instead of being refused; TryCreate is the
    // strict way in. Year and month must be settled before the day, whose limit depends on them:
    // 2023, 2, 31 becomes 28 February 2023.
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    ticks = DaysFromCivil(year, month, day) * TPD + (hour * 3600LL + minute * 60LL + second) * TPS + millisecond * TPMS;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second, int millisecond,
                                            DateTimeKind kind) {
    // The checks must come before the constructor, which would quietly turn 30 February into the
    // last day of the month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    // Keeps the table index in range. The 0 also makes TryCreate's day check fail, since no day
    // from 1 up fits in such a month.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto& table = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    return table[month] - table[month - 1];
}

// The inverse of DaysFromCivil: takes off whole cycles of 400 years (146097 days), 100 (36524), 4
// (1461) and 1 (365), then finds the month in the table.
void DateTime::GetDate(int& year, int& month, int& day) const {
    int64_t n = ticks / TPD;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    // The last day of a 400-year cycle would otherwise count as a fifth century, and below, the
    // last day of a leap year as a fifth year. For 0400-12-31, n is 146096 and n / 36524 is 4;
    // held to 3, the rest works out as year 300 + 96 + 3 + 1 = 400.
    int64_t y100 = std::min<int64_t>(n / 36524, 3);
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = std::min<int64_t>(n / 365, 3);
    n -= y1 * 365;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = IsLeapYear(year) ? DAYS_TO_MONTH_366 : DAYS_TO_MONTH_365;
    // n is less than the length of the year, the table's last entry, so the loop stops at month 12
    // at the latest.
    int m = 1;
    while (n >= table[m]) ++m;
    month = m;
    day = static_cast<int>(n - table[m - 1] + 1);
}

int DateTime::Year() const { int y, m, d; GetDate(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; GetDate(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; GetDate(y, m, d); return d; }

int DateTime::DayOfYear() const {
    int y, m, d;
    GetDate(y, m, d);
    return static_cast<int>(ticks / TPD - DaysFromCivil(y, 1, 1)) + 1;
}

// ---- clocks ----

void DateTime::SetClockOverride(std::function<int64_t()> utcTicks) { ClockOverride() = std::move(utcTicks); }

DateTime DateTime::UtcNow() {
    // The override returns ticks in UTC, not Unix time. Setting an empty function brings the
    // system clock back.
    if (auto& clock = ClockOverride()) return DateTime(clock(), DateTimeKind::Utc);
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // Unix time in units of 100 nanoseconds, the size of one tick, so it can be added to the
    // epoch's ticks directly.
    int64_t hundreds = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
    return DateTime(UNIX_EPOCH_TICKS + hundreds, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

// ---- arithmetic ----

DateTime DateTime::AddTicks(int64_t value) const { return DateTime(ClampTicks(SaturatingAdd(ticks, value)), kind); }
DateTime DateTime::AddMilliseconds(double value) const { return AddMillisecondsRounded(*this, value, 1.0); }
DateTime DateTime::AddSeconds(double value) const { return AddMillisecondsRounded(*this, value, 1000.0); }
DateTime DateTime::AddMinutes(double value) const { return AddMillisecondsRounded(*this, value, 60'000.0); }
DateTime DateTime::AddHours(double value) const { return AddMillisecondsRounded(*this, value, 3'600'000.0); }
DateTime DateTime::AddDays(double value) const { return AddMillisecondsRounded(*this, value, 86'400'000.0); }

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    GetDate(y, m, d);
    // Months are numbered through all years, January of year 1 being 12. For 31 January 2024 plus
    // one month, index is 24288 + 0 + 1 = 24289, which splits into year 2024 and month 2; the day
    // is then cut to 29. The time of day is kept.
    int64_t index = static_cast<int64_t>(y) * 12 + (m - 1) + months;
    if (index < 12) return DateTime(0, kind);
    if (index >= 10000LL * 12) return DateTime(MAX_TICKS, kind);
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = std::min(d, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TPD + ticks % TPD, kind);
}

DateTime DateTime::AddYears(int years) const {
    int64_t months = static_cast<int64_t>(years) * 12;
    // 200,000 months is more than the 9999 years the calendar holds, so the clamp changes no
    // result: AddMonths reaches the same end of the range. It only makes the value fit an int.
    return AddMonths(static_cast<int>(std::clamp<int64_t>(months, -200'000, 200'000)));
}

// ---- zones ----

TimeSpan DateTime::LocalUtcOffsetAt(const DateTime& utc) { return TimeSpan(LocalOffsetSeconds(UnixSecondsOf(utc.ticks)) * TPS); }
TimeSpan DateTime::LocalUtcOffset() { return LocalUtcOffsetAt(UtcNow()); }

DateTime DateTime::ToLocalTime() const {
    // A value of unspecified kind is taken as UTC here but as local time in ToUniversalTime, so
    // either call shifts it by the offset.
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks + LocalOffsetSeconds(UnixSecondsOf(ticks)) * TPS), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    return DateTime(ClampTicks(ticks - LocalOffsetForLocalTicks(ticks) * TPS), DateTimeKind::Utc);
}

// ---- binary form ----

int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        // A local time is stored as its UTC instant, so a reader in another zone gets the same
        // moment in its own local time. East of Greenwich the first hours of year 1 fall below
        // zero: midnight at +7 hours is -252,000,000,000 ticks, which the next line wraps to just
        // under the ceiling.
        int64_t stored = ticks - LocalOffsetForLocalTicks(ticks) * TPS;
        if (stored < 0) stored += TICKS_CEILING;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | KIND_LOCAL);
    }
    uint64_t bits = static_cast<uint64_t>(ticks) | (kind == DateTimeKind::Utc ? KIND_UTC : 0);
    return static_cast<int64_t>(bits);
}

std::optional<DateTime> DateTime::FromBinary(int64_t data) {
    uint64_t bits = static_cast<uint64_t>(data);
    int64_t t = static_cast<int64_t>(bits & TICKS_MASK);
    if (bits & KIND_LOCAL) {
        // UTC ticks; values just below the ceiling stand for instants before 0001-01-01 UTC.
        if (t > TICKS_CEILING - TPD) t -= TICKS_CEILING;
        // The clamp serves the zone lookup alone; t itself may still be negative here.
        int64_t offsetSeconds = LocalOffsetSeconds(UnixSecondsOf(std::clamp<int64_t>(t, 0, MAX_TICKS)));
        t += offsetSeconds * TPS;
        // A time that falls before 0001-01-01 in the reader's zone moves on by one day and keeps
        // its time of day.
        if (t < 0) t += TPD;
        if (t < 0 || t > MAX_TICKS) return std::nullopt;
        return DateTime(t, DateTimeKind::Local);
    }
    if (t > MAX_TICKS) return std::nullopt;
    return DateTime(t, (bits & KIND_UTC) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::FromBinaryString(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so a plus is dropped first. "+-5" keeps its
    // plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: trailing characters, an empty text and a value too big
    // for 64 bits all give nothing.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return FromBinary(value);
}

// ---- Unix time ----

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t MIN_SECONDS = -UNIX_EPOCH_TICKS / TPS;
    constexpr int64_t MAX_SECONDS = (MAX_TICKS - UNIX_EPOCH_TICKS) / TPS;
    // Clamping before the multiplication keeps it from overflowing, so any input gives a date
    // between the first and last supported ones.
    return DateTime(UNIX_EPOCH_TICKS + std::clamp(seconds, MIN_SECONDS, MAX_SECONDS) * TPS, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t MIN_MS = -UNIX_EPOCH_TICKS / TPMS;
    constexpr int64_t MAX_MS = (MAX_TICKS - UNIX_EPOCH_TICKS) / TPMS;
    return DateTime(UNIX_EPOCH_TICKS + std::clamp(milliseconds, MIN_MS, MAX_MS) * TPMS, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Local times are converted first; an unspecified kind counts as UTC.
    int64_t t = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
    return FloorDiv(t - UNIX_EPOCH_TICKS, TPS);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    int64_t t = kind == DateTimeKind::Local ? ToUniversalTime().ticks : ticks;
    return FloorDiv(t - UNIX_EPOCH_TICKS, TPMS);
}

// ---- text ----

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    DateTime value = *this;
    if (format.size() == 1) {
        std::string_view pattern = StandardPattern(format[0]);
        if (!pattern.empty()) {
            // These patterns end in a literal GMT or Z, which would be untrue of a local time. An
            // unspecified kind is printed unchanged.
            if ((format[0] == 'r' || format[0] == 'R' || format[0] == 'u') && kind == DateTimeKind::Local)
                value = ToUniversalTime();
            format = pattern;
        }
    }
    int year, month, day;
    value.GetDate(year, month, day);
    const int hour = value.Hour();
    const int64_t fraction = value.ticks % TPS;
    // A function, so that the zone is looked up only for patterns that show an offset. An
    // unspecified kind counts as local for z, while K writes nothing for it.
    auto offsetSeconds = [&]() -> int64_t {
        if (value.kind == DateTimeKind::Utc) return 0;
        return LocalOffsetForLocalTicks(value.ticks);
    };

    std::string out;
    auto token = [&](char c, int n) {
        switch (c) {
        case 'y':
            // One or two letters give the year within its century: 2005 is "5" for y and "05" for
            // yy, and "2005" for yyyy.
            if (n <= 2) AppendPadded(out, year % 100, n);
            else AppendPadded(out, year, n);
            break;
        case 'M':
            if (n <= 2) AppendPadded(out, month, n);
            else out += n == 3 ? MONTH_ABBREVIATIONS[month - 1] : MONTH_NAMES[month - 1];
            break;
        case 'd':
            if (n <= 2) AppendPadded(out, day, n);
            else out += n == 3 ? DAY_ABBREVIATIONS[static_cast<int>(value.DayOfWeek())] : DAY_NAMES[static_cast<int>(value.DayOfWeek())];
            break;
        case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, std::min(n, 2)); break;
        case 'H': AppendPadded(out, hour, std::min(n, 2)); break;
        case 'm': AppendPadded(out, value.Minute(), std::min(n, 2)); break;
        case 's': AppendPadded(out, value.Second(), std::min(n, 2)); break;
        case 'f':
        case 'F': {
            n = std::min(n, 7);
            int64_t digits = fraction;
            // Digits beyond the wanted ones are cut, not rounded: a fraction of 1234567 ticks
            // under fff is divided by ten four times, giving 123. Padding then restores leading
            // zeros, so 500000 under ff is "05".
            for (int i = n; i < 7; ++i) digits /= 10;
            std::string text;
            AppendPadded(text, digits, n);
            if (c == 'F') {
                while (!text.empty() && text.back() == '0') text.pop_back();
                // When nothing is left of the fraction, the point written before it goes too, so
                // "ss.FFF" on a whole second shows no trailing point.
                if (text.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += text;
            break;
        }
        case 't': out += hour < 12 ? (n == 1 ? "A" : "AM") : (n == 1 ? "P" : "PM"); break;
        case 'z': AppendOffset(out, offsetSeconds(), n); break;
        case 'K':
            if (value.kind == DateTimeKind::Utc) out += 'Z';
            else if (value.kind == DateTimeKind::Local) AppendOffset(out, offsetSeconds(), 3);
            break;
        case 'g': out += "A.D."; break;
        case ':': out += ':'; break;
        case '/': out += '/'; break;
        default: out.append(n, c); break;
        }
    };

    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        switch (c) {
        case '\'':
        case '"': out += ReadQuoted(format, i); break;
        case '\\':
            if (i + 1 < format.size()) out += format[i + 1];
            else out += '\\';
            i += 2;
            break;
        case '%':
            // The percent sign makes a single letter a custom pattern: "%d" is the day of the
            // month, while "d" alone is the standard short date.
            if (i + 1 < format.size()) token(format[i + 1], 1);
            i += 2;
            break;
        case 'y': case 'M': case 'd': case 'h': case 'H': case 'm': case 's': case 'f': case 'F': case 't': case 'z':
        case 'K': case 'g': {
            int n = RepeatCount(format, i);
            token(c, n);
            i += n;
            break;
        }
        default:
            token(c, 1);
            ++i;
            break;
        }
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind assumeKind) {
    if (format.size() == 1 && !StandardPattern(format[0]).empty()) format = StandardPattern(format[0]);
    if (format.empty()) return std::nullopt;

    Parser p{text};
    // What the format does not mention keeps these values, so a time alone lands on 0001-01-01.
    // The -1 marks fields not met, which the checks at the end rely on.
    int year = 1, month = 1, day = 1, hour = 0, hour12 = -1, minute = 0, second = 0, pm = -1, dayOfWeek = -1;
    int64_t fraction = 0;
    std::optional<int64_t> offset;
    bool utc = false;

    auto token = [&](char c, int n) -> bool {
        int v = 0;
        switch (c) {
        case 'y':
            if (!p.DigitsFor(n, v)) return false;
            // Two-digit years below 30 belong to the 2000s and the others to the 1900s: 29 is
            // 2029, 30 is 1930.
            year = n <= 2 ? (v < 30 ? 2000 + v : 1900 + v) : v;
            return true;
        case 'M':
            if (n <= 2) return p.DigitsFor(n, month);
            // An unknown name gives -1, which becomes month 0 and fails the next line.
            month = (n == 3 ? p.Name(MONTH_ABBREVIATIONS) : p.Name(MONTH_NAMES)) + 1;
            return month > 0;
        case 'd':
            if (n <= 2) return p.DigitsFor(n, day);
            dayOfWeek = n == 3 ? p.Name(DAY_ABBREVIATIONS) : p.Name(DAY_NAMES);
            return dayOfWeek >= 0;
        case 'h': return p.DigitsFor(std::min(n, 2), hour12) && hour12 <= 12;
        case 'H': return p.DigitsFor(std::min(n, 2), hour);
        case 'm': return p.DigitsFor(std::min(n, 2), minute);
        case 's': return p.DigitsFor(std::min(n, 2), second);
        case 'f':
        case 'F': {
            n = std::min(n, 7);
            size_t start = p.pos;
            // f needs exactly n digits; F takes up to n, even none.
            if (!p.Digits(c == 'f' ? n : 0, n, v)) return false;
            int64_t f = v;
            // Scales the digits read to ticks: "25" is multiplied by ten five times, giving
            // 2,500,000, a quarter of a second.
            for (size_t i = p.pos - start; i < 7; ++i) f *= 10;
            fraction = f;
            return true;
        }
        case 't':
            if (n == 1) {
                if (p.pos < p.text.size() && (p.text[p.pos] == 'A' || p.text[p.pos] == 'a')) pm = 0;
                else if (p.pos < p.text.size() && (p.text[p.pos] == 'P' || p.text[p.pos] == 'p')) pm = 1;
                else return false;
                ++p.pos;
                return true;
            }
            if (p.pos + 2 > p.text.size()) return false;
            if (IEquals(p.text.substr(p.pos, 2), "AM")) pm = 0;
            else if (IEquals(p.text.substr(p.pos, 2), "PM")) pm = 1;
            else return false;
            p.pos += 2;
            return true;
        case 'z': {
            int64_t s;
            if (!p.Offset(n, s)) return false;
            offset = s;
            return true;
        }
        case 'K': {
            if (p.Literal("Z")) { utc = true; return true; }
            int64_t s;
            size_t start = p.pos;
            if (p.Offset(3, s)) { offset = s; return true; }
            // Offset may have consumed a sign or digits before it failed. Put back, they are left
            // for the rest of the format to match or refuse.
            p.pos = start;
            return true; // K may be empty
        }
        case 'g': return p.Literal("A.D.") || p.Literal("AD");
        default: return p.Literal(std::string(n, c));
        }
    };

    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        bool ok = true;
        switch (c) {
        case '\'':
        case '"': {
            std::string literal = ReadQuoted(format, i);
            ok = p.Literal(literal);
            if (literal == "GMT" || literal == "Z") utc = true;
            break;
        }
        case '\\':
            ok = i + 1 < format.size() && p.Literal(format.substr(i + 1, 1));
            i += 2;
            break;
        case '%':
            ok = i + 1 < format.size() && token(format[i + 1], 1);
            i += 2;
            break;
        case 'y': case 'M': case 'd': case 'h': case 'H': case 'm': case 's': case 'f': case 'F': case 't': case 'z':
        case 'K': case 'g': {
            int n = RepeatCount(format, i);
            ok = token(c, n);
            i += n;
            break;
        }
        default:
            ok = token(c, 1);
            ++i;
            break;
        }
        if (!ok) return std::nullopt;
    }
    // Text left over after the format is an error, not ignored.
    if (p.pos != text.size()) return std::nullopt;

    // 12 counts as 0 before the afternoon is added, so 12 AM is hour 0 and 12 PM hour 12. An hour
    // read by h replaces one read by H, and without an AM/PM mark it is a morning hour.
    if (hour12 >= 0) hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    else if (pm >= 0 && (pm == 1) != (hour >= 12)) return std::nullopt; // "13:00 AM"
    auto date = TryCreate(year, month, day, hour, minute, second, 0, assumeKind);
    if (!date) return std::nullopt;
    // The fraction is added as ticks because TryCreate takes whole milliseconds and would lose the
    // last four digits.
    DateTime result(date->ticks + fraction, assumeKind);
    // A day name must agree with the date, which is known only now that all fields are read.
    if (dayOfWeek >= 0 && dayOfWeek != static_cast<int>(result.DayOfWeek())) return std::nullopt;
    // The text gives the wall clock at that offset, so 12:00 at +07:00 becomes 05:00 UTC. An
    // offset or UTC mark in the text overrides assumeKind.
    if (offset) return DateTime(result.ticks - *offset * TPS, DateTimeKind::Utc);
    if (utc) return DateTime(result.ticks, DateTimeKind::Utc);
    return result;
}

// ---- monotonic clock ----

namespace {
// Set while the program's static objects are initialised, so both readings below count from about
// the start of the process, not from a date. The steady clock never runs backward, even when the
// system time is changed.
const std::chrono::steady_clock::time_point PROCESS_START = std::chrono::steady_clock::now();
}

double MonotonicClock::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - PROCESS_START).count();
}

int64_t MonotonicClock::Ticks() {
    auto since = std::chrono::steady_clock::now() - PROCESS_START;
    // The same 100-nanosecond unit as DateTime's ticks but with another origin, so it suits
    // measuring intervals and not building dates.
    return std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(since).count();
}

} // namespace engine
