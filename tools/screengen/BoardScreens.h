#pragma once
// The leaderboard screen (global and country boards of 50 rows, the player's own row and rank) and
// the home screen's entry to it.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

// The home screen's leaderboard button, on its canvas, and the object whose method it calls.
void AddBoardEntries(Node& canvas);
J BoardEntryObject();

// Relative path under resources/ -> file text.
void BoardFiles(std::map<std::string, std::string>& files);

} // namespace screengen
