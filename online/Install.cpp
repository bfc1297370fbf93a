/*
 * Hands the install step straight to the component list.
 */
#include "online/Install.h"

void InstallOnline(const GameSetup&) { RegisterOnlineComponents(); }
