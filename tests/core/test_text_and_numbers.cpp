/*
 * Feeds fixed inputs to static text, number, colour and date helpers and compares the exact
 * result. The tests need no fixture and share no state, so they can run in any order. Most walk a
 * small table of cases, and several add the input to the failure message so that a failing row can
 * be told apart. Edge inputs such as zero, negative, empty and malformed values stand beside the
 * ordinary ones, because callers rely on the fallback as much as on the normal answer.
 */
#include "core/DateTimeUtils.h"
#include "core/GMath.h"
#include "core/QXExtensionMethods.h"
#include "core/QXUtils.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::DateTime;
using engine::TimeSpan;
using Q = QXExtensionMethods;

namespace {
// The markup goes around the digits alone; unit letters and spaces stay outside, which is why the
// expected texts are pieced together.
std::string Tag(const std::string& n) { return "<size=50><color=#ffd570>" + n + "</color></size>"; }
} // namespace

TEST(TextHelpers, TimerTexts) {
    // The flag drops the hours field when it is zero; with false the same 45 s keeps its "00"
    // hours.
    EXPECT_EQ(Q::ToStringHHMMSS(TimeSpan(0, 0, 45), true), Tag("00") + "m   " + Tag("45") + "s");
    EXPECT_EQ(Q::ToStringHHMMSS(TimeSpan(0, 0, 45), false), Tag("00") + "h   " + Tag("00") + "m   " + Tag("45") + "s");
    // There is no day field here, so days fold into the hours: 1 x 24 + 2 = 26.
    EXPECT_EQ(Q::ToStringHHMMSS(TimeSpan(1, 2, 3, 4), true), Tag("26") + "h   " + Tag("03") + "m   " + Tag("04") + "s");
    EXPECT_EQ(Q::ToStringHHMMSS(TimeSpan(100, 0, 0), false), Tag("100") + "h   " + Tag("00") + "m   " + Tag("00") + "s");
    // The sign sits on the seconds and the digits are still padded to two, so -5 becomes "-05".
    EXPECT_EQ(Q::ToStringHHMMSS(TimeSpan(0, 0, -5), true), Tag("00") + "m   " + Tag("-05") + "s");

    struct Case { TimeSpan span; const char* text; };
    // This format splits days off instead: 100 h is 4 x 24 + 4, giving "4d 04:00:00". Under a full
    // day the prefix is left out.
    for (Case c : {Case{TimeSpan(1, 2, 3, 4), "1d 02:03:04"}, Case{TimeSpan(2, 3, 4), "02:03:04"},
                   Case{TimeSpan(100, 0, 0), "4d 04:00:00"}, Case{TimeSpan(0, 0, 0), "00:00:00"}})
        EXPECT_EQ(Q::ToStringDDHHMMSS(c.span), c.text);
    EXPECT_EQ(Q::ToString_yyyyMMddHHmmss(DateTime(2018, 6, 1, 9, 30, 5)), "20180601093005");
}

TEST(TextHelpers, RomanNumerals) {
    struct Case { int n; const char* roman; };
    // 1994 splits into M, CM, XC and IV. Past 3999 the M simply repeats, and zero or a negative
    // number gives an empty text.
    for (Case c : {Case{1994, "MCMXCIV"}, Case{3999, "MMMCMXCIX"}, Case{4, "IV"}, Case{4000, "MMMM"}, Case{9, "IX"},
                   Case{0, ""}, Case{-3, ""}})
        EXPECT_EQ(Q::ToRoman(c.n), c.roman) << c.n;
}

TEST(TextHelpers, ReplacingAndCasing) {
    // The second argument is the inside of a character class naming what is kept; whatever falls
    // outside it is replaced.
    EXPECT_EQ(Q::ReplaceSpecialChars("a-b_c", "a-z", ""), "abc");
    // A run of unwanted characters collapses into one replacement: two spaces give one underscore,
    // and so does "!!".
    EXPECT_EQ(Q::ReplaceSpecialChars("x  y!!z", "a-z", "_"), "x_y_z");
    EXPECT_EQ(Q::ReplaceSpecialChars("abc", "z-a", ""), "abc"); // a broken class is logged, the text kept
    // The characters of the second argument are looked for one by one, not as the sequence ".,".
    EXPECT_EQ(Q::ReplaceIn("a.b,c", ".,", " "), "a b c");
    EXPECT_EQ(Q::ReplaceIn("a.b", ".b", "b"), "abb"); // later characters act on earlier replacements
    EXPECT_EQ(Q::ToUpperFirstLetter("ship"), "Ship");
    EXPECT_EQ(Q::ToUpperFirstLetter(""), "");
    EXPECT_EQ(Q::ToUpperFirstLetterWithSpaces("lastShipLevel"), "Last Ship Level");
    EXPECT_EQ(Q::ToUpperFirstLetterWithSpaces("ABC"), "A B C");
    // A capital that already follows a space gets no second one, so finished text passes through
    // unchanged.
    EXPECT_EQ(Q::ToUpperFirstLetterWithSpaces("Last Ship"), "Last Ship");
    EXPECT_EQ(Q::ToColorTagged("win", "ff0000"), "[ff0000]win[-]");
    EXPECT_EQ(Q::ToLongString({"a", "b", "c"}), "a,b,c");
    EXPECT_EQ(Q::ToLongString({}), "");
    EXPECT_TRUE(Q::In(std::string("Home"), {"Level", "Home"}));
    EXPECT_FALSE(Q::In(std::string("home"), {"Level", "Home"}));
    EXPECT_TRUE(Q::In(3, {1, 2, 3}));
    EXPECT_FALSE(Q::In(0.5f, {0.25f}));

    // The result pairs the whole tag, ready to be searched for, with the value after the equals
    // sign. It is empty when the text has no such tag.
    auto tag = Q::ReplaceRichTextVar("Win <gold=250> now", "gold");
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->first, "<gold=250>");
    EXPECT_EQ(tag->second, "250");
    EXPECT_FALSE(Q::ReplaceRichTextVar("nothing here", "gold"));
}

