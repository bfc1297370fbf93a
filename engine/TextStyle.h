#pragma once
// How a block of text looks; shared by the interface's text, world text and the text layer.
#include "engine/FieldCodec.h"
#include "engine/Math.h"

#include <string>

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <> struct EnumNames<TextAlign> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                       "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
        return names;
    }
};

struct TextStyle {
    float fontSize = 32;      // pixels of the 720x1280 logical view
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    TextAlign align = TextAlign::MiddleCenter;
    bool richText = true;     // <color=#RRGGBB>, <color=red>, <size=N>, <b>, <i>
    bool wrap = true;
    bool bestFit = false;     // shrink (never grow past maxSize) until the text fits its rect
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;
    bool operator==(const TextStyle&) const = default;
};

// A block of text to draw inside a rectangle (screen pixels for the interface; world units for
// world text, with pixelsPerUnit telling the text layer how large a unit is).
struct TextBlock {
    std::string text;
    TextStyle style;
    Rect rect;
    float pixelsPerUnit = 1;
    float alpha = 1;
};

} // namespace engine
