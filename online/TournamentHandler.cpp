#include "online/TournamentHandler.h"

#include "engine/Log.h"
#include "engine/Registry.h"

NR_COMPONENT(TournamentHandler) { type.Field("RequireGoldOrCrystal", &TournamentHandler::RequireGoldOrCrystal); }

void TournamentHandler::SendUserMatchInfo(int wave, const std::string& time, std::function<void()>) {
    engine::Log::Info("Tournament result not sent (offline): wave {} in {}", wave, time);
}
