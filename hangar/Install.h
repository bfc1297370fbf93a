#pragma once
// The hangar's install step: its component types; nothing else to set up yet.
#include "core/Install.h"

void InstallHangar(const GameSetup& setup);
// Registers the folder's component types (hangar/Components.cpp); the install step starts with it.
void RegisterHangarComponents();
