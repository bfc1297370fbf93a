#pragma once
// The player state's install step: its component types; nothing else to set up before the store's
// first frame yet.
#include "core/Install.h"

void InstallState(const GameSetup& setup);
// Registers the folder's component types (state/Components.cpp); the install step starts with it.
void RegisterStateComponents();
