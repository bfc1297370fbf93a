#pragma once
// The versus screens: the waiting rooms of two and four players, the match scenes made from the
// campaign's play scene (the match's run manager, its own wave sequencer, the players' entries,
// the countdown and the leader marker) with their hub and result dialogs.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

void PvPFiles(const J& level, const J& campaignHub, std::map<std::string, std::string>& files);

} // namespace screengen