TEST(TextHelpers, HexColours) {
    struct Case { Color colour; const char* hex; };
    // Channels scale by 255, so 0.2 becomes 51, which is 33 in hexadecimal. Values outside 0 to 1
    // are clamped: 2 gives FF and -1 gives 00.
    for (Case c : {Case{Color(1, 1, 1), "FFFFFF"}, Case{Color(0, 0, 0), "000000"}, Case{Color(1, 0.2f, 0), "FF3300"},
                   // 0.5 x 255 = 127.5: the remainder rounds to 16 and carries instead of indexing past the table.
                   Case{Color(0.5f, 0.5f, 0.5f), "808080"},
                   Case{Color(2, -1, 0.5f), "FF0080"}})
        EXPECT_EQ(Q::ToHex(c.colour), c.hex);
    // The pairs ff, d5 and 70 are 255, 213 and 112. Six digits carry no alpha, so it comes out as
    // 1.
    Color c = Q::ToColor("ffd570");
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 213 / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 112 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    EXPECT_EQ(QXUtils::HexToRGB("FFD570"), c);
    EXPECT_EQ(Q::ToColor("abc"), Color(0, 0, 0, 1)); // too short: logged, black
    // Hexadecimal digits.
    EXPECT_EQ(QXUtils::HexToInt('a'), 10);
    EXPECT_EQ(QXUtils::HexToInt('F'), 15);
    EXPECT_EQ(QXUtils::HexToInt('7'), 7);
    // -1 marks a character that is no hexadecimal digit; 0 could not, being a valid digit value.
    EXPECT_EQ(QXUtils::HexToInt('g'), -1);
    EXPECT_EQ(QXUtils::GetHex(11), 'B');
    EXPECT_EQ(QXUtils::GetHex(16), '0');
}

TEST(NumberHelpers, SignsRangesAndIndexes) {
    EXPECT_EQ(Q::PlusAbsolute(5, 2), 7);
    EXPECT_EQ(Q::PlusAbsolute(-5, 2), -7);
    // The amount pushes away from zero, and zero itself counts as the negative side, so 0 and 3
    // give -3.
    EXPECT_EQ(Q::PlusAbsolute(0, 3), -3);
    EXPECT_FLOAT_EQ(Q::PlusAbsolute(0.0f, 2.0f), -2.0f);
    EXPECT_TRUE(Q::IsInRange(5, 5, 6));
    EXPECT_FALSE(Q::IsInRange(7.0f, 5.0f, 6.0f));

    std::vector<float> bounds = {10, 20, 30};
    struct Case { float value; int index; };
    // The answer is the first bound that is not below the value: 15 passes 10 and stops at 20,
    // index 1. Negative values and those above the last bound give -1.
    for (Case c : {Case{10, 0}, Case{0, 0}, Case{15, 1}, Case{20, 1}, Case{30, 2}, Case{31, -1}, Case{-1, -1}}) {
        EXPECT_EQ(Q::GetIndexInRangeArray(c.value, bounds), c.index) << c.value;
        // The JSON form must agree with the float form even when a bound is written as a string.
        EXPECT_EQ(Q::GetIndexInRangeJson(c.value, engine::Json::parse(R"(["10", 20, 30.0])")), c.index) << c.value;
    }
    EXPECT_EQ(Q::GetIndexInRangeJson(5, engine::Json::object()), -1);
}

TEST(NumberHelpers, CompactNumbers) {
    struct Case { double raw; const char* text; };
    // The unit is picked before the decimal is rounded: 999999 is under a million, so 999.999
    // prints as "1000.0K". Below 1000 the fraction is cut, and negatives are not shortened.
    for (Case c : {Case{999, "999"}, Case{999.9, "999"}, Case{1000, "1.0K"}, Case{1500, "1.5K"}, Case{999999, "1000.0K"},
                   Case{2500000, "2.5M"}, Case{3000000000.0, "3.0B"}, Case{-5000, "-5000"}, Case{0, "0"}})
        EXPECT_EQ(QXUtils::GetCompactNumber(c.raw), c.text) << c.raw;
}

