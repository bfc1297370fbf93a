#pragma once
// Writes wave data files (enemy rows and flight-path rows) from compact wave descriptions.
//
// A description file is {"waves": [wave, ...]}; a wave is
//   {"name": "Level1-1", "groups": [group, ...]}   or the fields of a single group beside "name";
// wave-level fields (other than "name" and "groups") are defaults for its groups, and "enemy"
// and "after" merge key by key. A group:
//   "formation": {"shape": "line"|"grid"|"v"|"arc"|"column", "count": n, "center": [x, y],
//                 "spacing": s or [sx, sy], "rows": r, "cols": c, "radius": r, "from": deg, "to": deg}
//   "path":      {"shape": "sweep"|"loop"|"dive"|"zigzag"|"circle", "side": "left"|"right"|"alternate",
//                 "duration": s, "curved": bool, "width": w, "turns": n, "radius": r, "repeat": bool}
//   "timing":    {"start": s, "interval": s}          spawn delay of enemy i = start + i * interval
//   "enemy":     {"hp", "point", "percentDrop", "type", "fire": {"interval", "delay", "speed", "loop"},
//                 "shield": phase seconds, "frozen": bool}
//   "after":     {"hitToFly", "durationHit", "jumpToChar", "delayJump", "moveToChar",
//                 "durationMoveToChar", "newType", "flyEndless"}
// World units: the view is 7.2 wide (x -3.6..3.6) and 12.8 high (y -6.4..6.4); enemies enter above
// it and end their path on their formation slot.
//
// Output: <out>/<name>.json (enemy rows) and <out>/Paths/<name>.json (path rows). Names are cleaned
// to letters, digits, '-' and '_'; nothing is ever deleted, nothing is written outside <out>, and a
// file whose content would not change is left untouched, so a second run changes nothing.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace wavegen {

using Json = nlohmann::ordered_json;

// The name as a file name: only letters, digits, '-' and '_' are kept; empty when none is left.
std::string CleanName(const std::string& name);

// The rows of one wave. False with the reason on a bad description.
bool BuildWave(const Json& wave, Json& enemyRows, Json& pathRows, std::string& error);

// The rows as the files hold them: one row per line.
std::string RowsText(const Json& rows);

// Builds every wave of a description and writes it below outDir. Messages (one per file written,
// and every error) go to log. False when anything failed; good waves are written all the same.
bool Generate(const Json& description, const std::filesystem::path& outDir, std::vector<std::string>& log);
bool GenerateFile(const std::filesystem::path& descriptionFile, const std::filesystem::path& outDir,
                  std::vector<std::string>& log);

} // namespace wavegen
