#pragma once
// The boss description as the generator reads it, and the small helpers every part of the
// generator shares.
#include "tools/bossgen/BossGen.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bossgen {

// A number of the description that may change with the tier: a plain number, or a list with one
// value per tier (tier 1 first; past its end the last value holds).
double TierValue(const Json& v, int tier, double fallback = 0);
// Rounds to three decimals, so the files read cleanly and stay the same from run to run.
double R(double v);

struct GunSpec {
    std::string name;
    Json pattern;   // the pattern component, tier lists resolved
    Json ctrl;      // a shot list around the pattern ({} for a gun fired shot by shot)
    std::string bullet;
    bool turns = false;
};

struct PartSpec {
    std::string name;
    std::string kind;
    std::string parent; // an object of the boss the part hangs on ("" for the boss itself)
    double x = 0, y = 0;
    int phase = 0;
    int minTier = 1;
    double share = 0;
    std::string gun;
    bool main = false;
    Json critical = false; // its death ends the boss: true, or one flag per tier
    bool jumper = false;
    bool upright = false;
    bool turn = false;
    bool autoOut = false;
    double dmgRecv = 1;
    double scale = 1;
    std::vector<int> loses;
    int holdShot = -1;
    int giveShot = -1;
    Json spawner;          // {"ship": template, "max": n, "gap": s, "delay": s}
    Json recoil;           // {"kick": [dx, dy], "time": s}
    std::vector<std::string> guards; // objects (shields) that go when the part dies
    bool slideIn = false;  // slides in from above when its phase starts
};

struct EventSpec {
    double t = 0;
    std::string kind;
    Json arg;
};

struct ShotSpec {
    double length = 2;
    std::vector<EventSpec> events;
};

struct LaserSpec {
    std::string name;
    std::vector<double> xs;                    // beam positions below the boss
    std::vector<std::vector<int>> steps;       // beams fired together, step by step
    double charge = 0.6, life = 0.9, gap = 0.3;
    double y = -0.6;
    Json chargeByTier;   // "charge" given as a tier list: a grid may warn longer at its first tiers
    Json stepsByTier;    // how many of the steps a tier plays (all when absent)
};

struct LineBeamSpec {
    std::string name;
    std::string from; // the part the beam comes out of
    Json warn = 0.9;  // seconds the beam's line shows before it fires, by tier
    Json aim;         // by tier, seconds the beam follows the ship before it holds still (its whole life when absent)
};

struct DesignSpec {
    std::string name;
    Json palette;
    Json body;
    Json move;
    std::map<std::string, Json> guns;
    std::vector<PartSpec> parts;
    std::vector<std::vector<ShotSpec>> phases;
    std::vector<LaserSpec> lasers;
    std::vector<LineBeamSpec> lineBeams;
    std::vector<std::string> rotors;   // pivots that spin their parts ("name" in the boss)
    Json rotorSpeed;
    Json shields;                      // {"name": {"at": [x, y], "size": [w, h]}}
    bool reflectors = false;
    int pieces = 5;
    // Tuning brought back from the game's boss tuning overlay (the design's "tuning"): a factor on
    // the health of each of its bosses, and the animation and bullet speeds the tuned boss (campaign
    // boss `tunedBoss` at `tunedDifficulty`) had, which become factors on what the scale gives
    // every boss of the design; without a tuned boss they are factors themselves.
    double tuneHp = 1, tuneAnim = 1, tuneBullet = 1;
    int tunedBoss = 0, tunedDifficulty = 1;
};

struct BossScale {
    double hpBase = 1200, hpPerBoss = 420, hpGrowth = 1.03;
    std::vector<Json> difficulty;
    double bulletPerBoss = 0.006, animPerBoss = 0.005;
    double maxAnim = 1.6;
};

// One boss to build: a design at a tier with its health and multipliers.
struct BossPlan {
    const DesignSpec* design = nullptr;
    int tier = 1;
    double totalHp = 1000;
    double bulletSpeedMult = 1;
    double animSpeedMult = 1;
    std::string templateName; // "LevelBoss4-1"
    bool bossMode = true;     // carries the boss-mode end hook
};

bool ReadDesigns(const Json& description, std::map<std::string, DesignSpec>& designs, std::string& error);
// Applies an export of the boss tuning overlay to a design: "hp", "anim", "bullet" above 0,
// "modules", the health share (above 0, at most 1) of each part by its path in the boss
// ("Boss/TurretL"), and the tuned boss's "boss" number and "difficulty" when known. False with the
// reason when the export is malformed or names no part of the design.
bool ApplyTuning(const Json& tuning, DesignSpec& d, std::string& error);
bool ReadScale(const Json& description, BossScale& scale, std::string& error);

// A laser grid as a tier plays it: its charge and its steps taken for that tier.
LaserSpec LaserAt(const LaserSpec& l, int tier);

// The controller asset's name for a design at a tier ("Bosses/Fortress_T2").
std::string ControllerName(const DesignSpec& d, int tier);
// The parts of a design present at a tier, in description order.
std::vector<const PartSpec*> PartsAt(const DesignSpec& d, int tier);
// The number of phases a design has at a tier (phases without parts end the sequence).
int PhasesAt(const DesignSpec& d, int tier);
// Whether a part's death ends the boss at a tier.
bool IsCritical(const PartSpec& p, int tier);
// Refuses a design that, at a tier, has a phase the fight never reaches or cannot fight through:
// a part past a phase without parts, a part that cannot be destroyed, a phase that fires no gun of
// its own, a critical part before the last phase (the boss would die before the next one), or no
// critical part in the last phase (the boss could not die).
bool CheckPhases(const DesignSpec& d, int tier, std::string& error);

Json BuildBossTemplate(const BossPlan& plan);
Json BuildController(const DesignSpec& d, int tier);
// The art recipes of every design (by tier) and of the shared boss pictures.
Json BuildArt(const std::map<std::string, DesignSpec>& designs, const std::vector<std::pair<std::string, int>>& used);
// Pooled templates the bosses and mini bosses spawn, and the mini bosses themselves.
std::vector<Output> BuildPooledTemplates();

// Names of the sprites of a design's pictures.
std::string BodySprite(const DesignSpec& d, int tier);
std::string PartSprite(const DesignSpec& d, int tier, const std::string& kind);
std::string WreckSprite(const DesignSpec& d, int tier, const std::string& kind);
std::string PieceSprite(const DesignSpec& d, int tier, int i);

} // namespace bossgen
