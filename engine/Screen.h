#pragma once
// The screen as the game sees it: the logical 720x1280 view, and a picture of it.
#include <string>

namespace engine::Screen {

int width();
int height();
// Writes a PNG of what the screen shows: the last frame in a window, or a frame drawn now
// offscreen in headless runs. False (logged) when no picture could be written.
bool Capture(const std::string& file);

} // namespace engine::Screen
