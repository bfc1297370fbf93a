#pragma once
// One campaign level played headless as a player who has just reached it: a fresh save that has
// cleared the levels before, no upgrades, ship 1, the scripted finger steering, dodging and
// collecting pickups, and every revive the run offers taken (as the free video gives it).
#include <cstdint>
#include <string>
#include <vector>

namespace campaignsim {

struct Result {
    int level = 0;
    uint32_t seed = 0;
    std::string result = "crashed";
    double seconds = 0;
    int deaths = 0;
    int gold = 0;
    int stars = 0;
    int wave = 0;    // the wave it ended in
    double boss = 0; // seconds of its boss fight
    // Where the time went: seconds spent in each wave reached, the deaths in each, and the ship's
    // power level as each began.
    std::vector<double> waveSeconds;
    std::vector<int> waveDeaths;
    std::vector<int> wavePower;
};

// The seed of a level's run: run 0 is the level's own seed, 1000 + level; each further run moves on
// by 1000, so no two runs of the campaign share a seed.
uint32_t Seed(int level, int run);

// With `event`, event level `level` (1..20) played as the event screen starts it; its gold is the
// event coins it brought.
Result Play(const std::string& resources, int level, int difficulty, uint32_t seed, bool event = false);

// One run's row: result, wave, time, boss time, deaths, gold and stars.
std::string Row(const Result& r);

// The longest a won run may take.
constexpr double LONGEST_RUN_SECONDS = 360;

// A level's row of the table over all its runs: the wins out of the runs, the median and worst
// time, the worst boss fight, every death, and the least gold and stars a win brought.
std::string LevelRow(const std::vector<Result>& runs);
std::string LevelHeader();

// The run's time, power and deaths wave by wave, on one line: "w1 12s p0, w2 20s p1 1d, ...".
std::string WaveRow(const Result& r);

} // namespace campaignsim
