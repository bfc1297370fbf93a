#pragma once
// The emotions of the chat: the code a message carries and the picture shown for it, in the order
// of the picker's buttons and of the match's quick chat (emotion n is picture n).
#include <array>
#include <string_view>

namespace ChatEmotions {
inline constexpr std::array<std::string_view, 6> CODES{":)", ":D", ":(", ":o", ";)", ":@"};
inline constexpr std::array<std::string_view, 6> PICTURES{"emotion_1", "emotion_2", "emotion_3", "emotion_4", "emotion_5", "emotion_6"};
} // namespace ChatEmotions
