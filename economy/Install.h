#pragma once
// The economy's install step: the achievement counters as stored.
#include "core/Install.h"

void InstallEconomy(const GameSetup& setup);
