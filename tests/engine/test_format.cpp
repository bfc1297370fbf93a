/*
 * Pins down how numbers become text and text becomes numbers: rounding, grouped and fixed
 * decimals, shortest round-trip text, filled patterns and parsing. The functions are called
 * directly, without an engine fixture. Halves are treated in two ways: the rounding functions go
 * to the even neighbour, while the number and fixed formats go away from zero, so 2.5 rounds to 2
 * but is written as 3. Texts and parsed values must not depend on the process locale.
 */
#include "engine/Format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

using namespace engine;

namespace {

TEST(Format, RoundHalfEvenWorksOnTheDecimalValue) {
    struct Case { double value; int digits; double expected; };
    // Ties are judged on the shortest decimal text of the value, not on its binary expansion.
    // 2.675 is stored slightly below the half, yet counts as a tie and goes to 2.68 because 8 is
    // even; 1.005 goes to 1.00 because 0 is even. Negative digits round left of the point: with
    // -2, 1250 becomes 1200 and 1350 becomes 1400.
    const Case cases[] = {
        {2.5, 0, 2.0},       {3.5, 0, 4.0},        {-2.5, 0, -2.0},     {-3.5, 0, -4.0},
        {0.5, 0, 0.0},       {1.5, 0, 2.0},        {2.4999, 0, 2.0},    {2.5001, 0, 3.0},
        {0.03125, 4, 0.0312}, {0.03135, 4, 0.0314}, {0.125, 2, 0.12},   {0.135, 2, 0.14},
        {2.675, 2, 2.68},    {2.665, 2, 2.66},     {1.005, 2, 1.0},     {-2.675, 2, -2.68},
        {9.995, 2, 10.0},    {9.9951, 2, 10.0},    {0.0049, 2, 0.0},    {0.005, 2, 0.0},
        {0.015, 2, 0.02},    {0.006, 2, 0.01},     {123456.5, 0, 123456.0}, {1250, -2, 1200},
        {1350, -2, 1400},    {1e-320, 2, 0.0},     {1.23456789e20, 2, 1.23456789e20},
        {0.30000000000000004, 15, 0.3},             {5.0, 3, 5.0},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value, c.digits), c.expected) << c.value << " to " << c.digits;
    // Values that are not finite pass through unchanged.
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""), 2)));
    EXPECT_EQ(RoundHalfEven(std::numeric_limits<double>::infinity(), 2), std::numeric_limits<double>::infinity());
}

TEST(Format, RoundToEvenInt) {
    struct Case { double value; int expected; };
    // Results beyond the int range stop at its ends instead of overflowing. 2147483646.5 is a tie
    // just inside that range and goes down to the even 2147483646.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4999999, 2},
                          {2.5000001, 3}, {-7.2, -7}, {1e12, INT32_MAX}, {-1e12, INT32_MIN}, {2147483646.5, 2147483646}};
    for (const auto& c : cases) EXPECT_EQ(RoundToEvenInt(c.value), c.expected) << c.value;
    // NaN has no nearest integer; the agreed answer is 0.
    EXPECT_EQ(RoundToEvenInt(std::nan("")), 0);
    // 0.35 x 10 in single precision is exactly 3.5.
    EXPECT_EQ(RoundToEvenInt(0.35f * 10.0f), 4);
}

