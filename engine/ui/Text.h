#pragma once
// Interface text: drawn by the text layer inside the object's rectangle (screen pixels), with
// rich-text tags, alignment and best fit.
#include "engine/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <string>

namespace engine {

class Text : public Graphic, public LayoutSource {
public:
    // The smallest size best fit may take for a label designed at this size: below it a player can
    // no longer read it, so a longer text must wrap or be given room instead.
    static constexpr float SizeFloor(float designSize) {
        float floor = designSize * 0.75f > 16 ? designSize * 0.75f : 16;
        return designSize < floor ? designSize : floor;
    }

    enum class FontStyle { Normal, Bold, Italic, BoldItalic };
    enum class Overflow { Wrap, Overflow };

    std::string text;
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlign alignment = TextAlign::UpperLeft;
    bool richText = true;
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    float lineSpacing = 1;
    Overflow horizontalOverflow = Overflow::Wrap;

    ~Text() override;
    void SetText(const std::string& value) { text = value; }
    // The style the text layer gets, in canvas units (before the canvas scale); best fit never goes
    // below the size floor.
    TextStyle Style() const;
    float preferredWidth();
    float preferredHeight();

    float PreferredSize(int axis) override { return axis == 0 ? preferredWidth() : preferredHeight(); }
    uint64_t LayoutInputs() const override;
    bool Raycast(Vec2 screen) override;
    void DrawInto(DrawList& list, const UiContext& context, int sortingLayer, int sortingOrder) override;

private:
    // The last measure, kept while nothing it depends on changes.
    struct Measured {
        std::string text;
        TextStyle style;
        float wrapWidth = -1;
        Vec2 size;
        bool valid = false;
    };
    Vec2 Measure(float wrapWidth);
    Measured measured_;
};

} // namespace engine
