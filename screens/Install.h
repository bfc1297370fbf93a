#pragma once
// The screens' install step: nothing to set up yet.
#include "core/Install.h"

void InstallScreens(const GameSetup& setup);
