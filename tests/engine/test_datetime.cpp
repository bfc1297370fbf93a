#include "engine/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

namespace {

// Pins the machine zone for tests that convert between local time and UTC.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (saved.empty()) unsetenv("TZ");
        else setenv("TZ", saved.c_str(), 1);
        tzset();
    }

private:
    std::string saved;
};

constexpr const char* NEW_YORK = "EST5EDT,M3.2.0,M11.1.0"; // -5 h in winter, -4 h in summer
constexpr const char* TOKYO = "JST-9";

struct DateCase {
    int year, month, day, hour, minute, second, millisecond;
    int64_t ticks;
    int dayOfWeek, dayOfYear;
};

// Ticks, weekdays and days of the year computed independently from the proleptic calendar.
const DateCase DATES[] = {
    {1, 1, 1, 0, 0, 0, 0, 0LL, 1, 1},
    {1970, 1, 1, 0, 0, 0, 0, 621355968000000000LL, 4, 1},
    {2000, 2, 29, 23, 59, 59, 999, 630874655999990000LL, 2, 60},
    {2024, 2, 29, 12, 30, 45, 123, 638448066451230000LL, 4, 60},
    {2024, 3, 1, 0, 0, 0, 0, 638448480000000000LL, 5, 61},
    {2100, 2, 28, 6, 0, 0, 0, 662430744000000000LL, 0, 59},
    {2100, 3, 1, 0, 0, 0, 0, 662431392000000000LL, 1, 60},
    {1600, 12, 31, 0, 0, 0, 0, 504910368000000000LL, 0, 366},
    {2018, 6, 1, 9, 30, 5, 0, 636634422050000000LL, 5, 152},
    {9999, 12, 31, 23, 59, 59, 999, 3155378975999990000LL, 5, 365},
};

TEST(DateTime, DatesAndTicksAgree) {
    for (const auto& c : DATES) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        DateTime built(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(built.Ticks(), c.ticks);
        DateTime fromTicks(c.ticks);
        EXPECT_EQ(fromTicks.Year(), c.year);
        EXPECT_EQ(fromTicks.Month(), c.month);
        EXPECT_EQ(fromTicks.Day(), c.day);
        EXPECT_EQ(fromTicks.Hour(), c.hour);
        EXPECT_EQ(fromTicks.Minute(), c.minute);
        EXPECT_EQ(fromTicks.Second(), c.second);
        EXPECT_EQ(fromTicks.Millisecond(), c.millisecond);
        EXPECT_EQ(static_cast<int>(fromTicks.DayOfWeek()), c.dayOfWeek);
        EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(fromTicks.Date(), DateTime(c.year, c.month, c.day));
    }
    EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime::MAX_TICKS);
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UNIX_EPOCH_TICKS);
}

TEST(DateTime, ImpossibleDatesAreRejectedOrClamped) {
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29));
    EXPECT_TRUE(DateTime::TryCreate(2000, 2, 29));
    for (auto bad : {DateTime::TryCreate(2023, 2, 29), DateTime::TryCreate(2100, 2, 29), DateTime::TryCreate(2024, 13, 1),
                     DateTime::TryCreate(2024, 0, 1), DateTime::TryCreate(2024, 4, 31), DateTime::TryCreate(2024, 1, 0),
                     DateTime::TryCreate(0, 1, 1), DateTime::TryCreate(10000, 1, 1), DateTime::TryCreate(2024, 1, 1, 24),
                     DateTime::TryCreate(2024, 1, 1, 0, 60), DateTime::TryCreate(2024, 1, 1, 0, 0, -1)})
        EXPECT_FALSE(bad);

    EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2023, 13, 5), DateTime(2023, 12, 5));
    EXPECT_EQ(DateTime(0, 0, 0), DateTime(1, 1, 1));
    EXPECT_EQ(DateTime(2023, 1, 1, 25, 61, 99), DateTime(2023, 1, 1, 23, 59, 59));
    EXPECT_EQ(DateTime(int64_t{-5}).Ticks(), 0);
    EXPECT_EQ(DateTime(INT64_MAX).Ticks(), DateTime::MAX_TICKS);
}

