/*
 * Opens the window or the offscreen canvas, turns SDL events into Input and Application calls, and
 * shows each finished frame. In window mode the game draws into the fixed-size texture view_,
 * which stays the render target between frames; Present copies it letterboxed to the window, makes
 * it the target again and then waits in Pace. WindowToView runs the same letterbox backwards for
 * mouse and touch positions. Offscreen mode has no window, events or pacing, and its frames stay
 * in the canvas surface. Init must succeed before the other steps do their work, which ready_
 * records.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/Art.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/StartupClock.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>

namespace engine {
namespace {
constexpr int VIEW_W = RenderSystem::VIEW_WIDTH;
constexpr int VIEW_H = RenderSystem::VIEW_HEIGHT;

Key KeyOf(SDL_Keycode k) {
    // The range cases rely on both SDL and Key numbering these keys consecutively: SDLK_c is
    // SDLK_a + 2 and so becomes Key::A + 2. Keypad digits share the keys of the top row. SDL
    // places keypad 0 after keypad 9, so it needs its own case in the switch.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (k - SDLK_KP_1));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape; // the back key
    case SDLK_KP_0: return Key::Num0;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    default: return Key::Unknown;
    }
}
} // namespace

bool SdlBackend::Init() {
    if (ready_) return true;
    if (mode_ == Mode::Offscreen) {
        if (!offscreen_.Create(VIEW_W, VIEW_H)) return false;
        RenderSystem::Attach(offscreen_.renderer());
        ready_ = true;
        return true;
    }
    // The graphics driver loads its own libraries here; timed apart from the game's start.
    std::optional<StartupClock::Timed> driverLoading(std::in_place, "driver");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touches arrive as finger events only
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("SDL video: {}", SDL_GetError());
        return false;
    }
    // As tall as the desktop allows, portrait.
    int h = VIEW_H;
    SDL_Rect usable;
    // Leaves a tenth of the usable height for the title bar and margins. With 1040 usable pixels
    // the height is 936, and the width follows from the view's shape: 936 * 720 / 1280 = 526,
    // rounded down.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 100) h = std::min(h, usable.h * 9 / 10);
    int w = h * VIEW_W / VIEW_H;
    window_ = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error("cannot open the window: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, VIEW_W / 4, VIEW_H / 4);
    windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // The software renderer is the fallback when no accelerated one can be made. It needs target
    // textures as well, since frames are drawn into view_.
    if (!windowRenderer_) windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!windowRenderer_) {
        Log::Error("cannot draw in the window: {}", SDL_GetError());
        return false;
    }
    view_ = SDL_CreateTexture(windowRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, VIEW_W, VIEW_H);
    if (!view_) {
        Log::Error("cannot make the view picture: {}", SDL_GetError());
        return false;
    }
    // Stops the driver timing here instead of at the end of the function. The early returns above
    // stop it through the optional's destructor.
    driverLoading.reset();
    IMG_Init(IMG_INIT_PNG);
    SDL_SetTextureScaleMode(view_, SDL_ScaleModeLinear);
    // From here on, drawing lands in view_ and not in the window; Present and SaveScreenshot both
    // put this target back.
    SDL_SetRenderTarget(windowRenderer_, view_);
    SDL_SetRenderDrawBlendMode(windowRenderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(windowRenderer_, &info) == 0) Log::Info("window {}x{}, renderer {}", w, h, info.name);
    SDL_StartTextInput();
    RenderSystem::Attach(windowRenderer_);
    nextFrame_ = SDL_GetPerformanceCounter();
    ready_ = true;
    return true;
}

SDL_Renderer* SdlBackend::renderer() const { return mode_ == Mode::Offscreen ? offscreen_.renderer() : windowRenderer_; }

// The largest centred box with the view's proportions. For 1920x1080 the scale is min(2.667,
// 0.84375), giving a box of 607.5x1080 at x = 656.25, y = 0.
SdlBackend::Box SdlBackend::Letterbox(int outerW, int outerH) const {
    float scale = std::min(static_cast<float>(outerW) / VIEW_W, static_cast<float>(outerH) / VIEW_H);
    float w = VIEW_W * scale, h = VIEW_H * scale;
    return {(static_cast<float>(outerW) - w) / 2, (static_cast<float>(outerH) - h) / 2, w, h};
}

Vec2 SdlBackend::WindowToView(float x, float y) const {
    int ww = VIEW_W, wh = VIEW_H;
    // Events come in window coordinates, which on high-DPI screens differ from the renderer's
    // pixels, so this asks for the window size where Present asks for the output size.
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    Box b = Letterbox(ww, wh);
    float vx = (x - b.x) / b.w * VIEW_W, vy = (y - b.y) / b.h * VIEW_H;
    // SDL counts y downwards and the view counts it upwards. In a 1920x1080 window the point (960,
    // 270) is 360 across and 320 down, so it becomes (360, 960). Points on the black bars are not
    // clamped and fall outside the view.
    return {vx, VIEW_H - vy};
}

void SdlBackend::SetFullscreen(bool on) {
    if (!window_) return;
    // The flag follows only a successful switch, so the next F11 toggles from the real state.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

bool SdlBackend::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Mouse events that SDL makes up from touches are dropped, or one tap would be handled
        // twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::SetPointer(WindowToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), e.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // A motion event carries the position only, so the current button state is passed along
        // unchanged.
        Input::SetPointer(WindowToView(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), Input::GetMouseButton(0));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // One finger is the pointer; further touches are ignored.
        if (e.type == SDL_FINGERDOWN && fingerId_ < 0) fingerId_ = e.tfinger.fingerId;
        // With no finger held fingerId_ is -1, so stray motion or release events are dropped until
        // a new finger comes down.
        if (e.tfinger.fingerId != fingerId_) break;
        int ww = VIEW_W, wh = VIEW_H;
        if (window_) SDL_GetWindowSize(window_, &ww, &wh);
        // SDL reports touches as fractions of the window, so they are scaled to window coordinates
        // first.
        Vec2 p = WindowToView(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
        bool down = e.type != SDL_FINGERUP;
        Input::SetPointer(p, down);
        if (!down) fingerId_ = -1;
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;
        if (down && !e.key.repeat && e.key.keysym.sym == SDLK_F11) SetFullscreen(!fullscreen_);
        // Auto-repeat is dropped so that a held key counts as one press; repeated typing still
        // arrives through SDL_TEXTINPUT.
        if (down && e.key.repeat) break;
        Input::SetKey(KeyOf(e.key.keysym.sym), down);
        break;
    }
    case SDL_TEXTINPUT: Input::AddText(e.text.text); break;
    case SDL_WINDOWEVENT:
        // A finger held while the window loses focus would otherwise never come up.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && Input::GetMouseButton(0))
            Input::SetPointer(Input::mousePosition(), false);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
            Application::NotifyPause(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
            Application::NotifyPause(false);
        break;
    default: break;
    }
    return true;
}

bool SdlBackend::PollEvents() {
    if (mode_ == Mode::Offscreen || !ready_) return true;
    SDL_Event e;
    bool keepGoing = true;
    // The queue is emptied even after a quit request, so releases and focus changes behind it are
    // still handled.
    while (SDL_PollEvent(&e))
        if (!HandleEvent(e)) keepGoing = false;
    return keepGoing;
}

void SdlBackend::Present() {
    if (!ready_) return;
    framed_ = true;
    if (mode_ == Mode::Offscreen) {
        // SDL may hold draw calls back in a batch; flushing puts them into the surface before its
        // pixels are read.
        SDL_RenderFlush(offscreen_.renderer());
        return;
    }
    SDL_SetRenderTarget(windowRenderer_, nullptr);
    SDL_SetRenderDrawColor(windowRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(windowRenderer_);
    int ow = VIEW_W, oh = VIEW_H;
    SDL_GetRendererOutputSize(windowRenderer_, &ow, &oh);
    Box b = Letterbox(ow, oh);
    SDL_FRect dst{b.x, b.y, b.w, b.h};
    SDL_RenderCopyF(windowRenderer_, view_, nullptr, &dst);
    SDL_RenderPresent(windowRenderer_);
    SDL_SetRenderTarget(windowRenderer_, view_);
    Pace();
}

// Waits until the next frame is due. nextFrame_ moves on by whole periods instead of restarting
// from the current time, so small delays don't add up. At 60 frames a second the period is about
// 16.7 ms: a frame 10 ms late skips the wait and the next one catches up, while one more than a
// full period late resets the schedule. A rate of zero or less turns pacing off.
void SdlBackend::Pace() {
    int fps = Time::targetFrameRate();
    if (fps <= 0) return;
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t period = freq / static_cast<uint64_t>(fps);
    uint64_t now = SDL_GetPerformanceCounter();
    nextFrame_ += period;
    if (now > nextFrame_ + period) { // fell behind (a slow frame, a dragged window): start afresh
        nextFrame_ = now;
        return;
    }
    while (now < nextFrame_) {
        uint64_t leftMs = (nextFrame_ - now) * 1000 / freq;
        // SDL_Delay can oversleep, so it is asked for one millisecond less than remains and the
        // loop spins through the rest.
        if (leftMs > 1) SDL_Delay(static_cast<Uint32>(leftMs - 1));
        now = SDL_GetPerformanceCounter();
    }
}

bool SdlBackend::SaveScreenshot(const std::string& file) {
    if (!ready_ || !framed_) return false;
    if (mode_ == Mode::Offscreen) return SavePng(offscreen_.surface(), file);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, VIEW_W, VIEW_H, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_Texture* was = SDL_GetRenderTarget(windowRenderer_);
    // Reads view_ and not the window, so the picture is always view-sized and has no black bars.
    SDL_SetRenderTarget(windowRenderer_, view_);
    bool ok = SDL_RenderReadPixels(windowRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(windowRenderer_, was);
    if (!ok) Log::Error("cannot read the frame: {}", SDL_GetError());
    ok = ok && SavePng(s, file);
    SDL_FreeSurface(s);
    return ok;
}

void SdlBackend::Shutdown() {
    // Detaches only when the attached renderer is this backend's own, so another backend's stays
    // in place. This comes before the destruction below, while renderer() still returns the
    // pointer to compare.
    if (RenderSystem::Attached() && RenderSystem::Attached() == renderer()) RenderSystem::Attach(nullptr);
    offscreen_.Destroy();
    // Tears down in reverse order of creation: cached textures, view_, the renderer, then the
    // window. Each pointer is tested and cleared, so this also cleans up after an Init that
    // stopped halfway and does nothing on a second call.
    if (windowRenderer_) {
        Art::ReleaseTextures(windowRenderer_);
        TextEngine::ReleaseTextures(windowRenderer_);
        if (view_) SDL_DestroyTexture(view_);
        view_ = nullptr;
        SDL_DestroyRenderer(windowRenderer_);
        windowRenderer_ = nullptr;
    }
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    ready_ = false;
}

} // namespace engine
