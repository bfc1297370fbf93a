/*
 * Turns numbers into text and text into numbers without regard to the locale. A floating value
 * first becomes its shortest decimal text through to_chars, then a Decimal, and rounding and
 * layout work on those digits instead of the binary value. The fixed and grouped forms round
 * before they lay out, while the general forms keep each digit. Parsing does not use Decimal: it
 * trims the text and hands it to from_chars. Nothing here keeps state between calls.
 */
#include "engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A decimal value 0.DIGITS x 10^scale, digits without leading or trailing zeros ("" is zero):
// 123.45 is {"12345", 3}, 0.001 is {"1", -2}.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }

    // Restores the digit form the other methods count on. Leading zeros lower the scale, trailing
    // ones carry no weight: "00120" with scale 5 becomes "12" with scale 3, still 120. All zeros
    // become the empty zero, which keeps its sign.
    void Normalize() {
        size_t lead = digits.find_first_not_of('0');
        if (lead == std::string::npos) {
            digits.clear();
            scale = 0;
            return;
        }
        digits.erase(0, lead);
        scale -= static_cast<int>(lead);
        digits.erase(digits.find_last_not_of('0') + 1);
    }

    // From to_chars' shortest scientific text, "d.ddde+XX".
    static Decimal FromScientific(const char* begin, const char* end) {
        // "1.2345e+02" gives the digits 12345 and scale 3: the scientific form has one digit
        // before the point and a Decimal has none, hence the exponent plus one.
        Decimal d;
        const char* p = begin;
        if (p < end && *p == '-') {
            d.negative = true;
            ++p;
        }
        int exponent = 0;
        for (; p < end && *p != 'e'; ++p)
            if (*p != '.') d.digits += *p;
        // from_chars does not take a leading plus, so it is stepped over; a minus is left for it
        // to read.
        if (p < end) std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, exponent);
        d.scale = exponent + 1;
        d.Normalize();
        return d;
    }

    // The value must be finite, as "inf" or "nan" would be taken for digits. T matters: 0.1f gives
    // the single digit 1, while the same value widened to double would give 0.10000000149011612.
    template <typename T> static Decimal FromFloating(T value) {
        char buf[64];
        auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        return FromScientific(buf, res.ptr);
    }

    static Decimal FromInteger(int64_t value) {
        Decimal d;
        d.negative = value < 0;
        // Negating in unsigned arithmetic keeps the lowest int64_t defined, as its magnitude
        // 9223372036854775808 does not fit the signed type.
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        d.digits = std::to_string(magnitude);
        d.scale = static_cast<int>(d.digits.size());
        d.Normalize();
        return d;
    }

    // Keeps `decimals` digits after the point.
    void Round(int decimals, bool halfToEven) {
        if (IsZero()) return;
        // The number of leading digits that survive: 123.45 has scale 3, so one decimal keeps four
        // digits, "1234". Halves to even then give 123.4, halves away from zero 123.5.
        long keep = static_cast<long>(scale) + decimals;
        if (keep >= static_cast<long>(digits.size())) return;
        // The value is below a tenth of the last kept place, so it is zero under either rule.
        if (keep < 0) {
            digits.clear();
            scale = 0;
            return;
        }
        if (keep == 0) { // the first digit sits just below the cut: give it a zero to round into
            // 0.5 to no decimals becomes "05" with scale 1: the even rule sees the 0 and stays at
            // 0, the other rounds up to 1.
            digits.insert(digits.begin(), '0');
            ++scale;
            keep = 1;
        }
        const char next = digits[keep];
        // With no trailing zeros stored, a 5 is an exact half only when it is the last digit;
        // whatever follows it makes the rest more than half.
        const bool exactHalf = next == '5' && static_cast<size_t>(keep) + 1 == digits.size();
        bool up = next > '5' || (next == '5' && !exactHalf);
        if (exactHalf) up = halfToEven ? ((digits[keep - 1] - '0') % 2 == 1) : true;
        digits.resize(keep);
        if (up) {
            // The carry runs left through the nines. 9.99 to one decimal keeps "99", which turns
            // to "00", gains a 1 in front and one step of scale, and so reads 10.
            long i = keep - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits.insert(digits.begin(), '1');
                ++scale;
            }
        }
        // Strips the zeros left by a carry or by the zero put in front.
        Normalize();
    }

    double ToDouble() const {
        if (IsZero()) return negative ? -0.0 : 0.0;
        // Reads the digits as a whole number with a matching exponent: "12345" with scale 3
        // becomes "12345e-2". The sign is put back afterwards, so a negative value rounded to zero
        // returns -0.0.
        std::string text = digits + "e" + std::to_string(scale - static_cast<long>(digits.size()));
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return negative ? -value : value;
    }

    // Fixed-point text with exactly `decimals` digits after the point (already rounded).
    std::string Fixed(int decimals, bool grouped) const {
        // A positive scale is the count of whole digits, filled up with zeros where the stored
        // digits end: "12" with scale 4 prints 1200.
        std::string integer;
        if (scale <= 0) integer = "0";
        else
            for (int i = 0; i < scale; ++i) integer += i < static_cast<int>(digits.size()) ? digits[i] : '0';
        if (grouped && integer.size() > 3) {
            std::string withGroups;
            // The first group takes what is left over by threes: 1234567 has seven digits, so it
            // starts with "1", then ",234" and ",567".
            size_t first = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
            withGroups = integer.substr(0, first);
            for (size_t i = first; i < integer.size(); i += 3) {
                withGroups += ',';
                withGroups.append(integer, i, 3);
            }
            integer = std::move(withGroups);
        }
        // The sign is dropped for zero, so -0.004 to two places prints 0.00.
        std::string out = (negative && !IsZero()) ? "-" + integer : integer;
        if (decimals > 0) {
            out += '.';
            for (int i = 0; i < decimals; ++i) {
                // Places before the first stored digit get a negative index and print as zero:
                // 0.001 has scale -2, so its three places read indexes -2, -1 and 0.
                long index = static_cast<long>(scale) + i;
                out += (index >= 0 && index < static_cast<long>(digits.size())) ? digits[index] : '0';
            }
        }
        return out;
    }

    // The general form, switching to an exponent past maxDigits or below 1E-04.
    std::string General(int precisionDigits) const {
        if (IsZero()) return "0";
        std::string out = negative ? "-" : "";
        // The limit grows with the digits, so 1234567890123456 prints in full at 16 digits, while
        // 1E+15, one digit with scale 16, passes the limit of 15.
        const int maxDigits = std::max(static_cast<int>(digits.size()), precisionDigits);
        int pointAt = scale;
        // 0.0001 has scale -3 and stays plain; 0.00001 has scale -4 and prints as 1E-05.
        const bool scientific = pointAt > maxDigits || pointAt < -3;
        if (scientific) pointAt = 1;
        size_t next = 0;
        if (pointAt > 0) {
            for (int i = 0; i < pointAt; ++i) out += next < digits.size() ? digits[next++] : '0';
        } else {
            out += '0';
        }
        if (next < digits.size() || pointAt < 0) {
            out += '.';
            for (; pointAt < 0; ++pointAt) out += '0';
            out += digits.substr(next);
        }
        if (scientific) {
            // One digit now stands before the point, so the printed exponent is one less than the
            // scale; it is padded to at least two digits.
            int exponent = scale - 1;
            out += exponent < 0 ? "E-" : "E+";
            std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
            if (e.size() < 2) e.insert(0, 2 - e.size(), '0');
            out += e;
        }
        return out;
    }
};

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// A negative count gives whole numbers here instead of rounding to tens, and the upper bound
// limits the length of the text.
int ClampDecimals(int decimals) { return std::clamp(decimals, 0, 99); }

