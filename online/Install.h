#pragma once
// The online features' install step: nothing to set up yet.
#include "core/Install.h"

void InstallOnline(const GameSetup& setup);
