/*
 * Scrolls a content rectangle inside a view by changing its anchored position. Drag events place
 * the content relative to where the drag began; LateUpdate rebuilds the layout, springs back or
 * glides when no drag is running, and measures the velocity while one is. UpdateBounds caches both
 * rectangles in the view's local space, and CalculateOffset and Normalized read only that cache,
 * so it has to run again after the content moves. Scrollbars feed SetNormalized through listeners,
 * and LateUpdate sends the resulting position back to them and to onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

template <> struct EnumNames<ScrollRect::MovementType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Unrestricted", "Elastic", "Clamped"};
        return n;
    }
};

NR_COMPONENT(ScrollRect) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

ScrollRect::~ScrollRect() = default;

namespace {
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float RectMin(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float RectSize(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// How far the content shows past the edge for a given overstretch, with the same sign. It grows
// ever more slowly and stays below viewSize: in a view of 400, pulling 400 too far shows about
// 142.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1)) * viewSize * math::Sign(overStretching);
}

// Moves current towards target like a damped spring, and updates velocity in place so the next
// frame carries on from it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below valid when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates e to the power of -x, the decay over this step.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // A step that passes the target ends exactly on it. Since output has just been set to the
    // target, the velocity comes out as zero and the motion does not swing back.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

bool Near(const Rect& a, const Rect& b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.width - b.width) < 1e-3f &&
           std::fabs(a.height - b.height) < 1e-3f;
}
} // namespace

// Without a viewport the scroll object's own rectangle is the view; the result is null if its
// transform is not a rectangle.
RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return ComponentCast<RectTransform>(transform());
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    viewBounds_ = view->rect();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // Going through world space brings in the content's own scale and rotation, and the call also
    // syncs the rectangles above it.
    auto corners = c->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vec3& w : corners) {
        Vec2 p = view->InverseTransformPoint(w).xy();
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    Vec2 size{x1 - x0, y1 - y0};
    Vec2 centre{(x0 + x1) / 2, (y0 + y1) / 2};
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    Vec2 excess{viewBounds_.width - size.x, viewBounds_.height - size.y};
    // With a view from -200 to 200 and content from -200 to 100 with pivot 0, the excess is 100
    // and the centre moves from -50 to 0. The left edge stays where it was and the bounds fill the
    // view.
    if (excess.x > 0) {
        centre.x -= excess.x * (c->pivot.x - 0.5f);
        size.x = viewBounds_.width;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (c->pivot.y - 0.5f);
        size.y = viewBounds_.height;
    }
    contentBounds_ = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// The correction that would close the gap between content and view edges after a move by delta, or
// zero when there is none. In a view starting at -200, content starting at -180 leaves a gap of
// 20, so offset.x is -20. Gaps within 0.001 are ignored as rounding.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    float minX = contentBounds_.xMin() + delta.x, maxX = contentBounds_.xMax() + delta.x;
    float minY = contentBounds_.yMin() + delta.y, maxY = contentBounds_.yMax() + delta.y;
    if (horizontal) {
        float maxOffset = viewBounds_.xMax() - maxX;
        float minOffset = viewBounds_.xMin() - minX;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = viewBounds_.yMax() - maxY;
        float minOffset = viewBounds_.yMin() - minY;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->GetAnchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller asked for.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) {
        c->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

float ScrollRect::Normalized(int axis) const {
    float contentSize = RectSize(contentBounds_, axis), viewSize = RectSize(viewBounds_, axis);
    float viewMin = RectMin(viewBounds_, axis), contentMin = RectMin(contentBounds_, axis);
    // There is nothing to scroll and the division below could be by zero, so the answer is just
    // one end or the other.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 means the lower or left edges meet, 1 the upper or right ones. Content of 1000 starting at
    // -500 in a view of 400 starting at -200 gives 300 / 600 = 0.5.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float hidden = RectSize(contentBounds_, axis) - RectSize(viewBounds_, axis);
    // The inverse of Normalized. For those same sizes a value of 0.25 wants the content to start
    // at -200 - 150 = -350, a move of 150 from -500. Values outside 0 to 1 are not clamped here
    // and take the content past its edge.
    float contentMinWanted = RectMin(viewBounds_, axis) - value * hidden;
    Vec2 p = c->GetAnchoredPosition();
    float moved = contentMinWanted - RectMin(contentBounds_, axis);
    if (std::fabs(moved) > 0.01f) {
        At(p, axis) += moved;
        c->SetAnchoredPosition(p);
        // A glide still running would carry the content away from the position just set.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

Vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    return {Normalized(0), Normalized(1)};
}
void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
    UpdateBounds();
    return Normalized(0);
}
float ScrollRect::verticalNormalizedPosition() {
    UpdateBounds();
    return Normalized(1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

void ScrollRect::HookScrollbars() {
    // Dropping the old listeners first means a repeated call does not leave a bar with two.
    UnhookScrollbars();
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // Remembers which bar got the listener, so it is removed from that one even if the field
        // has been pointed at another since.
        hookedH_ = horizontalScrollbar;
        tokenH_ = h->onValueChanged.AddListener([this](float v) { SetNormalized(v, 0); }, this);
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        hookedV_ = verticalScrollbar;
        tokenV_ = v->onValueChanged.AddListener([this](float x) { SetNormalized(x, 1); }, this);
    }
}

void ScrollRect::UnhookScrollbars() {
    if (Scrollbar* h = hookedH_.Get()) h->onValueChanged.RemoveListener(tokenH_);
    if (Scrollbar* v = hookedV_.Get()) v->onValueChanged.RemoveListener(tokenV_);
    hookedH_.Reset();
    hookedV_.Reset();
}

void ScrollRect::UpdateScrollbars() {
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        // The bar's size is the visible share of the content: a view of 400 over content of 1000
        // gives 0.4.
        float size = contentBounds_.width > 0 ? math::Clamp01(viewBounds_.width / contentBounds_.width) : 1;
        h->SetSize(size);
        // Notifying would come back through the listener from HookScrollbars and move the content
        // again.
        h->SetValueWithoutNotify(Normalized(0));
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        float size = contentBounds_.height > 0 ? math::Clamp01(viewBounds_.height / contentBounds_.height) : 1;
        v->SetSize(size);
        v->SetValueWithoutNotify(Normalized(1));
    }
}

void ScrollRect::OnEnable() {
    HookScrollbars();
    // The next LateUpdate then has nothing to compare with: it refreshes the scrollbars but does
    // not raise onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    UnhookScrollbars();
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view || !c || !isActiveAndEnabled()) return;
    UpdateBounds();
    pointerStart_ = view->ScreenToLocal(e.position);
    contentStart_ = c->GetAnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || !view || !c || !isActiveAndEnabled()) return;
    UpdateBounds();
    // Worked out from the start of the drag and not added up frame by frame, so resistance or
    // clamping at an edge leaves no drift when the finger comes back.
    Vec2 position = contentStart_ + (view->ScreenToLocal(e.position) - pointerStart_);
    // The cached bounds belong to the content's present position, so the offset is asked for the
    // difference from there.
    Vec2 offset = CalculateOffset(position - c->GetAnchoredPosition());
    // The full offset puts the content exactly at the edge, which is the end result for Clamped.
    // Elastic then gives part of it back: 100 past the edge in a view of 400 ends up about 48 past
    // it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Pulled past the edge, the content follows less and less.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, so LateUpdate goes on from it as a glide.
void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    // Has to come before UpdateBounds, or the bounds would be taken from sizes the layout is about
    // to change.
    LayoutRebuilder::ForceRebuildLayoutImmediate(c);
    UpdateBounds();
    // Unscaled time keeps the scrolling at its normal speed when game time is slowed or stopped.
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
        Vec2 position = c->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(velocity_, axis);
                At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
                // Speeds below one unit a second count as rest, so the motion comes to an end
                // instead of creeping on.
                if (std::fabs(speed) < 1) speed = 0;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // decelerationRate is the share of the speed left after one second, whatever the
                // frame rate: at 0.1, a speed of 1000 is down to 100 a second later.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
                At(position, axis) += At(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            Vec2 current = c->GetAnchoredPosition();
            // Takes back whatever part of the glide would open a gap at an edge, before the
            // content is moved.
            position += CalculateOffset(position - current);
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        Vec2 newVelocity = (c->GetAnchoredPosition() - prevPosition_) / dt;
        // Blending evens out jumps between frames: at dt 0.02 the new speed counts for a fifth,
        // and from a tenth of a second upwards it replaces the old one.
        velocity_ = Vec2::Lerp(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    Vec2 now = c->GetAnchoredPosition();
    // Comparing with last frame's state also catches moves, resizes and layout changes that did
    // not come from this component.
    bool changed = !hasPrev_ || !Near(viewBounds_, prevViewBounds_) || !Near(contentBounds_, prevContentBounds_) ||
                   !(now == prevPosition_);
    if (changed) {
        UpdateScrollbars();
        if (hasPrev_) onValueChanged.Invoke({Normalized(0), Normalized(1)});
    }
    // Read before the listeners ran, so content moved by one of them counts as a change in the
    // next frame.
    prevPosition_ = now;
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

} // namespace engine
