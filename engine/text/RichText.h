#pragma once
// The rich-text tags the game writes: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, <size=N>,
// <b>, <i> and their closing tags. Anything else that looks like a tag is shown as written.
#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine::text {

struct SpanStyle {
    float size = 32;       // logical pixels
    bool bold = false;
    bool italic = false;
    bool hasColor = false; // a colour tag is in force (else the block's own colour)
    Color color;           // the tag's colour, alpha included
    bool operator==(const SpanStyle&) const = default;
};

struct StyledText {
    std::u32string chars;           // the visible characters, tags removed
    std::vector<uint16_t> styleOf;  // per character: index into styles
    std::vector<SpanStyle> styles;  // styles[0] is the base style
};

// Splits text into characters and their styles. With rich off, every character is plain text.
// Tags left open run to the end; a closing tag with no open tag of its kind is shown as text.
StyledText ParseRichText(const std::string& text, const SpanStyle& base, bool rich = true);
// The text with the known tags taken out (unknown ones stay, as they are drawn).
std::string StripRichTags(const std::string& text);
// "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, yellow, white, black,
// orange, cyan, magenta, grey, ...); quotes around the value are allowed.
std::optional<Color> ParseColorValue(const std::string& value);

} // namespace engine::text
