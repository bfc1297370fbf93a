#pragma once
// The rewards that bring the player back: the achievement table (data/Achievement.tsv) from the
// design in rewards.json, the achievement scene, and the lucky-spin popup with its chest tab.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace screengen {

// Relative path under resources/ -> file text; false when the design cannot be read.
bool RewardFiles(const std::filesystem::path& design, std::map<std::string, std::string>& files, std::vector<std::string>& log);

} // namespace screengen
