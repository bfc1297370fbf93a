#pragma once
// Automatic layout: elements say how big they want to be (minimum, preferred, flexible share of
// the spare room, per axis); groups place their children from that, fitters size their own object.
// A pass runs over each root canvas every frame (before raycasting and before drawing), widths
// first, then heights (a text's height depends on its width).
#include "engine/Component.h"

namespace engine {

class RectTransform;

// What an element reports; negative means "no opinion".
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    // Called children first, once per axis and pass, before the sizes are read.
    virtual void CalculateLayoutInput(int /*axis*/) {}
    virtual float MinSize(int /*axis*/) { return -1; }
    virtual float PreferredSize(int /*axis*/) { return -1; }
    virtual float FlexibleSize(int /*axis*/) { return -1; }
    // Higher wins where it has an opinion (a LayoutElement's values override the rest).
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rectangles: a fitter its own, a group its children's.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(int axis) = 0;
};

// Overrides what an object reports to its group; it can also take the object out of the layout.
class LayoutElement : public Component, public LayoutSource {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;

    ~LayoutElement() override;
    float MinSize(int axis) override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }
    bool WantsUpdate() const override { return false; }
};

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    ~ContentSizeFitter() override;
    void SetLayout(int axis) override;
    bool WantsUpdate() const override { return false; }
};

namespace LayoutUtility {
float GetMinSize(RectTransform* rect, int axis);
float GetPreferredSize(RectTransform* rect, int axis); // never below the minimum
float GetFlexibleSize(RectTransform* rect, int axis);
bool IgnoresLayout(RectTransform* rect);
} // namespace LayoutUtility

namespace LayoutRebuilder {
// Runs the layout pass for the subtree at once (after building a list, before reading its size).
void ForceRebuildLayoutImmediate(RectTransform* root);
} // namespace LayoutRebuilder

} // namespace engine
