#pragma once
// The tournaments' screens: the tournament scene with its play, reward, wait and ended screens and
// their ranking rows, and the tournament's play scene made from the endless mode's.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

// Adds the files under their paths below resources/; endless is the endless mode's play scene.
void TournamentFiles(const J& endless, std::map<std::string, std::string>& files);

} // namespace screengen
