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
//   "attack":    {"weapon": one of WEAPONS (the aimed shot of kind 12), "move": "dive"|"teleport"|"fly",
//                 "chance": percent}  what the wave gives its enemies beyond the mode's rules
// World units: the view is 7.2 wide (x -3.6..3.6) and 12.8 high (y -6.4..6.4); enemies enter above
// it and end their path on their formation slot, which lies inside the view, half an enemy clear of
// its edges (|x| <= 3.2, |y| <= 6.0): a wave with a slot outside is refused.
//
// A rock wave is {"name": "Level2-5", "rocks": [group, ...]}; a rock group:
//   {"lanes": [x, ...], "count": n, "sizes": [1..3, ...], "hp": h or [small, medium, large],
//    "speed": s, "start": s, "interval": s, "percentDrop": p, "point": n}
// rock i falls from lane i mod lanes (x along the spawner's line), has size sizes[i mod sizes],
// and comes start + i * interval seconds into the wave. "percentDrop" is the file's value: the
// reader adds 3 per size.
//
// Output: <out>/<name>.json (enemy rows) and <out>/Paths/<name>.json (path rows), <out>/Attacks/<name>.json
// for a wave whose groups have an attack (a wave that no longer has one gets an empty list), and for a rock wave
// <rocks>/<name>.json (rock rows; <rocks> is DataRockWave beside <out> unless given). Names are
// cleaned to letters, digits, '-' and '_'; nothing is ever deleted, nothing is written outside those
// folders, and a file whose content would not change is left untouched, so a second run changes
// nothing.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace wavegen {

using Json = nlohmann::ordered_json;

// The pattern weapons of the enemy template ("Weapons/<name>" in templates/EnemyNew).
inline const std::vector<std::string>& Weapons() {
    static const std::vector<std::string> names{"single", "fan3", "fan5", "stream", "spray", "ring"};
    return names;
}

// The name as a file name: only letters, digits, '-' and '_' are kept; empty when none is left.
std::string CleanName(const std::string& name);

// The rows of one wave. False with the reason on a bad description.
bool BuildWave(const Json& wave, Json& enemyRows, Json& pathRows, std::string& error);
// The same with the attack rows, one per enemy row ({} when its group has none).
bool BuildWave(const Json& wave, Json& enemyRows, Json& pathRows, Json& attackRows, std::string& error);
// The rows of one rock wave ({"rocks": [...]}). False with the reason on a bad description.
bool BuildRockWave(const Json& wave, Json& rockRows, std::string& error);

// The rows as the files hold them: one row per line.
std::string RowsText(const Json& rows);

// Builds every wave of a description and writes it below outDir. Messages (one per file written,
// and every error) go to log. False when anything failed; good waves are written all the same.
bool Generate(const Json& description, const std::filesystem::path& outDir, std::vector<std::string>& log);
bool Generate(const Json& description, const std::filesystem::path& outDir, const std::filesystem::path& rockDir,
              std::vector<std::string>& log);
bool GenerateFile(const std::filesystem::path& descriptionFile, const std::filesystem::path& outDir,
                  std::vector<std::string>& log);
bool GenerateFile(const std::filesystem::path& descriptionFile, const std::filesystem::path& outDir,
                  const std::filesystem::path& rockDir, std::vector<std::string>& log);
// Where rock waves go when no folder is given: DataRockWave beside the enemy folder.
std::filesystem::path DefaultRockDir(const std::filesystem::path& outDir);

} // namespace wavegen
