#pragma once
// Builds the boss content from one reviewed description (tools/bossgen/bosses.json): for every
// boss the game names, the object template of its wave (the boss, its parts by phase with their
// health shares and flags, guns, lasers, escorts, hazards, waypoints and death pieces), the
// animator controller that times its attacks (states P{phase}_S{shot}, jumps, phase intros, with
// the events that fire the guns and steer the boss), and the art recipes of its body and parts;
// besides them the pooled templates the bosses spawn and the mini bosses.
//
// The description:
//   "scale":     how health and fire grow with the boss number and the difficulty;
//   "designs":   the boss designs by name: palette, body outline, movement, guns, parts (each with
//                its phase, health share and flags, and the tier from which it is there), and per
//                phase the shot types as event timelines;
//   "campaign":  the 35 campaign bosses in order, each a design at a tier;
//   "tutorial":  the boss of the new player's tutorial.
// A boss is built only when, at its tier, every phase is reached and can be fought through, and
// only the last one holds the parts whose death ends it (CheckPhases).
// Output (below the resources folder given, nothing outside it; a file whose content would not
// change is left untouched, so a second run changes nothing):
//   templates/DataBossCampaign/LevelBoss{L}-{d}.json, templates/DataBossCampaign/LevelBossTutorial.json,
//   anim/Bosses/*.json, art/bosses.json and the pooled templates. The level tool puts each boss
//   into its level as that level's last wave (BossWave).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace bossgen {

using Json = nlohmann::ordered_json;

struct Output {
    std::string path; // below the resources folder, with '/'
    Json content;
};

// Reads the description file and, from tuning/ beside it (exports of the game's boss tuning
// overlay, reviewed and checked in), each design's "tuning": LevelBoss<L>-<D>.json tunes the
// design of level L's boss as it was at difficulty D, <design>.json a design directly. False with
// the reason on a file that is not a JSON object or tunes nothing of the description.
bool ReadDescription(const std::filesystem::path& file, Json& description, std::string& error);

// Every file the description makes, in a fixed order. False with the reason on a bad description.
bool Build(const Json& description, const std::filesystem::path& resources, std::vector<Output>& files, std::string& error);

// The boss template of campaign boss `number` (1..35) at boss difficulty `difficulty` (1..3).
bool BuildCampaignBoss(const Json& description, int number, int difficulty, Json& bossTemplate, Json& controller,
                       std::string& error);

// The text a file holds: one-space indentation and a final newline.
std::string FileText(const Json& content);

// Writes the files below the resources folder, as fileText gives them; messages go to log. False
// when anything failed.
bool Write(const std::vector<Output>& files, const std::filesystem::path& resources, std::vector<std::string>& log,
           std::string (*fileText)(const Json&) = FileText);

// The wave template that brings campaign boss level L's boss into its level as the wave `name`.
Json BossWave(int level, const std::string& name);

} // namespace bossgen
