#pragma once
// Immediate-mode interface drawing: a label is asked for on every pass it should show, and lives
// for that frame only. Rectangles are view pixels from the top-left corner (y down), as on-screen
// tools think of them; the items land in the interface over every canvas.
#include "engine/Math.h"

#include <string>

namespace engine {

class DrawList;

namespace Gui {

// Over every canvas layer the game sorts with.
constexpr int SORTING_LAYER = 1 << 20;

// Adds the label to the list now (from a component's Draw). Empty text adds nothing.
void Label(DrawList& list, Rect screenRect, const std::string& text, float fontSize, Color color = Color::White());
// Queues the label for this frame's drawing (from Update/LateUpdate or anywhere before the render
// phase); the render system moves it into the frame's list. Labels of earlier frames are dropped.
void Label(Rect screenRect, const std::string& text, float fontSize, Color color = Color::White());
// Moves this frame's queued labels into the list.
void Drain(DrawList& list);
// Labels queued for this frame and not drained yet.
int Pending();

} // namespace Gui
} // namespace engine
