#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<uint64_t> frames;
    std::string scene = "LoadStart";
    std::optional<uint32_t> seed;
    std::string saveDir;
    std::string dataDir;
    std::string scenario;
    std::string screenshot;
    bool dumpPrefs = false;
    std::string logLevel = "info";
    // Campaign shortcut until the level map exists: start this level at this difficulty.
    std::optional<int> level;
    int difficulty = 0;
    // Start the endless mode (a saved run resumes).
    bool endless = false;
    // Its loadout: the start ship (1..10) and a wingman (1..7) for the whole level, 0 for none.
    int ship = 1;
    int wingman = 0;
    // Stop once the first frame is on screen and print where the time to it went.
    bool firstFrame = false;
    // Developer build: start as a developer run, in the debug start scene (setup panel, overlay).
    bool developer = false;
    // Developer build: apply the editor-time helpers of this scene or template file, write it back
    // and exit.
    std::string editorTools;
};

// Default save folder: $XDG_DATA_HOME/nebula-raider, else ~/.local/share/nebula-raider.
std::string DefaultSaveDir();

} // namespace app
