// Battle set-up that must be in place before the first play scene loads.
#include "app/GameApp.h"

#include "battle/GameLayers.h"

namespace {

void SetUpBattle(const app::Options&) { GameLayers::Register(); }

[[maybe_unused]] const bool registered = (app::AddStartupHook(&SetUpBattle), true);

} // namespace
