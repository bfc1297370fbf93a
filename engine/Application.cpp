#include "engine/Application.h"

namespace engine {

void Application::NotifyPause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    pauseChanged.Invoke(paused);
}

void Application::Reset() {
    quitRequested_ = false;
    paused_ = false;
    pauseChanged.Clear();
}

} // namespace engine
