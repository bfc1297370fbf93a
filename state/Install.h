#pragma once
// The player state's install step: nothing to set up before the store's first frame yet.
#include "core/Install.h"

void InstallState(const GameSetup& setup);
