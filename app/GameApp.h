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
    // Ends the world, prints the store when asked, closes it and the backend.
    void Shutdown(bool dumpPrefs = false);
    bool LimitReached(uint64_t frames) const;

    Options options_;
};

// The one place the game is wired together: the interface toolkit and the scenario steps, then
// the install step of every part of the game in a fixed order. The application runs it once the
// store is open; tests that set the whole game up run it too.
void InstallGame(const Options& options);

// Every component type of the engine and the game, in the order InstallGame registers them, and
// nothing else installed: for tests and tools that build objects without starting the game.
void RegisterGameComponents();

} // namespace app