// T stays float or double down to to_chars, so each type is rounded on its own shortest form.
// Values that are not finite leave before any digit work.
template <typename T> std::string FixedOf(T value, int decimals, bool grouped) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = ClampDecimals(decimals);
    Decimal d = Decimal::FromFloating(value);
    d.Round(decimals, false);
    return d.Fixed(decimals, grouped);
}

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Drops one leading '+' that is followed by a digit, point or letter (not another sign).
std::string_view WithoutPlus(std::string_view text) {
    // from_chars refuses a leading plus. "+-5" keeps its plus and so fails instead of reading as
    // -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <typename T> std::optional<T> ParseWhole(std::string_view text) {
    text = WithoutPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    T value{};
    std::from_chars_result res;
    if constexpr (std::is_floating_point_v<T>) res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    else res = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success for "12abc" after reading 12, so the end pointer must be checked
    // as well as the error code.
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

double RoundHalfEven(double value, int digits) {
    if (!std::isfinite(value)) return value;
    Decimal d = Decimal::FromFloating(value);
    // Decimal exponents of a double lie well inside this range, so the clamp changes no result and
    // keeps the sum in Round small.
    d.Round(std::clamp(digits, -400, 400), true);
    return d.ToDouble();
}

int RoundToEvenInt(double value) {
    if (std::isnan(value)) return 0;
    // The range is tested before the cast, since converting a double that does not fit an integer
    // is undefined.
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    // A double with a shortest form of x.5 is exactly x.5, so the binary test is the decimal one.
    double floor = std::floor(value);
    // Measured up from the floor for both signs: -2.5 has floor -3 and difference 0.5, and as -3
    // is odd the result is -2; 2.5 stays at 2.
    double diff = value - floor;
    int64_t result = static_cast<int64_t>(floor);
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0))) ++result;
    return static_cast<int>(std::clamp<int64_t>(result, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string FormatNumber(double value, int decimals) { return FixedOf(value, decimals, true); }
std::string FormatNumber(float value, int decimals) { return FixedOf(value, decimals, true); }
std::string FormatFixed(double value, int decimals) { return FixedOf(value, decimals, false); }
std::string FormatFixed(float value, int decimals) { return FixedOf(value, decimals, false); }

std::string FormatGeneral(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Decimal::FromFloating(value).General(15);
}

std::string FormatGeneral(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Decimal::FromFloating(value).General(7);
}

// Whole numbers need no rounding; Fixed fills the places with zeros, so 5 with two decimals prints
// 5.00.
std::string FormatNumber(int64_t value, int decimals) { return Decimal::FromInteger(value).Fixed(ClampDecimals(decimals), true); }
std::string FormatFixed(int64_t value, int decimals) { return Decimal::FromInteger(value).Fixed(ClampDecimals(decimals), false); }
std::string FormatGeneral(int64_t value) { return std::to_string(value); }

// One pass from left to right. Arguments are copied to the output and not scanned again, so braces
// inside them stay as they are.
std::string FormatString(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // {index[,alignment][:format]}
        size_t j = i + 1;
        auto skipBlanks = [&] { while (j < pattern.size() && pattern[j] == ' ') ++j; };
        // Takes at most six digits and fails on a seventh, which keeps the value in range and the
        // padding below a million.
        auto number = [&](long& v, bool allowSign) {
            bool negative = false;
            if (allowSign && j < pattern.size() && pattern[j] == '-') {
                negative = true;
                ++j;
            }
            size_t start = j;
            v = 0;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - start < 6) v = v * 10 + (pattern[j++] - '0');
            if (negative) v = -v;
            return j > start && !(j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9');
        };
        long index = 0, alignment = 0;
        bool ok = number(index, false);
        if (ok) {
            skipBlanks();
            if (j < pattern.size() && pattern[j] == ',') {
                ++j;
                skipBlanks();
                ok = number(alignment, true);
                skipBlanks();
            }
        }
        // The format text is skipped up to the next brace; an opening brace there makes the
        // placeholder malformed.
        if (ok && j < pattern.size() && pattern[j] == ':') {
            while (j < pattern.size() && pattern[j] != '}' && pattern[j] != '{') ++j;
        }
        ok = ok && j < pattern.size() && pattern[j] == '}';
        if (!ok) {
            // Only the brace is written and the scan resumes right after it, so a good placeholder
            // further on is still filled: "{x {0}" gives "{x " and the argument.
            out += '{';
            ++i;
            continue;
        }
        if (index < 0 || static_cast<size_t>(index) >= args.size()) {
            out.append(pattern.substr(i, j - i + 1));
        } else {
            const std::string& arg = args[static_cast<size_t>(index)];
            size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
            // The width counts bytes and an argument is not cut to fit: "{0,5}" puts three blanks
            // before "ab" and none before a text of five or more.
            size_t pad = width > arg.size() ? width - arg.size() : 0;
            if (alignment > 0) out.append(pad, ' ');
            out += arg;
            if (alignment < 0) out.append(pad, ' ');
        }
        i = j + 1;
    }
    return out;
}

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWhole<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

} // namespace engine
