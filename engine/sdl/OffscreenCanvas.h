#pragma once
// A software renderer drawing into a surface: pictures with no display (headless runs, tests).
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class OffscreenCanvas {
public:
    OffscreenCanvas() = default;
    ~OffscreenCanvas() { Destroy(); }
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool Create(int width, int height);
    void Destroy();
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Writes a surface as PNG, making the folder when needed; false (logged) on failure.
bool SavePng(SDL_Surface* surface, const std::string& file);

} // namespace engine
