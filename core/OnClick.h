#pragma once
// Binding a screen's buttons to its handlers when it starts: the handler runs on the screen, and the
// listener goes with the screen.
#include "engine/Object.h"
#include "engine/ui/Button.h"

template <typename T>
void OnClick(const engine::Ref<engine::Button>& button, T* screen, void (T::*handler)()) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener([screen, handler] { (screen->*handler)(); }, screen);
}
