#pragma once
// Start-up wiring. Each folder of the game has one install step, and the application calls them
// once at start-up, in the order of the game's parts: core, state, battle, bosses, screens,
// hangar, economy, online, devtools. Each step begins by registering its folder's component
// types from the folder's list (Components.cpp). Nothing installs itself from a static
// initialiser.

// What the application tells each part when it installs it.
struct GameSetup {
    // A window, not a headless run: overlays that need one can be drawn.
    bool windowed = false;
};

// The framework: its component types, and the ad network's overlay in a window.
void InstallCore(const GameSetup& setup);
// Registers the folder's component types (core/Components.cpp); the install step starts with it.
void RegisterCoreComponents();
