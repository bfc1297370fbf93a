/*
 * Gathers the component's fields into one TextStyle and hands the string to the text engine,
 * either to measure it or to draw it. Style() is the common source for both paths, so a new field
 * that affects the look has to be added there. Measuring keeps its last result and reuses it while
 * text, style and wrap width stay equal, whereas DrawInto works in screen pixels and scales the
 * sizes itself. Layout asks for sizes through PreferredSize and detects changes by LayoutInputs.
 */
#include "engine/ui/Text.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

namespace engine {
// The names stand in the order in which the enum declares its values, so a new value needs its
// name at the same position.
template <> struct EnumNames<Text::FontStyle> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Normal", "Bold", "Italic", "BoldItalic"};
        return n;
    }
};
template <> struct EnumNames<Text::Overflow> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Wrap", "Overflow"};
        return n;
    }
};

NR_COMPONENT(Text) {
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Method("SetText", &Text::SetText);
}

Text::~Text() = default;

TextStyle Text::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic;
    s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic;
    s.align = alignment;
    s.richText = richText;
    s.wrap = horizontalOverflow == Overflow::Wrap;
    s.bestFit = bestFit;
    // Best fit's lower limit is raised to the floor for maxSize: with minSize 10 and maxSize 40
    // the floor is 30, so 30 is used. For maxSize 12 the floor is 12 itself, not 16, so the floor
    // never exceeds maxSize.
    s.minSize = std::max(minSize, SizeFloor(maxSize));
    s.maxSize = maxSize;
    s.lineSpacing = lineSpacing;
    return s;
}

Vec2 Text::Measure(float wrapWidth) {
    TextStyle s = Style();
    s.color = Color::White(); // colour does not change the size
    // One result is kept, so asking for another wrap width replaces it; a wrapped text's width
    // (wrap width 0) and height (the rectangle's width) take turns in the same slot.
    if (measured_.valid && measured_.text == text && measured_.style == s && measured_.wrapWidth == wrapWidth)
        return measured_.size;
    measured_.text = text;
    measured_.style = s;
    measured_.wrapWidth = wrapWidth;
    measured_.size = TextEngine::Measure(text, s, wrapWidth);
    measured_.valid = true;
    return measured_.size;
}

// Must cover whatever can change the measured size, or layout would not notice the change. Colour
// is left out because it does not affect the size.
uint64_t Text::LayoutInputs() const {
    return LayoutSignature()
        .Add(text)
        .Add(fontSize)
        .Add(static_cast<int>(fontStyle))
        .Add(static_cast<int>(alignment))
        .Add(richText)
        .Add(bestFit)
        .Add(minSize)
        .Add(maxSize)
        .Add(lineSpacing)
        .Add(static_cast<int>(horizontalOverflow))
        .value();
}

float Text::preferredWidth() { return Measure(0).x; }

// For wrapping text the height depends on the rectangle's present width, so the width has to be
// settled before the height is asked for. Without wrapping, or without a rectangle, it passes 0,
// as preferredWidth does.
float Text::preferredHeight() {
    float width = 0;
    if (horizontalOverflow == Overflow::Wrap)
        if (RectTransform* rt = rectTransform()) width = rt->rect().width;
    return Measure(width).y;
}

bool Text::Raycast(Vec2 screen) { return Graphic::Raycast(screen); }

void Text::DrawInto(DrawList& list, const UiContext& context, int sortingLayer, int sortingOrder) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Rect screenRect = rt->WorldRect();
    // The comparisons are strict, so a rectangle that merely touches the clip edge is still drawn:
    // with a clip from 0 to 100, one starting at x 100 is kept and one at 101 is dropped.
    if (context.clipped) {
        const Rect& c = context.clip;
        if (screenRect.xMax() < c.xMin() || screenRect.xMin() > c.xMax() || screenRect.yMax() < c.yMin() ||
            screenRect.yMin() > c.yMax())
            return;
    }
    Color final = FinalColor(color, context.alpha);
    // A fully transparent text also drops its shadows, even those that do not use the graphic's
    // alpha.
    if (final.a <= 0) return;
    // Font sizes follow the canvas scale and any scaling of the object (a pressed button grows).
    float scale = std::fabs(rt->lossyScale().y);
    TextStyle s = Style();
    // The colour goes in opaque because the alpha travels separately in the block's alpha.
    s.color = final.WithAlpha(1);
    // Style() applied the size floor in canvas units, before this scaling: limits of 30 and 40 at
    // scale 0.5 become 15 and 20.
    s.fontSize *= scale;
    s.minSize *= scale;
    s.maxSize *= scale;
    // Outlines arrive in this loop as well, and component order matters: an outline changes s, so
    // shadows after it copy the outline and shadows before it do not. With several enabled
    // outlines the last one wins.
    for (auto* effect : object()->GetComponents<Shadow>()) {
        if (!effect->enabled()) continue;
        Vec2 d = effect->effectDistance * scale;
        if (ComponentCast<Outline>(effect)) {
            s.outlineColor = effect->effectColor;
            // The larger offset becomes the width: a distance of (1, -2) at scale 2 gives 4.
            s.outlineWidth = std::max(std::fabs(d.x), std::fabs(d.y));
            continue;
        }
        auto shadow = std::make_shared<TextBlock>();
        // Tags are stripped and rich text is switched off below, so markup in the text cannot
        // alter the shadow's single colour.
        shadow->text = richText ? TextEngine::StripTags(text) : text;
        shadow->style = s;
        shadow->style.richText = false;
        shadow->style.color = effect->effectColor.WithAlpha(1);
        shadow->rect = {screenRect.x + d.x, screenRect.y + d.y, screenRect.width, screenRect.height};
        // With an effect alpha of 0.5 and a text alpha of 0.5 the shadow gets 0.25, or 0.5 when
        // useGraphicAlpha is off.
        shadow->alpha = effect->effectColor.a * (effect->useGraphicAlpha ? final.a : 1.0f);
        DrawItem item;
        item.sortingLayer = sortingLayer;
        item.sortingOrder = sortingOrder;
        item.screenSpace = true;
        item.clip = context.clipped;
        item.clipRect = context.clip;
        item.text = std::move(shadow);
        list.Add(std::move(item));
    }
    // The text itself is added after its shadows, with the same layer and order.
    auto block = std::make_shared<TextBlock>();
    block->text = text;
    block->style = s;
    block->rect = screenRect;
    block->alpha = final.a;
    DrawItem item;
    item.sortingLayer = sortingLayer;
    item.sortingOrder = sortingOrder;
    item.screenSpace = true;
    item.clip = context.clipped;
    item.clipRect = context.clip;
    item.text = std::move(block);
    list.Add(std::move(item));
}

} // namespace engine
