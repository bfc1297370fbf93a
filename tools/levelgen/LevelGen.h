#pragma once
// Writes every level of the game from one reviewed design (tools/levelgen/campaign.json): the
// campaign's chapters say what each stretch of four levels brings in (enemy kinds, formations,
// paths, how the enemies end their flight, special moves, pattern weapons, rocks, shield, frozen
// and bomb waves, sways, mini bosses, the eggs and wanderers a wave places beside its rows), the
// curve says how health, numbers, fire and drops rise
// and how many waves a level plays (a level's first waves are lighter, for a ship that has not
// yet collected its power), and the generator lays out the waves of levels 1..140 from them: a
// calm wave showing what is new, then mixes of the new with the old, a rock wave and a special
// wave now and then, a mini boss on boss levels, and the boss of the boss tool as the tenth wave
// of every fourth level. From level 4 on every level has ten waves, as the other modes draw them,
// of which it plays its own number.
// Event levels pick their waves from the campaign's; special missions get waves of their own, and
// those that are skin missions as well the bomb spawner that drops bombs through a skin mission;
// the tutorial's waves are given in the design as they are.
//
// Every enemy group ends its flight in a way that reaches a ship that stays where it is (it
// hovers just above the ship or jumps at it, or, for the aiming kind, fires aimed shots), and rocks fall and end by themselves: no wave waits for a player forever.
//
// Output, below the resources folder: templates/Level{L}.json and Level{L}-{w}.json,
// templates/LevelTutorial.json and LevelTutorial-{w}.json, templates/DataEvent/Level{n}.json,
// templates/LevelSpecial{n}.json and LevelSpecial{n}-{w}.json, and the wave data of every enemy
// and rock wave, written by the wave tool into data/DataEnemy and data/DataRockWave. The same
// design gives the same bytes; a file whose content would not change is left untouched, and a file
// of the tool's own naming in those folders that the design no longer makes is removed. Each wave
// draws from streams of its own, keyed by its level, its place and what each draw decides, and picks
// from a list in a way that a longer list changes only the picks its new entries win: a change to
// one chapter changes its own levels, and later levels only where they take up what it brings in.
#include "tools/bossgen/BossGen.h"
#include "tools/wavegen/WaveGen.h"

#include <filesystem>
#include <string>
#include <vector>

namespace levelgen {

using Json = nlohmann::ordered_json;

constexpr int LAST_LEVEL = 140;
constexpr int EVENT_LEVELS = 20;
constexpr int SPECIAL_MISSIONS = 10;
// Missions 1 to 8 are also played as skin missions.
constexpr int SKIN_MISSIONS = 8;

// A template file: its path below the resources folder, with '/', and its content.
using Output = bossgen::Output;

struct Plan {
    std::vector<Output> templates;
    // The enemy and rock waves as the wave tool reads them: {"waves": [...]}.
    Json waves = Json{{"waves", Json::array()}};
};

// Everything the design makes, in a fixed order. False with the reason on a bad design.
bool Build(const Json& design, Plan& plan, std::string& error);

// Writes the templates and, through the wave tool, the wave data below the resources folder.
// Then removes what an older design made and this one does not (only files of the tool's naming,
// only in its folders). Messages (one per file written or removed, and every error) go to log.
// False when anything failed.
bool Write(const Plan& plan, const std::filesystem::path& resources, std::vector<std::string>& log);

// The text a template file holds: two-space indentation and a final newline.
std::string FileText(const Json& content);

} // namespace levelgen
