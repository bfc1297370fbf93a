/*
 * Turns pointer positions into values and values into anchors, for a slider with a range and a
 * scrollbar with a sized handle. Presses and drags are converted to the local space of the track,
 * divided by its length and passed to Set. Set constrains the value, stops if nothing changed, and
 * otherwise moves the visuals before it raises onValueChanged. Both controls take their pressed
 * and disabled looks from Selectable, so their overrides call the base method first.
 */
#include "engine/ui/Slider.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

template <> struct EnumNames<Slider::Direction> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
        return n;
    }
};
template <> struct EnumNames<Scrollbar::Direction> {
    static constexpr bool available = true;
    // Both enums list the same four directions in the same order, so one name table serves both.
    static const std::vector<std::string>& Names() { return EnumNames<Slider::Direction>::Names(); }
};

NR_COMPONENT(Slider) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

NR_COMPONENT(Scrollbar) {
    type.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

Slider::~Slider() = default;
Scrollbar::~Scrollbar() = default;

namespace {
float At(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAt(Vec2& v, int axis, float x) { (axis == 0 ? v.x : v.y) = x; }
float RectMin(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float RectSize(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Anchors a rectangle across the other axis and from lo to hi along this one.
void AnchorAlong(RectTransform* rt, int axis, float lo, float hi) {
    // The other axis keeps anchors 0 and 1, so the rectangle spans the full width of the track.
    Vec2 min{0, 0}, max{1, 1};
    SetAt(min, axis, lo);
    SetAt(max, axis, hi);
    // Anchors that already match are not set again.
    if (!(rt->anchorMin == min) || !(rt->anchorMax == max)) rt->SetAnchors(min, max);
}
} // namespace

// ---- Slider ----

float Slider::ClampValue(float v) const {
    // Sorting the two limits lets minValue be the larger one, which makes the value fall as the
    // handle advances.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as the start of the track.
    if (math::Approximately(minValue, maxValue)) return 0;
    return math::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float v) { SetValue(math::Lerp(minValue, maxValue, v)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
// Set returns early when the value still fits, yet its place within the new range has moved, so
// the visuals are refreshed here in any case. Value 5 in 0 to 10 sits at 0.5, but with a minimum
// of 4 at about 0.17.
void Slider::SetMinValue(float v) { minValue = v; Set(value, true); UpdateVisuals(); }
void Slider::SetMaxValue(float v) { maxValue = v; Set(value, true); UpdateVisuals(); }
void Slider::SetWholeNumbers(bool v) { wholeNumbers = v; Set(value, true); UpdateVisuals(); }

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // Besides saving work, this ends the loop when a listener writes the same value back.
    if (value == v) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value written straight to the field into range, without raising the event.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->object()->GetComponent<Image>();
        // A filled image shows the value through its fill amount and keeps its anchors. Other
        // fills are stretched: at 0.3 on a reversed slider the fill spans 0.7 to 1 and the handle
        // sits at 0.7.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = n;
        } else if (reversed()) {
            AnchorAlong(fill, a, 1 - n, 1);
        } else {
            AnchorAlong(fill, a, 0, n);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = reversed() ? 1 - n : n;
        AnchorAlong(handle, a, at, at);
    }
}

// The track is the parent of the handle, or else of the fill, because their anchors are fractions
// of that parent. The slider's own rectangle is the last resort.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* h = handleRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    if (RectTransform* f = fillRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(f->parent())) return p;
    return rectTransform();
}

void Slider::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Cleared on each usable press, so a press on the track puts the handle right under the
    // finger.
    grabOffset_ = {};
    RectTransform* click = ClickRect();
    RectTransform* handle = handleRect.Get();
    if (handle && click && handle->ContainsScreenPoint(e.position)) {
        // Grabbing the handle keeps it where the finger took it.
        Rect hr = handle->rect();
        Vec3 centre = handle->TransformPoint({hr.center().x, hr.center().y, 0});
        // Measured in the track's local space, the same space in which UpdateDrag subtracts it.
        // Without it the handle's centre would jump to the finger on the first drag.
        grabOffset_ = click->ScreenToLocal(e.position) - click->ScreenToLocal(centre.xy());
        return;
    }
    UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEvent& e) {
    if (IsInteractable()) UpdateDrag(e.position);
}

// Drags begin without waiting for the threshold distance, so small adjustments take effect.
void Slider::OnInitializePotentialDrag(PointerEvent& e) { e.useDragThreshold = false; }

void Slider::UpdateDrag(Vec2 screen) {
    RectTransform* click = ClickRect();
    if (!click) return;
    Rect r = click->rect();
    int a = axis();
    // A track without length cannot be divided by.
    if (RectSize(r, a) <= 0) return;
    Vec2 local = click->ScreenToLocal(screen) - grabOffset_;
    // On a track starting at -50 with length 200, a local position of 100 gives 150 / 200 = 0.75,
    // or 0.25 when reversed.
    float t = math::Clamp01((At(local, a) - RectMin(r, a)) / RectSize(r, a));
    SetNormalizedValue(reversed() ? 1 - t : t);
}

// ---- Scrollbar ----

float Scrollbar::Stepped(float v) const {
    v = math::Clamp01(v);
    // The steps include both ends: with 5 steps the stops are 0, 0.25, 0.5, 0.75 and 1, and 0.6
    // becomes round(2.4) / 4 = 0.5. A count of 1 is treated as continuous, which also avoids
    // dividing by zero.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    return v;
}

void Scrollbar::SetValue(float v) { Set(v, true); }
void Scrollbar::SetValueWithoutNotify(float v) { Set(v, false); }

// Changes only the handle's length; the value stays and no event is raised.
void Scrollbar::SetSize(float s) {
    size = math::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    v = Stepped(v);
    if (value == v) return;
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    value = Stepped(value);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    float s = math::Clamp01(size);
    // The handle can travel only the part of the track it doesn't cover. With size 0.2 and value
    // 0.25 it moves 0.25 * 0.8 = 0.2 and spans 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    float movement = math::Clamp01(value) * (1 - s);
    if (reversed()) AnchorAlong(handle, axis(), 1 - movement - s, 1 - movement);
    else AnchorAlong(handle, axis(), movement, movement + s);
}

RectTransform* Scrollbar::ContainerRect() const {
    if (RectTransform* h = handleRect.Get())
        if (auto* p = dynamic_cast<RectTransform*>(h->parent())) return p;
    return rectTransform();
}

void Scrollbar::OnPointerDown(PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    RectTransform* c = ContainerRect();
    RectTransform* handle = handleRect.Get();
    grabOffset_ = 0;
    draggingHandle_ = false;
    if (!c || !handle) return;
    int a = axis();
    Rect hr = handle->rect();
    Vec3 centre = handle->TransformPoint({hr.center().x, hr.center().y, 0});
    // Handle centre and press are both taken in the container's space, so they can be compared
    // along the axis.
    float handleAt = At(c->ScreenToLocal(centre.xy()), a);
    float pressAt = At(c->ScreenToLocal(e.position), a);
    if (handle->ContainsScreenPoint(e.position)) {
        draggingHandle_ = true;
        grabOffset_ = pressAt - handleAt;
        return;
    }
    // A press on the track moves a page towards the finger.
    float towards = (pressAt > handleAt) != reversed() ? 1.0f : -1.0f;
    // A page is one step on a stepped bar, otherwise the handle's own length; Set clamps the
    // result at the ends. On a reversed bar a press beyond the handle lowers the value.
    float page = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : size;
    SetValue(value + towards * page);
}

void Scrollbar::OnBeginDrag(PointerEvent&) {}

void Scrollbar::OnDrag(PointerEvent& e) {
    if (IsInteractable()) UpdateDrag(e.position);
}

void Scrollbar::OnInitializePotentialDrag(PointerEvent& e) { e.useDragThreshold = false; }

void Scrollbar::UpdateDrag(Vec2 screen) {
    RectTransform* c = ContainerRect();
    if (!c) return;
    int a = axis();
    Rect r = c->rect();
    float handleLength = RectSize(r, a) * math::Clamp01(size);
    float remaining = RectSize(r, a) - handleLength;
    // A handle that fills the track has nowhere to go, so the value is left alone.
    if (remaining <= 0) return;
    float at = At(c->ScreenToLocal(screen), a) - grabOffset_;
    // Half the handle is taken off because the position is that of its centre. On a track from 0
    // to 100 with size 0.2, position 50 gives (50 - 10) / 80 = 0.5.
    float t = math::Clamp01((at - RectMin(r, a) - handleLength / 2) / remaining);
    SetValue(reversed() ? 1 - t : t);
}

} // namespace engine