TEST(Format, NumberAndFixed) {
    struct Case { double value; int decimals; const char* number; const char* fixed; };
    // Grouping has to follow rounding, since a carry can add a digit: 999.999 to one decimal
    // becomes 1000.0 and then needs a comma. Halves are again decimal ones, so 1.005 gives 1.01
    // although its binary value lies below the half.
    const Case cases[] = {
        {1234567, 0, "1,234,567", "1234567"},
        {1234.5, 2, "1,234.50", "1234.50"},
        {-1234, 0, "-1,234", "-1234"},
        {-1234567.891, 2, "-1,234,567.89", "-1234567.89"},
        {999, 0, "999", "999"},
        {0, 2, "0.00", "0.00"},
        {0.5, 0, "1", "1"},   // halves away from zero
        {1.5, 0, "2", "2"},
        {2.5, 0, "3", "3"},
        {-2.5, 0, "-3", "-3"},
        {0.125, 2, "0.13", "0.13"},
        {2.675, 2, "2.68", "2.68"},
        {1.005, 2, "1.01", "1.01"},
        {999.999, 1, "1,000.0", "1000.0"},
        {999999.5, 0, "1,000,000", "1000000"},
        {-0.001, 2, "0.00", "0.00"}, // no "-0.00"
        {1e21, 0, "1,000,000,000,000,000,000,000", "1000000000000000000000"},
        {0.000123, 5, "0.00012", "0.00012"},
        {12.3, 4, "12.3000", "12.3000"},
    };
    // Both functions must round alike and differ in the commas alone.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.decimals), c.number) << c.value;
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed) << c.value;
    }
    // The display forms of the compact numbers: one decimal of thousands, millions, billions.
    EXPECT_EQ(FormatFixed(1500 / 1000.0, 1), "1.5");
    // 999.999 rounds up to 1000.0; the formatter does not move on to the next unit.
    EXPECT_EQ(FormatFixed(999999 / 1000.0, 1), "1000.0");
    EXPECT_EQ(FormatFixed(2500000 / 1000000.0, 1), "2.5");
    // Floats round as the value written, not its wider binary expansion.
    EXPECT_EQ(FormatFixed(0.35f, 1), "0.4");
    // Widened to double, 0.35f is about 0.34999999, below the half, hence 0.3. The float call
    // above sees 0.35 and gives 0.4.
    EXPECT_EQ(FormatFixed(static_cast<double>(0.35f), 1), "0.3");
    EXPECT_EQ(FormatNumber(1234.5f, 1), "1,234.5");
    // Integers are exact even past 2^53.
    EXPECT_EQ(FormatNumber(INT64_MAX, 0), "9,223,372,036,854,775,807");
    // The magnitude of INT64_MIN does not fit in int64_t, so simply negating the value before
    // writing its digits would overflow.
    EXPECT_EQ(FormatNumber(INT64_MIN, 0), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatFixed(42, 2), "42.00");
    EXPECT_EQ(FormatNumber(-5000, 0), "-5,000");
    EXPECT_EQ(FormatNumber(100, 0), "100");
    EXPECT_EQ(FormatNumber(123456, 0), "123,456");
    // Negative decimals count as 0 here, unlike in RoundHalfEven: the result is 1,235, not a round
    // thousand.
    EXPECT_EQ(FormatNumber(1234.5, -3), "1,235");
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "NaN");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
}

