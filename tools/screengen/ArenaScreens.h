#pragma once
// The arena's screens: the arena home with its intro, progress, victory and defeat panels, the
// reward list popup and the arena's board; and the versus ranking screen with its player card,
// rank reward and the global and league boards.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

// Adds the files under their paths below resources/.
void ArenaFiles(std::map<std::string, std::string>& files);

} // namespace screengen
