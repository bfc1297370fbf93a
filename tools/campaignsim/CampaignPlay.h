#pragma once
// One campaign level played headless as a player who has just reached it: a fresh save that has
// cleared the levels before, no upgrades, ship 1, the scripted finger steering, dodging and
// collecting pickups, and every revive the run offers taken (as the free video gives it).
#include <string>
#include <vector>

namespace campaignsim {

struct Result {
    int level = 0;
    std::string result = "crashed";
    double seconds = 0;
    int deaths = 0;
    int gold = 0;
    int stars = 0;
    int wave = 0;    // the wave it ended in
    double boss = 0; // seconds of its boss fight
    // Where the time went: seconds spent in each wave reached, and the deaths in each.
    std::vector<double> waveSeconds;
    std::vector<int> waveDeaths;
};

Result Play(const std::string& resources, int level, int difficulty);

// The level's row of the table.
std::string Row(const Result& r);

// The level's time and deaths wave by wave, on one line: "w1 12s, w2 20s 1d, ...".
std::string WaveRow(const Result& r);

} // namespace campaignsim
