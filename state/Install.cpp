/*
 * Installs the player state by registering its component types; the setup argument is ignored.
 */
#include "state/Install.h"

void InstallState(const GameSetup&) { RegisterStateComponents(); }
