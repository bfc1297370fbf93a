/*
 * Two independent flags decide the pause, so each notifier takes the combined state before its own
 * change and listeners hear only when the combined result flips.
 */
#include "engine/Application.h"

namespace engine {

void Application::Changed(bool wasPaused) {
    bool paused = IsPaused();
    if (paused != wasPaused) pauseChanged.Invoke(paused);
}

void Application::NotifyPause(bool paused) {
    bool was = IsPaused();
    background_ = paused;
    Changed(was);
}

void Application::NotifyCovered(bool covered) {
    bool was = IsPaused();
    covered_ = covered;
    Changed(was);
}

void Application::Reset() {
    quitRequested_ = false;
    background_ = false;
    covered_ = false;
    pauseChanged.Clear();
}

} // namespace engine
