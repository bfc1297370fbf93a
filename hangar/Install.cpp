/*
 * Registers the hangar's component types; the setup argument is not read.
 */
#include "hangar/Install.h"

void InstallHangar(const GameSetup&) { RegisterHangarComponents(); }
