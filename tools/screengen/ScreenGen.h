#pragma once
// screengen: writes the front end's scenes and popup templates (the home screen, the level map with
// its 68 campaign nodes and special-mission nodes, the loadout, start-ship, buy, settings, language,
// services, about and special-mission popups, the star display of a map node) from the layout
// written here and the map design in map.json. The same design always gives the same bytes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace screengen {

// Relative path under resources/ -> file text.
// The play scenes of the other modes are made from the campaign's play scene and hub in resources.
std::map<std::string, std::string> Generate(const std::filesystem::path& mapDesign, const std::filesystem::path& resources,
                                            std::vector<std::string>& log);
// Writes them under a resources folder; false when the design cannot be read or a file not written.
bool WriteAll(const std::filesystem::path& mapDesign, const std::filesystem::path& resources, std::vector<std::string>& log);

} // namespace screengen
