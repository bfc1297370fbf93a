#pragma once
// Binding a screen's buttons to its handlers when it starts (the framework's OnClick), also for a
// button made of a world object.
#include "core/OnClick.h"
#include "screens/frontend/EventClickButton.h"

template <typename T>
void OnClick(const engine::Ref<EventClickButton>& button, T* screen, void (T::*handler)()) {
    if (EventClickButton* b = button.Get()) b->OnClickButton.Add([screen, handler] { (screen->*handler)(); }, screen);
}
