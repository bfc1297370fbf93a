#pragma once
// The rewards that bring the player back: the achievement table (data/Achievement.tsv) from the
// design in rewards.json, the achievement list, and the lucky-spin popup with its chest tab.
#include "tools/screengen/UiJson.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace screengen {

// Relative path under resources/ -> file text; false when the design cannot be read.
// The achievement list of the quest screen, a panel "Achievements" under the canvas at `canvas`.
Node AchievementPanel(const std::string& canvas, Rect at);

bool RewardFiles(const std::filesystem::path& design, std::map<std::string, std::string>& files, std::vector<std::string>& log);

} // namespace screengen
