/*
 * Writes a count as the binary digits of a linear scramble and reads it back, refusing text that
 * is not valid.
 */
#include "state/ScrambledNumber.h"

#include <algorithm>

namespace ScrambledNumber {

std::string Encode(int32_t value) {
    value = std::clamp(value, MIN_VALUE, MAX_VALUE);
    // 5 gives 5 x 13 + 7 = 72, stored as 1001000; -1 gives -6, whose two's complement fills all 32
    // digits.
    auto bits = static_cast<uint32_t>(static_cast<int64_t>(value) * MULTIPLIER + ADDEND);
    if (bits == 0) return "0";
    std::string text;
    while (bits) {
        text.push_back(static_cast<char>('0' + (bits & 1u)));
        bits >>= 1;
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::optional<int32_t> ParseBits(std::string_view text) {
    if (text.empty()) return 0;
    if (text.size() > 32) return std::nullopt;
    uint32_t bits = 0;
    for (char c : text) {
        if (c != '0' && c != '1') return std::nullopt;
        bits = (bits << 1) | static_cast<uint32_t>(c - '0');
    }
    return static_cast<int32_t>(bits);
}

std::optional<int32_t> Decode(std::string_view text) {
    auto bits = ParseBits(text);
    if (!bits) return std::nullopt;
    // Worked in 64 bits so that subtracting from the lowest number cannot overflow; -6 gives -1,
    // returned as 0.
    int64_t value = (static_cast<int64_t>(*bits) - ADDEND) / MULTIPLIER;
    return static_cast<int32_t>(std::max<int64_t>(value, 0));
}

} // namespace ScrambledNumber
