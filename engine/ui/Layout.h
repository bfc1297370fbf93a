#pragma once
// Automatic layout: elements say how big they want to be (minimum, preferred, flexible share of
// the spare room, per axis); groups place their children from that, fitters size their own object.
// A pass runs over each root canvas (widths first, then heights: a text's height depends on its
// width) when the interface was marked changed or a value the last pass read has changed since.
#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace engine {

class RectTransform;

// A number that follows the values a layout reads, so the frame can tell cheaply whether code
// changed one of them by writing a field directly.
class LayoutSignature {
public:
    LayoutSignature& Add(uint64_t v);
    LayoutSignature& Add(float v);
    LayoutSignature& Add(int v) { return Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    LayoutSignature& Add(bool v) { return Add(static_cast<uint64_t>(v)); }
    LayoutSignature& Add(const std::string& v);
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 1469598103934665603ull;
};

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
    // Follows every value the sizes above depend on.
    virtual uint64_t LayoutInputs() const { return 0; }
};

// Something that sets rectangles: a fitter its own, a group its children's.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayout(int axis) = 0;
    // Follows every setting of its own that SetLayout depends on.
    virtual uint64_t LayoutSettings() const { return 0; }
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
    uint64_t LayoutInputs() const override;
    void OnEnable() override;
    void OnDisable() override;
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
    uint64_t LayoutSettings() const override;
    void OnEnable() override;
    void OnDisable() override;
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

// The frame's passes remember what they read (sizes of elements, settings of groups and fitters,
// and the places they gave children) between BeginWatch and EndWatch; InputsChanged tells
// whether any of it changed since, by code that wrote a field or moved a placed child.
void BeginWatch();
void EndWatch();
bool InputsChanged();
} // namespace LayoutRebuilder

} // namespace engine
