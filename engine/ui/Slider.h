#pragma once
// A value between a minimum and a maximum, set by dragging a handle along a track. The fill
// rectangle stretches up to the value and the handle sits at it.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    UiEvent<float> onValueChanged;

    ~Slider() override;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);

    void OnEnable() override;
    void OnPointerDown(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override;
    void UpdateVisuals();

private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateDrag(Vec2 screen);
    RectTransform* ClickRect() const;
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    Vec2 grabOffset_{};
};

// A bar with a handle whose size is the visible share of a scrolled view and whose position is the
// scroll value (0..1).
class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float value = 0;
    float size = 0.2f;
    int numberOfSteps = 0; // 0: continuous
    UiEvent<float> onValueChanged;

    ~Scrollbar() override;
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    void OnEnable() override;
    void OnPointerDown(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnInitializePotentialDrag(PointerEvent& e) override;
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float Stepped(float v) const;
    RectTransform* ContainerRect() const;
    void UpdateDrag(Vec2 screen);
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
    float grabOffset_ = 0;
    bool draggingHandle_ = false;
};

} // namespace engine
