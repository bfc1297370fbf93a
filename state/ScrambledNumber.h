#pragma once
// The scrambled number text in which some counts are stored: the base-2 digits of
// value x MULTIPLIER + ADDEND as a 32-bit two's-complement number ("0" and "1" only).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ScrambledNumber {

constexpr int32_t MULTIPLIER = 13;
constexpr int32_t ADDEND = 7;
// The largest and smallest values whose scrambled form fits in 32 bits; writes clamp to them.
constexpr int32_t MAX_VALUE = (INT32_MAX - ADDEND) / MULTIPLIER;
constexpr int32_t MIN_VALUE = (INT32_MIN + MULTIPLIER - 1) / MULTIPLIER; // rounds toward zero

std::string Encode(int32_t value);
// The raw 32-bit number of a text: "" reads as 0; up to 32 binary digits, a 32-digit text with a
// leading 1 being negative. Anything else (other characters, more digits) gives nothing.
std::optional<int32_t> ParseBits(std::string_view text);
// The count a text stands for: (number - ADDEND) / MULTIPLIER toward zero, floored at 0.
// Nothing for text that is not valid.
std::optional<int32_t> Decode(std::string_view text);

} // namespace ScrambledNumber
