#pragma once
// The economy's install step: its component types, the achievement counters as stored, who
// grants a card or event purchase the store delivers after a restart, subscriptions whose days ran
// out while the game was closed, and the store's manager (which opens the store and takes what it
// still holds from an earlier run).
#include "core/Install.h"

void InstallEconomy(const GameSetup& setup);
// Registers the folder's component types (economy/Components.cpp); the install step starts with it.
void RegisterEconomyComponents();
