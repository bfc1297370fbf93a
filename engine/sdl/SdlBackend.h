#pragma once
// The SDL2 platform: a resizable portrait window showing the 720x1280 view letterboxed (F11 for
// fullscreen), the mouse or a touch as the finger, keys and typed text, frame pacing at the
// target frame rate. The offscreen mode draws every frame into a software surface instead, for
// runs and tests with no display.
#include "engine/Backend.h"
#include "engine/Math.h"
#include "engine/sdl/OffscreenCanvas.h"

#include <cstdint>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace engine {

class SdlBackend : public Backend {
public:
    enum class Mode { Window, Offscreen };
    static constexpr const char* TITLE = "Nebula Raider";

    explicit SdlBackend(Mode mode = Mode::Window) : mode_(mode) {}
    ~SdlBackend() override { Shutdown(); }

    bool Init() override;
    bool PollEvents() override;
    void Present() override;
    bool IsHeadless() const override { return mode_ == Mode::Offscreen; }
    bool SaveScreenshot(const std::string& file) override;
    void Shutdown() override;

    Mode mode() const { return mode_; }
    SDL_Renderer* renderer() const;
    SDL_Window* window() const { return window_; }
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    // Window coordinates to view pixels (origin lower left, y up), through the letterbox.
    Vec2 WindowToView(float x, float y) const;
    // Handles one platform event; false when it asks the game to quit.
    bool HandleEvent(const SDL_Event& event);

private:
    struct Box {
        float x, y, w, h;
    };
    Box Letterbox(int outerW, int outerH) const;
    void Pace();

    Mode mode_;
    bool ready_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* windowRenderer_ = nullptr;
    SDL_Texture* view_ = nullptr; // the 720x1280 picture the frame is drawn into
    OffscreenCanvas offscreen_;
    bool fullscreen_ = false;
    bool framed_ = false; // a frame was drawn since start
    int64_t fingerId_ = -1;
    uint64_t nextFrame_ = 0;
};

} // namespace engine