TEST(DateTime, CalendarArithmetic) {
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 15, 8, 0, 0).AddMonths(-13), DateTime(2022, 12, 15, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 0, 0).AddHours(1.5), DateTime(2025, 1, 1, 0, 30, 0));
    EXPECT_EQ(DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0004), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0005), DateTime(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-0.0005), DateTime(2023, 12, 31, 23, 59, 59, 999));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 28), TimeSpan::FromDays(2));
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc).Add(TimeSpan(0, 0, 1)).Kind(), DateTimeKind::Utc);
    // Past either end of the calendar the value sticks to the end instead of wrapping.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(INT64_MAX), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::MinValue().AddYears(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(9999, 6, 1).AddMonths(12), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(std::nan("")), DateTime(2024, 1, 1));
    EXPECT_TRUE(DateTime(2024, 1, 1) < DateTime(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
}

TEST(DateTime, ZoneConversionsUseTheMachineZone) {
    ZoneGuard zone(NEW_YORK);
    DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::LocalUtcOffsetAt(winter), TimeSpan::FromHours(-5));
    EXPECT_EQ(DateTime::LocalUtcOffsetAt(summer), TimeSpan::FromHours(-4));
    // Unspecified is taken as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 15, 12, 0, 0).ToUniversalTime(), DateTime(2024, 1, 15, 17, 0, 0));
    EXPECT_EQ(winter.ToUniversalTime(), winter);
}

TEST(DateTime, BinaryFormRoundTripsForEveryKind) {
    ZoneGuard zone(NEW_YORK);
    const DateTime utc(2018, 6, 1, 9, 30, 5, 123, DateTimeKind::Utc);
    const DateTime unspecified(2018, 6, 1, 9, 30, 5, 123);
    const DateTime local(2018, 6, 1, 9, 30, 5, 123, DateTimeKind::Local);

    EXPECT_EQ(unspecified.ToBinary(), unspecified.Ticks());
    EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()), static_cast<uint64_t>(utc.Ticks()) | 0x4000000000000000ULL);
    // Local stores the UTC instant (09:30 in New York in June is 13:30 UTC) with the top bit.
    EXPECT_EQ(static_cast<uint64_t>(local.ToBinary()),
              static_cast<uint64_t>(DateTime(2018, 6, 1, 13, 30, 5, 123).Ticks()) | 0x8000000000000000ULL);
    EXPECT_LT(local.ToBinary(), 0);

    for (const DateTime& d : {utc, unspecified, local, DateTime::MaxValue(), DateTime::MinValue()}) {
        auto back = DateTime::FromBinary(d.ToBinary());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), d.Ticks());
        EXPECT_EQ(back->Kind(), d.Kind());
        auto fromText = DateTime::FromBinaryString(d.ToBinaryString());
        ASSERT_TRUE(fromText);
        EXPECT_EQ(fromText->Ticks(), d.Ticks());
        EXPECT_EQ(fromText->Kind(), d.Kind());
    }

    // The same stored local value read in another zone names the same instant.
    std::string stored = local.ToBinaryString();
    {
        ZoneGuard tokyo(TOKYO);
        auto read = DateTime::FromBinaryString(stored);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, DateTime(2018, 6, 1, 22, 30, 5, 123));
        EXPECT_EQ(read->Kind(), DateTimeKind::Local);
    }
}

TEST(DateTime, LocalMidnightOfYearOneAheadOfUtcRoundTrips) {
    // Its UTC instant lies before 0001-01-01; the binary form wraps it below the kind bits.
    ZoneGuard zone(TOKYO);
    DateTime early(1, 1, 1, 3, 0, 0, DateTimeKind::Local);
    auto back = DateTime::FromBinary(early.ToBinary());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, early);
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}

