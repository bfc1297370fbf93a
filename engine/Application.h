#pragma once
// The application as the game sees it: a request to quit, and the notice that it went to the
// background (the window lost its focus or was minimised) or came back.
#include "engine/Event.h"
#include "engine/StaticReset.h"

namespace engine {

class Application {
public:
    // The frame loop ends after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }

    // Raised with true when the application goes to the background, false when it returns.
    static inline Event<bool> pauseChanged;
    // The backend reports focus changes here; repeats of the same state are dropped.
    static void NotifyPause(bool paused);
    static bool IsPaused() { return paused_; }

    static void Reset();

private:
    static inline bool quitRequested_ = false;
    static inline bool paused_ = false;
    static inline StaticReset statics_{pauseChanged, quitRequested_, paused_};
};

} // namespace engine
