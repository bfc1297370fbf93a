#pragma once
// The application: sets up the log, the save folder, the preferences store and the backend, loads
// the first scene and runs the frame loop until the player quits or a limit is reached.
#include "app/Options.h"

namespace app {

class GameApp {
public:
    explicit GameApp(Options options) : options_(std::move(options)) {}
    // Returns the process exit code.
    int Run();

private:
    bool Setup();
    void Shutdown();
    bool LimitReached(uint64_t frames) const;

    Options options_;
};

// Hooks that game subsystems add to the start-up (registering steps, warming services).
void AddStartupHook(void (*hook)(const Options&));
// Runs the start-up hooks as the application does once the store is open (tests use it too).
void RunStartupHooks(const Options& options);

} // namespace app
