#pragma once
// The developer tools' install step: nothing to set up yet.
#include "core/Install.h"

void InstallDevtools(const GameSetup& setup);
