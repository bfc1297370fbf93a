#include "engine/Screen.h"

#include "engine/Backend.h"
#include "engine/RenderSystem.h"
#include "engine/sdl/OffscreenCanvas.h"

namespace engine::Screen {

int width() { return RenderSystem::VIEW_WIDTH; }
int height() { return RenderSystem::VIEW_HEIGHT; }

bool Capture(const std::string& file) {
    if (CurrentBackend().SaveScreenshot(file)) return true;
    // A backend that keeps no picture (headless): draw one now.
    return SavePng(RenderSystem::RenderOffscreen(), file);
}

} // namespace engine::Screen