TEST(DateTime, BadBinaryTextIsRejected) {
    for (const char* text : {"", " ", "abc", "12x", "1.5", "--5", "+", "99999999999999999999", "0x10",
                             "4611686018427387903" /* ticks past year 9999 */})
        EXPECT_FALSE(DateTime::FromBinaryString(text)) << text;
    auto spaced = DateTime::FromBinaryString("  636634422050000000 ");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(*spaced, DateTime(2018, 6, 1, 9, 30, 5));
    EXPECT_TRUE(DateTime::FromBinaryString("+636634422050000000"));
}

TEST(DateTime, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    DateTime t = DateTime::FromUnixTimeMilliseconds(1527845405123);
    EXPECT_EQ(t, DateTime(2018, 6, 1, 9, 30, 5, 123));
    EXPECT_EQ(t.ToUnixTimeMilliseconds(), 1527845405123);
    EXPECT_EQ(t.ToUnixTimeSeconds(), 1527845405);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeMilliseconds(), -500);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX).Ticks(), DateTime::MAX_TICKS - DateTime::MAX_TICKS % 10'000'000);
    ZoneGuard zone(NEW_YORK);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 5 * 3600);
}

TEST(DateTime, ClockOverrideFixesNow) {
    ZoneGuard zone(NEW_YORK);
    const int64_t fixed = DateTime(2030, 1, 2, 3, 4, 5).Ticks();
    DateTime::SetClockOverride([fixed] { return fixed; });
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 2, 3, 4, 5));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 1, 1, 22, 4, 5));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2030, 1, 1));
    EXPECT_EQ(DateTime::LocalUtcOffset(), TimeSpan::FromHours(-5));
    DateTime::SetClockOverride(nullptr);

    auto systemSeconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ToUnixTimeSeconds()), static_cast<double>(systemSeconds), 5.0);
}

