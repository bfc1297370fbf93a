#pragma once
// The versus lobby: the hub (in the scene "EndLessChose"), the one-against-one, one-against-three
// and join-by-code popups, the home screen's way to the hub, and the forty ship avatars (ten
// ships in four skins) the versus screens show for a player.
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>

namespace screengen {

void PvPLobbyFiles(J& home, std::map<std::string, std::string>& files);

} // namespace screengen
