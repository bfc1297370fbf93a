#pragma once
// The base of interface controls: whether they can be used, and how they look when the finger is
// over them, presses them, or they cannot be used (tinting their target graphic, swapping its
// sprite, and/or scaling the control while pressed).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"

#include <string>

namespace engine {

class Graphic;
class RectTransform;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic; // defaults to a graphic on the same object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
    std::string highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    // Scale of the control while pressed (1: unchanged; 1.1 grows it by a tenth).
    float pressedScale = 1;

    RectTransform* rectTransform() const;
    // Usable: interactable, enabled, active, and no canvas group above it says otherwise.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    State currentState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnPointerEnter(PointerEvent& e) override;
    void OnPointerExit(PointerEvent& e) override;

protected:
    // Brings the look in line with the state; instant skips the fade.
    void UpdateLook(bool instant);
    bool hasSelection_ = false;

private:
    void ApplyScale(bool pressed);
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    State shownState_ = State::Normal;
    bool shownOnce_ = false;
    bool scaled_ = false;
    Vec3 baseScale_{1, 1, 1};
    std::string baseSprite_;
    bool baseSpriteKnown_ = false;
};

} // namespace engine
