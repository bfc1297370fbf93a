/*
 * Measures and places the children of rows, columns and grids, one axis at a time.
 * CalculateLayoutInput works out what the children need and stores it through SetLayoutInput;
 * SetLayout then shares out the real rectangle, in rows and columns by those stored totals, and
 * writes the children's anchors, sizes and positions. The input for an axis must be calculated
 * before SetLayout runs for it, and widths must be set before heights are calculated, because a
 * flexible grid counts its rows from its width. LayoutSettings condenses the settings into one
 * number, so that a direct write to a field can be noticed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiChanges.h"

#include <climits>
#include <cmath>

namespace engine {

// The names stand in enumerator order, so index i names value i. AlignmentOnAxis depends on the
// same order, so a new or moved anchor has to be changed in all three places.
template <> struct EnumNames<TextAnchor> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                                   "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
        return n;
    }
};
template <> struct EnumNames<GridLayoutGroup::Corner> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"};
        return n;
    }
};
template <> struct EnumNames<GridLayoutGroup::StartAxis> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Horizontal", "Vertical"};
        return n;
    }
};
template <> struct EnumNames<GridLayoutGroup::Constraint> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Flexible", "FixedColumnCount", "FixedRowCount"};
        return n;
    }
};

// An object sets just the sides it names and leaves the others as they were in v, while an array
// must have exactly four entries. Any other form reports an error and leaves v untouched.
void FieldCodec<Padding>::Read(const Json& j, Padding& v, BuildContext& ctx) {
    // Rounds to the nearest whole number, so 4.6 becomes 5; a value that does not convert to an
    // int becomes 0.
    auto num = [](const Json& x) {
        auto n = NumberAs<double>(x);
        auto rounded = n ? TruncatedAs<int>(std::round(*n)) : std::nullopt;
        return rounded ? *rounded : 0;
    };
    if (j.is_number()) {
        v.left = v.right = v.top = v.bottom = num(j);
    } else if (j.is_array() && j.size() == 4) {
        v = {num(j[0]), num(j[1]), num(j[2]), num(j[3])};
    } else if (j.is_object()) {
        if (j.contains("left")) v.left = num(j["left"]);
        if (j.contains("right")) v.right = num(j["right"]);
        if (j.contains("top")) v.top = num(j["top"]);
        if (j.contains("bottom")) v.bottom = num(j["bottom"]);
    } else {
        ctx.Error("expected padding [left, right, top, bottom]");
    }
}

NR_COMPONENT(LayoutGroup) { type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment); }

// The padding and alignment come in through Base<LayoutGroup>, so just the fields added at this
// level are listed.
NR_COMPONENT(HorizontalOrVerticalLayoutGroup) {
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}
NR_COMPONENT(HorizontalLayoutGroup) { type.Base<HorizontalOrVerticalLayoutGroup>(); }
NR_COMPONENT(VerticalLayoutGroup) { type.Base<HorizontalOrVerticalLayoutGroup>(); }
NR_COMPONENT(GridLayoutGroup) {
    type.Base<LayoutGroup>()
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

HorizontalLayoutGroup::~HorizontalLayoutGroup() = default;
VerticalLayoutGroup::~VerticalLayoutGroup() = default;
GridLayoutGroup::~GridLayoutGroup() = default;

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float SizeOf(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
// Lower bound wins over the upper one when they cross.
float ClampMinFirst(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
} // namespace

// Enabling or disabling a group changes who places the children, so the interface is marked to get
// a new pass.
void LayoutGroup::OnEnable() { UiChanges::Mark(); }
void LayoutGroup::OnDisable() { UiChanges::Mark(); }

// Every field that the calculation or the placing reads must be added here: LayoutInputs returns
// this number too, and a field left out could be written without a new pass following.
uint64_t LayoutGroup::LayoutSettings() const {
    return LayoutSignature()
        .Add(padding.left)
        .Add(padding.right)
        .Add(padding.top)
        .Add(padding.bottom)
        .Add(static_cast<int>(childAlignment))
        .value();
}

uint64_t HorizontalOrVerticalLayoutGroup::LayoutSettings() const {
    // The base number is folded in as a single value, so a change of padding or alignment changes
    // this one as well.
    return LayoutSignature()
        .Add(LayoutGroup::LayoutSettings())
        .Add(spacing)
        .Add(childForceExpandWidth)
        .Add(childForceExpandHeight)
        .Add(childControlWidth)
        .Add(childControlHeight)
        .Add(reverseArrangement)
        .value();
}

uint64_t GridLayoutGroup::LayoutSettings() const {
    return LayoutSignature()
        .Add(LayoutGroup::LayoutSettings())
        .Add(static_cast<int>(startCorner))
        .Add(static_cast<int>(startAxis))
        .Add(cellSize.x)
        .Add(cellSize.y)
        .Add(spacing.x)
        .Add(spacing.y)
        .Add(static_cast<int>(constraint))
        .Add(constraintCount)
        .value();
}

RectTransform* LayoutGroup::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Rect LayoutGroup::OwnRect() const {
    if (RectTransform* rect = rectTransform()) return rect->rect();
    // A scene file may put a layout group on a plain object.
    Log::ErrorOnce("layout group on '" + object()->name() + "': the object has no rect transform to lay its children out in");
    return {};
}

// The list is built afresh on each call, so an inactive or ignored child takes neither room nor
// spacing in the next calculation.
std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->Children()) {
        auto* r = ComponentCast<RectTransform>(t);
        if (!r || !r->object()->activeInHierarchy() || LayoutUtility::IgnoresLayout(r)) continue;
        out.push_back(r);
    }
    return out;
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// Gives 0, 0.5 or 1 for the start, middle or end of the axis. The anchors run in rows of three:
// MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 = 1 gives 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// The room left over is split by the alignment. With a width of 200, padding of 10 on both sides,
// content of 100 and a centred alignment, the surplus is 80 and the content starts at 10 + 40 =
// 50. Content that is too large gives a negative surplus, so centred content sticks out on both
// sides.
float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = SizeOf(OwnRect(), axis);
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

// Just the given axis of size and position is written, so the result of the other axis's pass
// survives; the anchors are set for both.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 sd = child->sizeDelta;
    At(sd, axis) = size;
    child->SetSizeDelta(sd);
    Vec2 ap = child->anchoredPosition;
    Vec2 pv = child->pivot;
    // Positions here grow downwards from the top edge while anchored y grows upwards, hence the
    // signs and the 1 - pivot. With pos 10, size 40 and a pivot of 0.5, x becomes 30 and y becomes
    // -30.
    At(ap, axis) = axis == 0 ? pos + size * At(pv, axis) : -pos - size * (1 - At(pv, axis));
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    // The size is read before the other overload moves the anchors, so a child that was stretched
    // keeps the size it had.
    SetChildAlongAxis(child, axis, pos, SizeOf(child->rect(), axis));
}

// A child whose size the group does not control counts with its current size as both minimum and
// preferred. Forced expansion still gives it a flexible share of at least 1: its slot then grows,
// while the child keeps its size and is aligned inside the slot.
void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, bool control, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = preferred = SizeOf(child->rect(), axis);
        flexible = 0;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // False when the axis is the one the children are lined up on (x for a row, y for a column),
    // where sizes add up; true for the other axis, where the largest child decides.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    auto children = Children();
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one more than there are gaps. Three children of
    // 50 with spacing 10 and padding 20 in total give 20 + 180 - 10 = 190.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total at or above the minimum, so the interpolation in
    // SetChildrenAlongAxis runs from the smaller to the larger.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInput(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = SizeOf(OwnRect(), axis);
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    float paddingOnAxis = axis == 0 ? padding.horizontal() : padding.vertical();
    auto children = Children();
    // Reverses this local list; the sibling order stays as it is.
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float innerSize = size - paddingOnAxis;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            ChildSizes(child, axis, control, expand, min, preferred, flexible);
            // With 100 inside the padding, a child with minimum 20 and preferred 60 gets 60, or
            // the whole 100 if it is flexible. A minimum of 120 wins over both, and the child
            // overflows.
            float required = ClampMinFirst(innerSize, min, flexible > 0 ? size : preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and is shifted within its slot: 60 in a slot of 100,
                // centred, moves by 20.
                float offsetInCell = (required - SizeOf(child->rect(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        // With nobody to take the spare room, the whole block is aligned instead. The padding is
        // taken off because StartOffset adds it again.
        if (FlexibleSize(axis) == 0) pos = StartOffset(axis, PreferredSize(axis) - paddingOnAxis);
        else if (FlexibleSize(axis) > 0) flexibleMultiplier = surplus / FlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Tells how far the children get from minimum to preferred: with totals of 100 and 200, a size
    // of 150 gives 0.5. Below the minimum it stays 0 and the children run past the edge. Equal
    // totals are left out, as they would divide by zero.
    if (MinSize(axis) != PreferredSize(axis))
        minMaxLerp = math::Clamp01((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)));
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        ChildSizes(child, axis, control, expand, min, preferred, flexible);
        float childSize = math::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - SizeOf(child->rect(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int count = static_cast<int>(Children().size());
    int cc = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns, preferredColumns;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = cc;
        } else if (constraint == Constraint::FixedRowCount) {
            // The small subtraction keeps a quotient that lands just above a whole number from
            // adding a column: 6 children in 3 rows give 2 columns, 7 give 3.
            minColumns = preferredColumns = static_cast<int>(std::ceil(count / static_cast<float>(cc) - 0.001f));
        } else {
            minColumns = 1;
            // Prefers a roughly square grid: 10 children ask for 4 columns.
            preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        }
        SetLayoutInput(padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                       padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1, 0);
        return;
    }
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cc) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = cc;
    } else {
        // Uses the width already set by the pass for axis 0. One spacing is added because the last
        // column has none after it: a width of 320 without padding, with cells of 100 and spacing
        // 10, gives 330 / 110 = 3 columns, so 10 children need 4 rows.
        float width = OwnRect().width;
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                                 (cellSize.x + spacing.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace = padding.vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInput(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = Children();
    if (axis == 0) {
        // Sizes first; positions once both axes are known.
        for (RectTransform* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // Both coordinates are set in this second call, since filling by columns can make the x of a
    // cell depend on the height.
    int count = static_cast<int>(children.size());
    if (count == 0) return;
    Rect r = OwnRect();
    int cc = std::max(1, constraintCount);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = cc;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = cc;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((r.width - padding.horizontal() + spacing.x + 0.001f) /
                                                                   (cellSize.x + spacing.x))));
        cellCountY = cellSize.y + spacing.y <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor((r.height - padding.vertical() + spacing.y + 0.001f) /
                                                                   (cellSize.y + spacing.y))));
    }
    // The corners are numbered so that the remainder tells left from right and the quotient upper
    // from lower: LowerLeft is 2, giving 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts just the columns in use, so alignment works on the visible block: 2 children
        // where 5 columns fit are centred as a block 2 wide.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, (count + cellsPerMainAxis - 1) / cellsPerMainAxis);
    }
    Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x, actualY * cellSize.y + (actualY - 1) * spacing.y};
    Vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        if (startAxis == StartAxis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the cell within the used block: in 3 columns, the first child moves from column
        // 0 to column 2, and a partly filled last row gathers at the right.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * posX, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * posY, cellSize.y);
    }
}

} // namespace engine
