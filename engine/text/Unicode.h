#pragma once
// The little of Unicode the text layer needs: UTF-8 in and out, scripts for shaping, and where
// a line may break in languages that write without spaces (Japanese, Chinese, Thai).
#include <cstdint>
#include <string>

namespace engine::text {

enum class Script : uint8_t { Common, Latin, Cyrillic, Greek, Thai, Cjk, Hangul };

// Invalid bytes decode as U+FFFD so broken text still shows (and is reported missing).
std::u32string DecodeUtf8(const std::string& s);
void AppendUtf8(std::string& out, char32_t cp);
std::string EncodeUtf8(const std::u32string& s, size_t begin, size_t end);

Script ScriptOf(char32_t cp);
// Four-letter script tag for the shaper.
const char* ScriptTag(Script script);

// Marks that sit on the previous character: never separated from it.
bool IsCombining(char32_t cp);
bool IsSpace(char32_t cp);
// Characters that take no room and need no glyph (joiners, direction marks, byte order mark).
bool IsInvisible(char32_t cp);
// Ideographs, kana and full-width forms: a line may break before and after each.
bool IsCjkBreakable(char32_t cp);
// Closing punctuation, small kana and following vowels: no break before them.
bool NoBreakBefore(char32_t cp);
// Opening brackets and leading vowels: no break after them.
bool NoBreakAfter(char32_t cp);
// Full-width characters (for the estimate when no font is installed).
bool IsWide(char32_t cp);

} // namespace engine::text
