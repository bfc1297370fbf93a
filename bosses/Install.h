#pragma once
// The bosses' install step: their component types; nothing else to set up yet.
#include "core/Install.h"

void InstallBosses(const GameSetup& setup);
// Registers the folder's component types (bosses/Components.cpp); the install step starts with it.
void RegisterBossesComponents();
