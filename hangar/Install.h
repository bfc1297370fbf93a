#pragma once
// The hangar's install step: nothing to set up yet.
#include "core/Install.h"

void InstallHangar(const GameSetup& setup);
