/*
 * Works out one of five states from the pointer flags, the selection flag and the interactable
 * checks, and shows it on the control. Pointer events set a flag and call UpdateLook at once,
 * while Update polls for state changes that arrive without an event. UpdateLook then tints the
 * target graphic or swaps its sprite, and hands the pressed scale to ApplyScale. The last shown
 * state is remembered, so a sprite is set only on a change and the poll stays idle otherwise.
 */
#include "engine/ui/Selectable.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <> struct EnumNames<Selectable::Transition> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"None", "ColorTint", "SpriteSwap"};
        return n;
    }
};

NR_COMPONENT(Selectable) {
    type.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier)
        .Field("fadeDuration", &Selectable::fadeDuration)
        .Field("highlightedSprite", &Selectable::highlightedSprite)
        .Field("pressedSprite", &Selectable::pressedSprite)
        .Field("selectedSprite", &Selectable::selectedSprite)
        .Field("disabledSprite", &Selectable::disabledSprite)
        .Field("pressedScale", &Selectable::pressedScale);
}

namespace {
// Walks from the object up to the root. Disabled groups are skipped, and one enabled group that is
// not interactable blocks the control.
bool GroupsAllowInteraction(Transform* t) {
    for (; t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->object()->Components()) {
            auto* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        // Tested after the whole component list, so a blocking group on the same object still wins
        // over one that ignores its parents.
        if (stop) return true;
    }
    return true;
}

// Alpha is multiplied as well, so a multiplier of 0.5 also halves the opacity.
Color Scaled(Color c, float m) { return {c.r * m, c.g * m, c.b * m, c.a * m}; }
} // namespace

RectTransform* Selectable::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(transform());
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    UpdateLook(false);
}

// The order of the tests is the priority. A press whose finger slid off is no longer Pressed but
// Selected or Normal, and turns Pressed again if the finger returns before release.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    if (hasSelection_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::OnCreate() {
    EnsureRectTransform(object());
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { UpdateLook(true); }

// Clears the flags directly, since no further pointer event is certain to come. The tint goes back
// to white without a fade, and clearing shownOnce_ makes the next UpdateLook count as a change.
void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    ApplyScale(false);
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::White(), 0);
    shownOnce_ = false;
}

void Selectable::Update() {
    // Catches direct writes to the public interactable field and changes in canvas groups further
    // up.
    if (currentState() != shownState_) UpdateLook(false);
}

void Selectable::UpdateLook(bool instant) {
    State s = currentState();
    bool changed = !shownOnce_ || s != shownState_;
    shownState_ = s;
    shownOnce_ = true;
    Graphic* g = targetGraphic.Get();
    if (transition == Transition::ColorTint && g) {
        Color c = s == State::Disabled ? disabledColor
                  : s == State::Pressed ? pressedColor
                  : s == State::Selected ? selectedColor
                  : s == State::Highlighted ? highlightedColor
                                           : normalColor;
        g->CrossFadeColor(Scaled(c, colorMultiplier), instant ? 0 : fadeDuration);
    } else if (transition == Transition::SpriteSwap && g && changed) {
        // The graphic's own sprite name is recorded once, before the first swap overwrites it;
        // Normal returns to it.
        if (!baseSpriteKnown_) {
            if (auto* named = ComponentCast<Graphic>(g)) baseSprite_ = named->TextureName();
            baseSpriteKnown_ = true;
        }
        const std::string& swap = s == State::Disabled ? disabledSprite
                                  : s == State::Pressed ? pressedSprite
                                  : s == State::Selected ? selectedSprite
                                  : s == State::Highlighted ? highlightedSprite
                                                           : baseSprite_;
        // A state with no sprite of its own shows the base sprite.
        g->SetSpriteName(swap.empty() ? baseSprite_ : swap);
    }
    ApplyScale(s == State::Pressed);
}

void Selectable::ApplyScale(bool pressed) {
    // With scaled_ still set, a pressedScale changed to 1 during a press must not return here, or
    // the control would keep its pressed size.
    if (pressedScale == 1 && !scaled_) return;
    if (pressed && !scaled_) {
        // The scale is taken at the moment of the press, and scaled_ stops repeated calls from
        // compounding it: 1.1 applied twice would give 1.21.
        baseScale_ = transform()->localScale();
        transform()->SetLocalScale(baseScale_ * pressedScale);
        scaled_ = true;
    } else if (!pressed && scaled_) {
        transform()->SetLocalScale(baseScale_);
        scaled_ = false;
    }
}

void Selectable::OnPointerDown(PointerEvent&) {
    pointerDown_ = true;
    UpdateLook(false);
}

void Selectable::OnPointerUp(PointerEvent&) {
    pointerDown_ = false;
    UpdateLook(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
    pointerInside_ = true;
    UpdateLook(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
    pointerInside_ = false;
    UpdateLook(false);
}

} // namespace engine
