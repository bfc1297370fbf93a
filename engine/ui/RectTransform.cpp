/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * and takes moves made on the plain transform back into the anchored position. The setters go
 * through Change, which syncs, applies the edit and, if a value differs, has Write place the
 * object and marks the interface changed. Sync recognises an outside move by comparing the local
 * position with the one it last wrote. World-space queries, apart from ContainsPlacedScreenPoint,
 * call SyncChain first so that the rectangles above are settled.
 */
#include "engine/ui/RectTransform.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/UiChanges.h"


namespace engine {

NR_COMPONENT(RectTransform) {
    type.Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
} // namespace

RectTransform* EnsureRectTransform(SceneObject* go) {
    if (!go) return nullptr;
    if (auto* r = ComponentCast<RectTransform>(go->transform())) return r;
    return go->AddComponent<RectTransform>();
}

// A new rectangle is placed by the next interface step, a gone one leaves its layout.
RectTransform::RectTransform() { UiChanges::Mark(); }
RectTransform::~RectTransform() { UiChanges::Mark(); }
void RectTransform::OnEnable() { UiChanges::Mark(); }
void RectTransform::OnDisable() { UiChanges::Mark(); }
void RectTransform::OnHierarchyChanged() { UiChanges::Mark(); }

template <typename F> void RectTransform::Change(F&& change) {
    // A pending move through the plain transform has to be folded into anchoredPosition before the
    // edit, because Write replaces the record it is detected by and the move would be lost.
    Sync();
    const Vec2 before[] = {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    change();
    const Vec2 after[] = {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    // Setting a value to what it already was neither moves the object nor marks the interface.
    for (int i = 0; i < 5; ++i)
        if (!(before[i] == after[i])) {
            Write();
            UiChanges::Mark();
            return;
        }
}

RectTransform* RectTransform::ParentRectTransform() const { return ComponentCast<RectTransform>(parent()); }

Rect RectTransform::ParentRect() const {
    if (RectTransform* p = ParentRectTransform()) return p->rect();
    return {};
}

// With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400 * 0.5 +
// 20 = 220, and a pivot of 0.5 puts the left edge at -110. Without a parent rectangle the size is
// sizeDelta alone.
Rect RectTransform::rect() const {
    Rect p = ParentRect();
    Vec2 size{p.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point anchoredPosition is measured from, in the parent's local space: the pivot's fraction
// of the way between the two anchor corners. For a parent from -200 to 200, anchors at 0.25 and 1
// give -100 and 200, and a pivot of 0.5 gives 50.
Vec2 RectTransform::AnchorReference(const Rect& p) const {
    Vec2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    Vec2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    return {aMin.x + (aMax.x - aMin.x) * pivot.x, aMin.y + (aMax.y - aMin.y) * pivot.y};
}

bool RectTransform::Sync() {
    Vec2 ref = AnchorReference(ParentRect());
    Vec3 lp = localPosition();
    Vec2 cur = lp.xy();
    if (!synced_) {
        // A position given through the plain transform before the first sync (a file's
        // "position", or an object that had one before it became a rectangle) counts when no
        // anchored position was given.
        if (!(cur == Vec2{}) && anchoredPosition == Vec2{}) anchoredPosition = cur - ref;
        synced_ = true;
    } else if (!(cur == writtenLocal_)) {
        // Moved through the plain transform: relative to the anchors it was placed against.
        anchoredPosition = cur - (parent() == writtenParent_ ? writtenRef_ : ref);
    }
    Vec2 want = ref + anchoredPosition;
    bool moved = !(want == cur);
    if (moved) SetLocalPosition({want.x, want.y, lp.z});
    writtenLocal_ = want;
    writtenRef_ = ref;
    writtenParent_ = parent();
    return moved;
}

void RectTransform::Write() {
    // The caller has synced and then changed a value: place the object by the new values.
    synced_ = true;
    // Taking the present position as the last one written makes Sync see no outside move, so it
    // keeps the new values instead of working anchoredPosition out again from the old place.
    writtenLocal_ = localPosition().xy();
    writtenParent_ = parent();
    Sync();
}

void RectTransform::SyncChain() {
    for (Transform* t = parent(); t; t = t->parent())
        if (auto* r = ComponentCast<RectTransform>(t)) {
            // The recursion handles everything further up, passing over plain transforms in
            // between, and each Sync runs on the way back down, after the parent's.
            r->SyncChain();
            break;
        }
    Sync();
}

Vec2 RectTransform::GetAnchoredPosition() {
    SyncChain();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(Vec2 v) { Change([&] { anchorMin = v; }); }
void RectTransform::SetAnchorMax(Vec2 v) { Change([&] { anchorMax = v; }); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change([&] {
        anchorMin = min;
        anchorMax = max;
    });
}
void RectTransform::SetPivot(Vec2 v) { Change([&] { pivot = v; }); }
void RectTransform::SetSizeDelta(Vec2 v) { Change([&] { sizeDelta = v; }); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Change([&] { anchoredPosition = v; }); }

Vec3 RectTransform::GetAnchoredPosition3D() {
    Vec2 a = GetAnchoredPosition();
    return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 v) {
    SetAnchoredPosition(v.xy());
    // Read back after x and y are placed, so the z write leaves them as Sync recorded them and
    // does not count as an outside move.
    Vec3 lp = localPosition();
    SetLocalPosition({lp.x, lp.y, v.z});
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Change([&] {
        // The upper-right corner stays put. With size 100, pivot 0.5 and position 0, moving the
        // lower corner from -50 to -30 gives d = 20, size 80 and position 10, so the upper corner
        // is still at 10 + 40 = 50.
        Vec2 d = v - offsetMin();
        sizeDelta -= d;
        anchoredPosition += Vec2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)};
    });
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Change([&] {
        Vec2 d = v - offsetMax();
        sizeDelta += d;
        anchoredPosition += Vec2{d.x * pivot.x, d.y * pivot.y};
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    Rect p = ParentRect();
    float parentSize = a == 0 ? p.width : p.height;
    // The anchors' span already supplies part of the size: for 300 in a parent of 400 with anchors
    // 0 and 1, sizeDelta becomes -100.
    Change([&] { At(sizeDelta, a) = size - parentSize * (At(anchorMax, a) - At(anchorMin, a)); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    Change([&] {
        float anchor = end ? 1.0f : 0.0f;
        At(anchorMin, a) = anchor;
        At(anchorMax, a) = anchor;
        At(sizeDelta, a) = size;
        float p = At(pivot, a);
        // The inset runs inwards from the edge to the rectangle's near side, then on to the pivot.
        // Inset 10, size 100 and pivot 0.5 give 60 from the left edge and -60 from the right.
        At(anchoredPosition, a) = end ? -inset - size * (1 - p) : inset + size * p;
    });
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
    SyncChain();
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
            TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::WorldRect() {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) {
    SyncChain();
    return InverseTransformPoint({screen.x, screen.y, 0}).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) {
    SyncChain();
    return ContainsPlacedScreenPoint(screen);
}

bool RectTransform::ContainsPlacedScreenPoint(Vec2 screen) const {
    Vec3 s = lossyScale();
    // A rectangle scaled to zero on either axis covers no area, and such a scale has no inverse to
    // bring the point into local space.
    if (s.x == 0 || s.y == 0) return false;
    return rect().Contains(InverseTransformPoint({screen.x, screen.y, 0}).xy());
}

} // namespace engine
