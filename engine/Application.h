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
    // A full-screen ad of the game's own services covers the game: to the game it is in the
    // background as long as one does, whatever the window's focus says.
    static void NotifyCovered(bool covered);
    // In the background, or covered.
    static bool IsPaused() { return background_ || covered_; }
    static bool IsCovered() { return covered_; }

    static void Reset();

private:
    static void Changed(bool wasPaused);
    static inline bool quitRequested_ = false;
    static inline bool background_ = false;
    static inline bool covered_ = false;
    static inline StaticReset statics_{pauseChanged, quitRequested_, background_, covered_};
};

} // namespace engine
