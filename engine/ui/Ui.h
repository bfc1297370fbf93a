#pragma once
// The interface toolkit in one include, and its start-up.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PrefSetter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <optional>

namespace engine::Ui {

// Adds the event step to the frame and makes sure every interface component is registered (the
// engine is a static library: a type nothing names in code would otherwise be left out).
void Init();

// The screen point at the centre of an interface object (null when it is not on a canvas).
std::optional<Vec2> ScreenPointOf(SceneObject* go);

} // namespace engine::Ui
