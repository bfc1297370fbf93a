#pragma once
// The online features' install step: their component types; nothing else to set up yet.
#include "core/Install.h"

void InstallOnline(const GameSetup& setup);
// Registers the folder's component types (online/Components.cpp); the install step starts with it.
void RegisterOnlineComponents();
