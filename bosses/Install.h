#pragma once
// The bosses' install step: their component types, and the end of a world-boss turn the last run
// left open.
#include "core/Install.h"

void InstallBosses(const GameSetup& setup);
// Registers the folder's component types (bosses/Components.cpp); the install step starts with it.
void RegisterBossesComponents();
