#pragma once
// Start-up wiring. Each folder of the game has one install step, and the application calls them
// once at start-up, in the order of the game's parts: core, state, battle, bosses, screens,
// hangar, economy, online, devtools. Nothing installs itself from a static initialiser.

// What the application tells each part when it installs it.
struct GameSetup {
    // A window, not a headless run: overlays that need one can be drawn.
    bool windowed = false;
};

// The framework: the ad network's overlay in a window.
void InstallCore(const GameSetup& setup);
