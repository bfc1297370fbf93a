#pragma once
// Text that lives in the game world (score pop-ups, labels over ships): drawn at its transform
// among the sprites, by sorting layer and order, in the same fonts and rich text as the interface.
#include "engine/DrawList.h"
#include "engine/Text.h"
#include "engine/Tintable.h"

#include <string>

namespace engine {

class WorldText : public Renderer, public Tintable {
public:
    std::string text;
    float fontSize = 32;          // text pixels
    float pixelsPerUnit = 100;    // text pixels per world unit (before the transform's scale)
    Color color = Color::White();
    // Where the transform's position sits on the text box, and how lines align inside it.
    TextAlign alignment = TextAlign::MiddleCenter;
    // Box in world units; zero means the text's own size (no wrapping). With a width, lines wrap.
    Vec2 size{0, 0};
    bool richText = true;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    bool bestFit = false;         // needs a size; shrinks between minSize and maxSize
    float minSize = 10;
    float maxSize = 40;
    float outlineWidth = 0;       // text pixels
    Color outlineColor = Color::Black();

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    TextStyle Style() const;
    // The world-space box the text is laid out in (its own size when size is zero).
    Rect bounds() const;

    void Draw(DrawList& list) override;
};

} // namespace engine
