#pragma once
// The economy's install step: its component types and the achievement counters as stored.
#include "core/Install.h"

void InstallEconomy(const GameSetup& setup);
// Registers the folder's component types (economy/Components.cpp); the install step starts with it.
void RegisterEconomyComponents();
