#pragma once
// The developer tools' install step: their component types; nothing else to set up yet.
#include "core/Install.h"

void InstallDevtools(const GameSetup& setup);
// Registers the folder's component types (devtools/Components.cpp); the install step starts with it.
void RegisterDevtoolsComponents();
