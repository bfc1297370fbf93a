#pragma once
// The bosses' install step: nothing to set up yet.
#include "core/Install.h"

void InstallBosses(const GameSetup& setup);
