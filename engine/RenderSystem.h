#pragma once
// Draws a frame: clears to the main camera's background, collects what every renderer submits,
// sorts it and draws world items through the main camera and interface items in view pixels.
// Frames go to the attached renderer (the window's) every render phase; headless runs attach none
// and draw only when a picture is asked for (RenderOffscreen), so long runs stay fast.
#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class DrawList;

class RenderSystem {
public:
    static constexpr int VIEW_WIDTH = 720;
    static constexpr int VIEW_HEIGHT = 1280;

    // Draws every frame into this renderer's current target (720x1280); null detaches.
    static void Attach(SDL_Renderer* renderer);
    static SDL_Renderer* Attached();
    // Whether the coming steps draw into the attached renderer (on by default). The window's frame
    // loop turns it off for the steps it runs to catch up with real time, whose pictures nobody sees.
    static void SetDrawing(bool draw);

    // Draws what the world shows now into the renderer's current target.
    static void DrawFrame(SDL_Renderer* renderer);
    // Draws the given list (already sorted) into the renderer: for tools and benchmarks.
    static void DrawItems(SDL_Renderer* renderer, DrawList& list, Color background);

    // Draws the world now into an offscreen software renderer and returns its 720x1280 surface
    // (kept until the next call or ReleaseOffscreen); null when no surface could be made.
    static SDL_Surface* RenderOffscreen();
    static void ReleaseOffscreen();

    struct Stats {
        int items = 0;      // draw items in the frame
        int batches = 0;    // geometry calls
        int triangles = 0;
        int texts = 0;
    };
    static const Stats& LastStats();
};

} // namespace engine
