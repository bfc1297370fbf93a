/*
 * Pointer clicks and direct Press() calls take one path to onClick.
 */
#include "engine/ui/Button.h"

#include "engine/Registry.h"

namespace engine {

NR_COMPONENT(Button) { type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

Button::~Button() = default;

void Button::Press() {
    // A press while not interactable is dropped, not kept for later.
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent&) { Press(); }

} // namespace engine