TEST(Format, GeneralIsShortestRoundTrip) {
    struct Case { double value; const char* text; };
    // A whole part moves to an exponent when it has more digits than both 15 and the number of
    // significant digits. 1e15 needs 16 digits for one significant, so it becomes 1E+15, while
    // 12345678901234568 has 17 of each and stays plain. Small values switch between 1e-4 and 1e-5,
    // and minus zero loses its sign.
    const Case cases[] = {
        {90, "90"},
        {0.5, "0.5"},
        {-60, "-60"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3.0, "0.3333333333333333"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {12345678901234567.0, "12345678901234568"},
        {1.2345678901234568e17, "1.2345678901234568E+17"},
        {1e-4, "0.0001"},
        {1e-5, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1.5e300, "1.5E+300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.text);

    struct FloatCase { float value; const char* text; };
    // For floats the limit is 7 digits in place of 15: 1e7 turns into 1E+07, but 16777216 has
    // eight significant digits and stays plain.
    const FloatCase floats[] = {
        {0.9f * 100, "90"},
        {0.1f, "0.1"},
        {0.1f + 0.2f, "0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"},
        {-2.5e-5f, "-2.5E-05"},
    };
    for (const auto& c : floats) EXPECT_EQ(FormatGeneral(c.value), c.text);
    // A float through double keeps its binary expansion; through the float overload it does not.
    EXPECT_EQ(FormatGeneral(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(FormatGeneral(42), "42");
    EXPECT_EQ(FormatGeneral(int64_t{-9000000000}), "-9000000000");
}

TEST(Format, IgnoresTheProcessLocale) {
    // A comma-decimal locale, where one is installed; the texts must not change.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // A later setlocale call may overwrite the text behind the returned pointer, so it is copied
    // first.
    std::string saved = previous ? previous : "C";
    // A failed setlocale changes nothing, so with neither locale installed the checks run under
    // the current one.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(FormatFixed(1234.5, 1), "1234.5");
    EXPECT_EQ(FormatNumber(1234.5, 1), "1,234.5");
    EXPECT_EQ(FormatGeneral(0.25), "0.25");
    EXPECT_EQ(ParseDouble("0.25"), 0.25);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Format, FormatStringNeverThrows) {
    const std::vector<std::string> two = {"3", "10"};
    struct Case { const char* pattern; const char* expected; };
    // A placeholder that is unclosed, not a number or out of range stays as written. Doubled
    // braces give one, so {{{0}}} becomes a brace, the argument and a brace. A width pads on the
    // left, a negative one on the right; a format such as N0 has no effect, the arguments being
    // text already. In {0:{1}} the inner placeholder is filled and the outer braces stay.
    const Case cases[] = {
        {"{0} of {1}", "3 of 10"},
        {"{1}/{0}/{1}", "10/3/10"},
        {"{2} of {1}", "{2} of 10"},
        {"{0} {", "3 {"},
        {"} {0}", "} 3"},
        {"{{0}} is {0}", "{0} is 3"},
        {"{{{0}}}", "{3}"},
        {"{x}", "{x}"},
        {"{-1}", "{-1}"},
        {"{0", "{0"},
        {"{}", "{}"},
        {"{ 0}", "{ 0}"},
        {"{99999999999}", "{99999999999}"},
        {"{0:N0} left", "3 left"},
        {"[{0,4}][{1,-4}]", "[   3][10  ]"},
        {"[{0,x}]", "[{0,x}]"},
        {"{0:{1}}", "{0:10}"},
        {"no placeholders", "no placeholders"},
        {"", ""},
        {"{1}{0}", "103"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatString(c.pattern, two), c.expected) << c.pattern;
    EXPECT_EQ(FormatString("{0}", {}), "{0}");
    EXPECT_EQ(FormatString("Hello {0}", {"{1}"}), "Hello {1}"); // arguments are not re-expanded
}

TEST(Format, ParseIsInvariantAndWhole) {
    EXPECT_EQ(ParseInt32("42"), 42);
    EXPECT_EQ(ParseInt32(" -17 "), -17);
    EXPECT_EQ(ParseInt32("+5"), 5);
    EXPECT_EQ(ParseInt32("2147483647"), INT32_MAX);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    // Blanks are allowed around the number but not inside it, and the whole text must be used up.
    // 2147483648 is one past the range and fails instead of being clamped.
    for (const char* bad : {"", " ", "12abc", "1.5", "2147483648", "--1", "+-1", "0x10", "1 2", "1,000"})
        EXPECT_FALSE(ParseInt32(bad)) << bad;

    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseDouble(" -0.25 "), -0.25);
    EXPECT_EQ(ParseDouble("1e3"), 1000.0);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    EXPECT_EQ(ParseDouble("+2"), 2.0);
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseFloat("3.4028235e38"), 3.4028235e38f);
    EXPECT_EQ(ParseDouble("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*ParseFloat("NaN")));
    // A number too large for a double is a failure, not infinity, although the word Infinity
    // itself is accepted.
    for (const char* bad : {"", "1,5", "1.5.2", "abc", "1e", "0x1p3", "1e999", "- 1"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
    // 1e50 fits a double but exceeds the largest float, about 3.4e38, so the float parser has to
    // check its own range.
    EXPECT_FALSE(ParseFloat("1e50"));
}

} // namespace
