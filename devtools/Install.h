#pragma once
// The developer tools' install step (developer build only): their component types, their scenes
// and templates (devtools/resources), and the command-line entries that reach them.
#include "core/Install.h"

#include <string>

void InstallDevtools(const GameSetup& setup);
// Registers the folder's component types (devtools/Components.cpp); the install step starts with it.
void RegisterDevtoolsComponents();
// The scene a developer run starts in: the setup panel and the debug overlay.
inline constexpr const char* DEVELOPER_START_SCENE = "QXDebugStart";
// The folder of the developer scenes and templates.
std::string DevtoolsContentDir();
