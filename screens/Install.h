#pragma once
// The screens' install step: their component types; nothing else to set up yet.
#include "core/Install.h"

void InstallScreens(const GameSetup& setup);
// Registers the folder's component types (screens/Components.cpp); the install step starts with it.
void RegisterScreensComponents();