TEST(DateTime, CustomFormats) {
    const DateTime morning(2018, 6, 1, 9, 30, 5, 7);
    struct Case { const char* format; const char* expected; };
    const Case cases[] = {
        {"yyyyMMddHHmmss", "20180601093005"},
        {"dd-MM-yyyy_HH:mm:ss", "01-06-2018_09:30:05"},
        {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "Fri, 01 Jun 2018 09:30:05 GMT"},
        {"dddd d MMMM yy", "Friday 1 June 18"},
        {"M/d/y h:m:s tt", "6/1/18 9:30:5 AM"},
        {"hh t", "09 A"},
        {"fff|ff|f|FFF|FFFFFFF", "007|00|0|007|007"},
        {"HH:mm:ss.FFF", "09:30:05.007"},
        {"yyyyy", "02018"},
        {"'it\\'s' \"d\" \\'x\\'", "it's d 'x'"},
        {"\\H\\H HH%H", "HH 099"},
        {"%d", "1"},
        {"G", "06/01/2018 09:30:05"},
        {"", "06/01/2018 09:30:05"},
        {"s", "2018-06-01T09:30:05"},
        {"D", "Friday, 01 June 2018"},
        {"K", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(morning.ToString(c.format), c.expected) << c.format;

    EXPECT_EQ(DateTime(2018, 6, 1, 0, 15, 0).ToString("h:mm tt"), "12:15 AM");
    EXPECT_EQ(DateTime(2018, 6, 1, 12, 15, 0).ToString("h:mm tt"), "12:15 PM");
    EXPECT_EQ(DateTime(2018, 6, 1, 23, 15, 0).ToString("h:mm tt"), "11:15 PM");
    EXPECT_EQ(DateTime(2018, 6, 1, 9, 30, 5).ToString("HH:mm:ss.FFF"), "09:30:05");
    EXPECT_EQ(DateTime(2018, 6, 1, 9, 30, 5, 500, DateTimeKind::Utc).ToString("o"), "2018-06-01T09:30:05.5000000Z");
    EXPECT_EQ(DateTime(2018, 6, 1, 9, 30, 5, DateTimeKind::Utc).ToString("R"), "Fri, 01 Jun 2018 09:30:05 GMT");

    ZoneGuard zone(NEW_YORK);
    DateTime local(2018, 6, 1, 9, 30, 5, DateTimeKind::Local);
    EXPECT_EQ(local.ToString("zzz|zz|z|K"), "-04:00|-04|-4|-04:00");
    EXPECT_EQ(local.ToString("R"), "Fri, 01 Jun 2018 13:30:05 GMT");
    EXPECT_EQ(DateTime(2018, 6, 1, 9, 30, 5, DateTimeKind::Utc).ToString("zzz"), "+00:00");
}

TEST(DateTime, ParseRoundTripsTheGameFormats) {
    const char* formats[] = {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "yyyyMMddHHmmss", "dd-MM-yyyy_HH:mm:ss"};
    const DateTime dates[] = {DateTime(2018, 6, 1, 9, 30, 5), DateTime(2024, 2, 29, 23, 59, 59), DateTime(1, 1, 1),
                              DateTime(9999, 12, 31, 0, 0, 7), DateTime(2100, 3, 1, 12, 0, 0)};
    for (const char* format : formats) {
        for (const DateTime& d : dates) {
            std::string text = d.ToString(format);
            auto parsed = DateTime::ParseExact(text, format);
            ASSERT_TRUE(parsed) << format << " / " << text;
            EXPECT_EQ(*parsed, d) << text;
        }
    }
    auto http = DateTime::ParseExact("Fri, 01 Jun 2018 09:30:05 GMT", formats[0]);
    ASSERT_TRUE(http);
    EXPECT_EQ(http->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseExact("20180601093005", formats[1])->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::ParseExact("20180601093005", formats[1], DateTimeKind::Utc)->Kind(), DateTimeKind::Utc);
    // Day and month names are matched without regard to case, as web servers differ.
    EXPECT_TRUE(DateTime::ParseExact("fri, 01 JUN 2018 09:30:05 GMT", formats[0]));

    auto withFraction = DateTime::ParseExact("2018-06-01T09:30:05.1234567Z", "o");
    ASSERT_TRUE(withFraction);
    EXPECT_EQ(withFraction->Ticks(), DateTime(2018, 6, 1, 9, 30, 5).Ticks() + 1234567);
    EXPECT_EQ(withFraction->Kind(), DateTimeKind::Utc);
    auto withOffset = DateTime::ParseExact("2018-06-01 09:30 +02:00", "yyyy-MM-dd HH:mm zzz");
    ASSERT_TRUE(withOffset);
    EXPECT_EQ(*withOffset, DateTime(2018, 6, 1, 7, 30, 0));
    EXPECT_EQ(withOffset->Kind(), DateTimeKind::Utc);
    auto twelveHour = DateTime::ParseExact("6/1/2018 12:05 AM", "M/d/yyyy h:mm tt");
    ASSERT_TRUE(twelveHour);
    EXPECT_EQ(*twelveHour, DateTime(2018, 6, 1, 0, 5, 0));
    EXPECT_EQ(*DateTime::ParseExact("18", "yy"), DateTime(2018, 1, 1));
    EXPECT_EQ(*DateTime::ParseExact("45", "yy"), DateTime(1945, 1, 1));
}

TEST(DateTime, MalformedTextIsRejected) {
    const char* http = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";
    for (const char* text : {
             "",
             "garbage",
             "Fri, 01 Jun 2018 09:30:05",         // no zone
             "Fri, 01 Jun 2018 09:30:05 GMT+1",   // trailing text
             "Fri, 1 Jun 2018 09:30:05 GMT",      // one-digit day
             "Mon, 01 Jun 2018 09:30:05 GMT",     // wrong day of the week
             "Fri, 31 Jun 2018 09:30:05 GMT",     // no 31 June
             "Fri, 01 Jun 2018 24:00:00 GMT",     // hour 24
             "Fri, 01 Jun 2018 09:60:05 GMT",
             "Fri, 01 Foo 2018 09:30:05 GMT",
             "Fri, 01 Jun 18 09:30:05 GMT",
             "Friday, 01 Jun 2018 09:30:05 GMT",
             "Fri, 01 Jun 2018 09:30:05 UTC",
             "Fri,  01 Jun 2018 09:30:05 GMT",
         })
        EXPECT_FALSE(DateTime::ParseExact(text, http)) << text;
    EXPECT_FALSE(DateTime::ParseExact("2018060109300", "yyyyMMddHHmmss"));
    EXPECT_FALSE(DateTime::ParseExact("20180601093005 ", "yyyyMMddHHmmss"));
    EXPECT_FALSE(DateTime::ParseExact("2018o601093005", "yyyyMMddHHmmss"));
    EXPECT_FALSE(DateTime::ParseExact("20180229093005", "yyyyMMddHHmmss"));
    EXPECT_FALSE(DateTime::ParseExact("01-06-2018 09:30:05", "dd-MM-yyyy_HH:mm:ss"));
    EXPECT_FALSE(DateTime::ParseExact("13:00 AM", "HH:mm tt"));
    EXPECT_FALSE(DateTime::ParseExact("x", ""));
}

TEST(TimeSpan, ComponentsTruncateTowardZero) {
    struct Case {
        TimeSpan span;
        int days, hours, minutes, seconds, milliseconds;
        const char* text;
    };
    const Case cases[] = {
        {TimeSpan(1, 2, 3, 4), 1, 2, 3, 4, 0, "1.02:03:04"},
        {TimeSpan(-1, -2, -3, -4, -5), -1, -2, -3, -4, -5, "-1.02:03:04.0050000"},
        {TimeSpan::FromHours(-1.5), 0, -1, -30, 0, 0, "-01:30:00"},
        {TimeSpan::FromSeconds(-0.25), 0, 0, 0, 0, -250, "-00:00:00.2500000"},
        {TimeSpan(0, 0, -1) + TimeSpan::FromMilliseconds(1), 0, 0, 0, 0, -999, "-00:00:00.9990000"},
        {TimeSpan::FromHours(100), 4, 4, 0, 0, 0, "4.04:00:00"},
        {TimeSpan::FromTicks(1), 0, 0, 0, 0, 0, "00:00:00.0000001"},
        {TimeSpan::Zero(), 0, 0, 0, 0, 0, "00:00:00"},
        {TimeSpan::MaxValue(), 10675199, 2, 48, 5, 477, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), -10675199, -2, -48, -5, -477, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_EQ(c.span.ToString(), c.text);
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-1.5).TotalMinutes(), -90.0);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(-1.5).TotalHours(), -1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(1, 12, 0, 0).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
}

TEST(TimeSpan, ConstructionRoundsToMillisecondsAndSaturates) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.0005), TimeSpan::FromMilliseconds(1001));
    EXPECT_EQ(TimeSpan::FromSeconds(1.0004), TimeSpan::FromMilliseconds(1000));
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5), TimeSpan::FromMilliseconds(-1));
    EXPECT_EQ(TimeSpan::FromDays(1), TimeSpan(24, 0, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(90), TimeSpan(1, 30, 0));
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(0, 0, 1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(0, 0, 1), TimeSpan::MinValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-3).Duration(), TimeSpan(0, 0, 3));
    EXPECT_LT(TimeSpan::FromSeconds(-3), TimeSpan::Zero());
}

TEST(MonotonicClock, MovesForward) {
    double first = engine::MonotonicClock::Seconds();
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    double second = engine::MonotonicClock::Seconds();
    EXPECT_GE(first, 0.0);
    EXPECT_GE(second - first, 0.014);
    EXPECT_GE(engine::MonotonicClock::Ticks(), static_cast<int64_t>(second * 1e7));
}

} // namespace
