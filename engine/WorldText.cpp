/*
 * Registers the component's fields and turns them into one text item per draw. Draw takes the font
 * settings from Style and the world box from bounds, puts both in a new text block and moves it to
 * the draw list. bounds measures with the same Style, so box and drawn text agree.
 */
#include "engine/WorldText.h"

#include "engine/Registry.h"
#include "engine/Transform.h"

#include <cmath>

namespace engine {


NR_COMPONENT(WorldText) {
    type.Base<Renderer>()
        .Field("text", &WorldText::text)
        .Field("fontSize", &WorldText::fontSize)
        .Field("pixelsPerUnit", &WorldText::pixelsPerUnit)
        .Field("color", &WorldText::color)
        .Field("alignment", &WorldText::alignment)
        .Field("size", &WorldText::size)
        .Field("richText", &WorldText::richText)
        .Field("bold", &WorldText::bold)
        .Field("italic", &WorldText::italic)
        .Field("lineSpacing", &WorldText::lineSpacing)
        .Field("bestFit", &WorldText::bestFit)
        .Field("minSize", &WorldText::minSize)
        .Field("maxSize", &WorldText::maxSize)
        .Field("outlineWidth", &WorldText::outlineWidth)
        .Field("outlineColor", &WorldText::outlineColor);
}

TextStyle WorldText::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.bold = bold;
    s.italic = italic;
    s.align = alignment;
    s.richText = richText;
    // Wrapping needs a width, and best fit needs both sides, since it shrinks text into a box.
    s.wrap = size.x > 0;
    s.bestFit = bestFit && size.x > 0 && size.y > 0;
    s.minSize = minSize;
    s.maxSize = maxSize;
    s.lineSpacing = lineSpacing;
    s.outlineColor = outlineColor;
    s.outlineWidth = outlineWidth;
    return s;
}

Rect WorldText::bounds() const {
    Vec3 scale = transform()->lossyScale();
    float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    Vec2 box = size;
    // A missing side comes from the measured text. At 100 pixels per unit, a measured 250 by 40
    // gives 2.5 by 0.4 units, before scaling.
    if (box.x <= 0 || box.y <= 0) {
        Vec2 measured = TextEngine::Measure(text, Style(), box.x > 0 ? box.x * ppu : 0);
        if (box.x <= 0) box.x = measured.x / ppu;
        if (box.y <= 0) box.y = measured.y / ppu;
    }
    box.x *= sx;
    box.y *= sy;
    // The alignment names the point of the box that sits on the position.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    Vec3 p = transform()->position();
    // Alignment value 4 is column 1, row 1 and centres the box; value 0 hangs it below and right
    // of the position.
    float left = p.x - box.x * 0.5f * column;
    float bottom = p.y - box.y * (1.0f - 0.5f * row);
    return {left, bottom, box.x, box.y};
}

void WorldText::Draw(DrawList& list) {
    if (text.empty() || color.a <= 0) return;
    float sy = std::fabs(transform()->lossyScale().y);
    if (sy <= 0 || pixelsPerUnit <= 0) return;
    auto block = std::make_shared<TextBlock>();
    block->text = text;
    block->style = Style();
    block->rect = bounds();
    if (block->rect.width <= 0 || block->rect.height <= 0) return;
    // Text grows with its transform: 100 pixels per unit at scale 2 become 50, so 32 text pixels
    // cover 0.64 units.
    block->pixelsPerUnit = pixelsPerUnit / sy;
    DrawItem item;
    item.sortingLayer = SortingLayerId();
    item.sortingOrder = sortingOrder;
    item.depth = transform()->position().z;
    item.text = std::move(block);
    list.Add(std::move(item));
}

} // namespace engine
