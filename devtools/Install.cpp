#include "devtools/Install.h"

void InstallDevtools(const GameSetup&) { RegisterDevtoolsComponents(); }
