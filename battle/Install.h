#pragma once
// The battle's install step: its component types and the physics layers of the play scenes.
#include "core/Install.h"

void InstallBattle(const GameSetup& setup);
// Registers the folder's component types (battle/Components.cpp); the install step starts with it.
void RegisterBattleComponents();
