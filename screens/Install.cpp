/*
 * Registers the screens' component types; the setup argument is not used.
 */
#include "screens/Install.h"

void InstallScreens(const GameSetup&) { RegisterScreensComponents(); }
