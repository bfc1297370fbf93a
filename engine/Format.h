#pragma once
// Numbers to text and back in one fixed culture (invariant: '.' for decimals, ',' for groups),
// whatever the machine's locale. Rounding works on the shortest decimal text that reads back
// as the same binary value, so 2.675 rounds as the 2.675 a player or data file wrote.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Rounds to `digits` decimal places (negative: to tens, hundreds...), halves to even, on the
// shortest decimal form of the value: 2.5 -> 2, 3.5 -> 4, 0.125 (2) -> 0.12, 2.675 (2) -> 2.68.
// NaN and infinities come back unchanged.
double RoundHalfEven(double value, int digits = 0);
// Nearest integer, halves to even; saturates at the int range, NaN gives 0.
int RoundToEvenInt(double value);

// "N<decimals>": grouped thousands, 1234567 -> "1,234,567", (1234.5, 2) -> "1,234.50".
// Halves round away from zero on the shortest decimal form (0.125 -> "0.13"); a value that
// rounds to zero prints without a minus sign. NaN -> "NaN", infinities -> "Infinity"/"-Infinity".
std::string FormatNumber(double value, int decimals);
std::string FormatNumber(float value, int decimals);
// "F<decimals>": as FormatNumber without group separators: (1.55, 1) -> "1.6", (999.999, 1) -> "1000.0".
std::string FormatFixed(double value, int decimals);
std::string FormatFixed(float value, int decimals);
// Default number text: the shortest form that reads back exactly, in exponent form when the
// decimal exponent is 15 or more (7 for float) or below -4: 90, 0.5, 1E+15, 1E-05, 1.5E+300.
// Negative zero prints as "0".
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

// Integers format exactly (no detour through double).
std::string FormatNumber(int64_t value, int decimals);
std::string FormatFixed(int64_t value, int decimals);
std::string FormatGeneral(int64_t value);
template <std::integral T> std::string FormatNumber(T value, int decimals) { return FormatNumber(static_cast<int64_t>(value), decimals); }
template <std::integral T> std::string FormatFixed(T value, int decimals) { return FormatFixed(static_cast<int64_t>(value), decimals); }
template <std::integral T> std::string FormatGeneral(T value) { return FormatGeneral(static_cast<int64_t>(value)); }

// "{0} of {1}" with args. "{{" and "}}" are literal braces; "{n,w}" pads to width w (negative:
// left-aligned); a ":format" part is accepted and ignored, the args being text already. A
// placeholder whose index has no argument, or any malformed brace, stays in the text as written.
std::string FormatString(std::string_view pattern, const std::vector<std::string>& args);

// Invariant-culture parsing of whole texts: surrounding blanks and a leading '+' are allowed,
// anything else left over (as in "12abc") is a failure. Floats take exponents and
// "Infinity"/"NaN"; values beyond the type's range fail.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

} // namespace engine
