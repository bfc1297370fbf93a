#pragma once
// The timed event's screens: the event hub, its result dialogs, its play scene and hub, and the
// event button of the home screen, from the event design below (events.md gives the reasons).
#include "tools/screengen/UiJson.h"

#include <map>
#include <string>
#include <vector>

namespace screengen {

// Adds the event screens to files; level and campaignHub are the campaign's play scene and hub,
// which the event's play scene is made from; home gets the event button.
void EventFiles(const J& level, const J& campaignHub, J& home, std::map<std::string, std::string>& files);

} // namespace screengen
