#pragma once
// The battle's install step: the physics layers of the play scenes.
#include "core/Install.h"

void InstallBattle(const GameSetup& setup);
