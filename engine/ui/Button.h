#pragma once
// A control that fires onClick when the finger goes down and comes up on it (not when it is
// released elsewhere, nor after the press turned into a drag).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    ~Button() override;
    // Fires the click as the finger would (when usable).
    void Press();
    void OnPointerClick(PointerEvent& e) override;
};

} // namespace engine
