/*
 * Sets toggles, sliders, scrollbars and dropdowns from code and ignores a null control. With
 * sendCallback false the change listeners stay silent, so filling a screen with stored values does
 * not run its handlers.
 */
#include "core/UISetExtensions.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

void UISetExtensions::Set(engine::Toggle* toggle, bool value, bool sendCallback) {
    if (!toggle) return;
    if (sendCallback) toggle->SetIsOn(value);
    else toggle->SetIsOnWithoutNotify(value);
}

void UISetExtensions::Set(engine::Slider* slider, float value, bool sendCallback) {
    if (!slider) return;
    if (sendCallback) slider->SetValue(value);
    else slider->SetValueWithoutNotify(value);
}

void UISetExtensions::Set(engine::Scrollbar* scrollbar, float value, bool sendCallback) {
    if (!scrollbar) return;
    if (sendCallback) scrollbar->SetValue(value);
    else scrollbar->SetValueWithoutNotify(value);
}

void UISetExtensions::Set(engine::Dropdown* dropdown, int value) {
    if (!dropdown) return;
    dropdown->SetValueWithoutNotify(value);
    // Follows the silent set so that the caption matches the new selection.
    dropdown->RefreshShownValue();
}
