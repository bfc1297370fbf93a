#pragma once
// Whatever can move an interface rectangle or change what the pointer hits marks it here: a
// rectangle's anchors, size, pivot, position, parent or sibling order set through its operations,
// a rectangle made, shown, hidden or gone, a canvas or a graphic switched on or off, the screen
// resized. The frame's interface step places rectangles and rebuilds layouts only after a mark,
// and picks the interface under a finger that did not move only then.
#include <cstdint>

namespace engine::UiChanges {

void Mark();
// Grows with every mark; equal serials mean nothing was marked in between.
uint64_t Serial();

} // namespace engine::UiChanges
