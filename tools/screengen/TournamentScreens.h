#pragma once
// The tournaments' screens: the tournament scene with its play, reward, wait and ended screens and
// their ranking rows, the league and all-time board screens, and the tournament's play scene with
// its result dialog, made from the endless mode's.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

// Adds the files under their paths below resources/; endless is the endless mode's play scene and
// endlessHub its hub.
void TournamentFiles(const J& endless, const J& endlessHub, std::map<std::string, std::string>& files);

} // namespace screengen
