/*
 * Pairs a 32-bit surface with a software renderer that draws straight into its pixels, and writes
 * a surface out as PNG. Create starts by calling Destroy, so it can be called again for another
 * size, and a failure halfway leaves both pointers null. The renderer goes before the surface
 * because it draws into the surface's memory.
 */
#include "engine/sdl/OffscreenCanvas.h"

#include "engine/Art.h"
#include "engine/Log.h"
#include "engine/Text.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace engine {

bool OffscreenCanvas::Create(int width, int height) {
    Destroy();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error("offscreen surface: {}", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("offscreen renderer: {}", SDL_GetError());
        Destroy();
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void OffscreenCanvas::Destroy() {
    if (renderer_) {
        // Destroying an SDL renderer frees its textures too, so the picture and text caches give
        // theirs up first, while the renderer still exists.
        Art::ReleaseTextures(renderer_);
        TextEngine::ReleaseTextures(renderer_);
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

bool SavePng(SDL_Surface* surface, const std::string& file) {
    if (!surface || file.empty()) return false;
    std::error_code ec;
    auto parent = std::filesystem::path(file).parent_path();
    // An error here is not checked; a folder that could not be made shows up as a failed save
    // below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The picture is opaque: a PNG with alpha would show the letterbox of other viewers through it.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    // If the conversion fails, the surface is written in its own format.
    int rc = IMG_SavePNG(opaque ? opaque : surface, file.c_str());
    if (opaque) SDL_FreeSurface(opaque);
    if (rc != 0) {
        Log::Error("cannot write the picture {}: {}", file, IMG_GetError());
        return false;
    }
    return true;
}

} // namespace engine
