#pragma once
// The transform of interface objects: a rectangle placed against its parent's rectangle by anchors
// (fractions of the parent, min and max corners), a pivot (fraction of its own rectangle), the
// pivot's offset from the anchors (anchoredPosition) and the size beyond the anchors' span
// (sizeDelta). Under a screen canvas, world positions are pixels of the logical 720x1280 view.
//
// The plain transform's local position stays the truth for the engine's maths; this class keeps it
// in step with the anchored position, so moving the object through the plain transform (tweens,
// SetPosition, reparenting) is taken back as a new anchored position, and a parent that changes
// size moves its anchored children with it.
#include "engine/Transform.h"

#include <array>

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform();
    ~RectTransform() override;
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // The values as files give them. Code sets them through the operations below: those mark the
    // interface changed, so the frame's interface step places the rectangles under this one again
    // (a value written directly is placed only when something else is marked, or this rectangle
    // asked for).
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The anchored position, taking in any move made through the plain transform.
    Vec2 GetAnchoredPosition();
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Keeps the anchored position, so the rectangle moves around its pivot.
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    Vec3 GetAnchoredPosition3D();
    void SetAnchoredPosition3D(Vec3 v);

    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    Vec2 size() const { Rect r = rect(); return {r.width, r.height}; }
    // Corners in world space (canvas pixels under a screen canvas): lower left, upper left, upper
    // right, lower right.
    std::array<Vec3, 4> GetWorldCorners();
    // The axis-aligned box around the world corners.
    Rect WorldRect();
    // Whether a world (screen) point falls inside the rectangle.
    bool ContainsScreenPoint(Vec2 screen);
    // The same for a rectangle placed already (by the frame's interface step), without syncing
    // the rectangles above it first.
    bool ContainsPlacedScreenPoint(Vec2 screen) const;
    // A world point in this rectangle's local space (relative to the pivot).
    Vec2 ScreenToLocal(Vec2 screen);

    // Sets the size along one axis whatever the anchors, keeping them.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Places the rectangle at an inset from one parent edge, anchoring it to that edge.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Brings the local position in step with the anchored position (this object only) and
    // returns whether it moved.
    bool Sync();
    // The same for every rectangle from the root down to this one.
    void SyncChain();

    // For layout: the values the layout pass computed for this rectangle, per axis.
    struct LayoutCache {
        float min[2] = {0, 0}, preferred[2] = {0, 0}, flexible[2] = {0, 0};
    };
    LayoutCache layoutCache;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnHierarchyChanged() override;

private:
    // Runs a change of the values and marks the interface changed when one of them moved.
    template <typename F> void Change(F&& change);
    // The parent's rectangle (local to the parent), or an empty one at its origin.
    Rect ParentRect() const;
    void Write();
    Vec2 AnchorReference(const Rect& parentRect) const;
    RectTransform* ParentRectTransform() const;

    bool synced_ = false;
    Vec2 writtenLocal_{};
    Vec2 writtenRef_{};
    const Transform* writtenParent_ = nullptr;
};

// The object's rectangle, made in place of its plain transform when it has none (interface
// components call this when they wake).
RectTransform* EnsureRectTransform(SceneObject* go);

} // namespace engine