TEST(NumberHelpers, Rounding) {
    struct Case { int value; int rounded; };
    // Without a step the size of the number picks it: 1999 is cut to hundreds, 19999 to thousands,
    // 123456 to ten thousands. Cutting goes towards zero, so -150 becomes -100.
    for (Case c : {Case{1999, 1900}, Case{2000, 2000}, Case{19999, 19000}, Case{123456, 120000}, Case{250000, 200000},
                   Case{-150, -100}, Case{99, 0}})
        EXPECT_EQ(GMath::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(GMath::Round(57, 10), 50);
    // A step of zero answers 0 instead of dividing by it.
    EXPECT_EQ(GMath::Round(57, 0), 0);
    // Ties go to the even neighbour: 0.125 x 100 = 12.5 becomes 12. In float arithmetic 0.35 x 10
    // lands on 3.5 and becomes 4, and 1.005 x 100 lands on 100.5 and becomes 100.
    EXPECT_FLOAT_EQ(QXUtils::RoundToTwoDecimalPlaces(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(QXUtils::RoundToOneDecimalPlaces(0.35f), 0.4f);
    EXPECT_FLOAT_EQ(QXUtils::RoundToTwoDecimalPlaces(1.005f), 1.0f);
    EXPECT_EQ(QXUtils::GetUpgradeGold(1, 1000, 1.5f), 1000);
    // Level 1 costs the base price and each further level multiplies it: 1000 x 1.5 x 1.5 = 2250.
    EXPECT_EQ(QXUtils::GetUpgradeGold(3, 1000, 1.5f), 2250);
    EXPECT_EQ(QXUtils::GetUpgradeGold(2, 125, 1.0f), 120); // 12.5 rounds to the even 12
}

TEST(DateTimeHelpers, TextsAndRemainingTime) {
    EXPECT_EQ(DateTimeUtils::CheckAddZero(7), "07");
    EXPECT_EQ(DateTimeUtils::CheckAddZero(12), "12");
    EXPECT_EQ(DateTimeUtils::FormatTime(5, 7, 30), "05:07:30");
    EXPECT_EQ(DateTimeUtils::ConvertOnlyDateString(DateTime(2018, 6, 1)), "2018/06/01");
    EXPECT_EQ(DateTimeUtils::ConvertOnlyTimeToString(DateTime(2018, 6, 1, 9, 5, 0)), "09:05:00");
    // The hour does not wrap at midnight: 23:59:50 plus 15 s reads "24:00:05".
    EXPECT_EQ(DateTimeUtils::ConvertOnlyTimeToStringAfter(DateTime(2018, 6, 1, 23, 59, 50), 0, 0, 15), "24:00:05");
    auto remain = DateTimeUtils::CalculateRemainTime(DateTime(2018, 6, 1, 10, 59, 50), DateTime(2018, 6, 1, 11, 0, 10));
    EXPECT_EQ(remain, (std::array<int, 3>{0, 0, 20}));
    auto earlier = DateTimeUtils::CalculateRemainTime(DateTime(2018, 6, 1, 11, 0, 10), DateTime(2018, 6, 1, 10, 59, 50));
    EXPECT_EQ(earlier, (std::array<int, 3>{0, 59, 40}));

    // The result is in seconds and two parts mean hours and minutes: 3600 + 1800 = 5400. Text with
    // one part or with letters gives 0.
    EXPECT_FLOAT_EQ(DateTimeUtils::ConvertTimeDuration("1:30"), 5400);
    EXPECT_FLOAT_EQ(DateTimeUtils::ConvertTimeDuration("1:30:15"), 5415);
    EXPECT_FLOAT_EQ(DateTimeUtils::ConvertTimeDuration("90"), 0);
    EXPECT_FLOAT_EQ(DateTimeUtils::ConvertTimeDuration("a:b"), 0);

    auto full = DateTimeUtils::ConvertToFullDateTime("2024/02/29", "23:05:09");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, DateTime(2024, 2, 29, 23, 5, 9));
    EXPECT_EQ(full->Kind(), engine::DateTimeKind::Utc);
    // Month 13, 30 February, dashes for slashes and a time without seconds each give an empty
    // result rather than a date moved to the nearest valid one.
    EXPECT_FALSE(DateTimeUtils::ConvertToFullDateTime("2023/13/01", "00:00:00"));
    EXPECT_FALSE(DateTimeUtils::ConvertToFullDateTime("2023/02/30", "00:00:00"));
    EXPECT_FALSE(DateTimeUtils::ConvertToFullDateTime("2023-01-01", "00:00:00"));
    EXPECT_FALSE(DateTimeUtils::ConvertToFullDateTime("2023/01/01", "12:00"));

    // The second value is the midnight that ends the given day, here carrying over month and year.
    auto [now, midnight] = DateTimeUtils::Next24hHourDateTimeFromNow(DateTime(2023, 12, 31, 15, 0, 0));
    EXPECT_EQ(now, DateTime(2023, 12, 31, 15, 0, 0));
    EXPECT_EQ(midnight, DateTime(2024, 1, 1));
    EXPECT_EQ(DateTimeUtils::Next24hHourDateTimeFromNow(DateTime(2023, 5, 5, 0, 30, 0)).second, DateTime(2023, 5, 5));
}
