#pragma once
// Groups that place their children: in a row, in a column, or in a grid of equal cells.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace engine {

class RectTransform;

// Where content sits in a larger rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

template <> struct FieldCodec<Padding> {
    // [left, right, top, bottom], one number for all four, or {"left": 4, ...}.
    static void Read(const Json& j, Padding& v, BuildContext& ctx);
    static Json Write(const Padding& v, WriteContext&) { return Json::array({v.left, v.right, v.top, v.bottom}); }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    // The active children that take part (not ignoring layout), in sibling order.
    std::vector<RectTransform*> Children() const;

    float MinSize(int axis) override { return totalMin_[axis]; }
    float PreferredSize(int axis) override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) override { return totalFlexible_[axis]; }
    // The sizes a group reports come from its children (watched themselves) and its settings.
    uint64_t LayoutInputs() const override { return LayoutSettings(); }
    uint64_t LayoutSettings() const override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

protected:
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    // The rectangle the children are placed in: empty when the object has no rect transform.
    Rect OwnRect() const;
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    // Places a child along an axis, measured from the left or the top edge (anchoring it there).
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    void SetChildAlongAxis(RectTransform* child, int axis, float pos);

    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    uint64_t LayoutSettings() const override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                    float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ~HorizontalLayoutGroup() override;
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    ~VerticalLayoutGroup() override;
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    ~GridLayoutGroup() override;
    uint64_t LayoutSettings() const override;
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;
};

} // namespace engine
