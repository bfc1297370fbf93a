// campaignsim [--levels A-B|A,B,...] [--seeds S] [--difficulty D] [--jobs N] [--table FILE] [--resources DIR] [--waves] [--event]
//             [--first-run R]
//
// --first-run R starts at the level's R-th seed (0 is its own), so a sample can take later seeds.
// With --event the levels are the timed event's (1..20), each started as the event screen starts
// it; the gold column is the event coins a run brought, and every run must end (won or lost).
// Plays campaign levels headless as a player who has just reached each of them: a fresh save
// that has cleared the levels before, no upgrades, ship 1, the scripted finger steering, dodging
// and collecting pickups, and every revive the run offers taken (as the free video gives it). Each
// level is played S times (5 by default), each run with a seed of its own and in a process of its
// own, N at a time, through the game's scene switcher, scene and templates. Prints one row per run:
// result, game time, deaths, gold earned and stars; with --waves also each run's time and deaths
// wave by wave. The table (written to FILE) has one row per level: the wins out of the runs, the
// median and worst time. Exits with 0 only when every run was won, none of them taking longer
// than LONGEST_RUN_SECONDS.
#include "BuildPaths.h"
#include "tools/campaignsim/CampaignPlay.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using campaignsim::Result;
using campaignsim::Row;

bool ParseLevels(const std::string& text, std::vector<int>& levels, int last) {
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        int a = 0, b = 0;
        if (std::sscanf(part.c_str(), "%d-%d", &a, &b) == 2) {
            for (int l = a; l <= b; ++l) levels.push_back(l);
        } else if (std::sscanf(part.c_str(), "%d", &a) == 1) {
            levels.push_back(a);
        } else {
            return false;
        }
    }
    for (int l : levels)
        if (l < 1 || l > last) return false;
    return !levels.empty();
}

// Runs one level in a child process; its result comes back as one line through a pipe.
struct Child {
    pid_t pid;
    int fd;
    int level;
    uint32_t seed;
};

Child Spawn(const std::string& resources, int level, int difficulty, uint32_t seed, bool event) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, -1, level, seed};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Result r = campaignsim::Play(resources, level, difficulty, seed, event);
        std::string line = r.result + " " + std::to_string(r.seconds) + " " + std::to_string(r.deaths) + " " +
                           std::to_string(r.gold) + " " + std::to_string(r.stars) + " " + std::to_string(r.wave) + " " + std::to_string(r.boss);
        for (size_t i = 0; i < r.waveSeconds.size(); ++i) {
            char wave[64];
            std::snprintf(wave, sizeof wave, " %f:%d:%d", r.waveSeconds[i], i < r.waveDeaths.size() ? r.waveDeaths[i] : 0,
                          i < r.wavePower.size() ? r.wavePower[i] : 0);
            line += wave;
        }
        line += "\n";
        ssize_t written = write(fds[1], line.data(), line.size());
        close(fds[1]);
        _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
    }
    close(fds[1]);
    return {pid, fds[0], level, seed};
}

Result Collect(const Child& c) {
    Result r;
    r.level = c.level;
    r.seed = c.seed;
    std::string text;
    char buf[256];
    ssize_t n;
    while (c.fd >= 0 && (n = read(c.fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
    if (c.fd >= 0) close(c.fd);
    int status = 0;
    if (c.pid > 0) waitpid(c.pid, &status, 0);
    std::stringstream in(text);
    Result parsed;
    parsed.level = c.level;
    parsed.seed = c.seed;
    if (!(in >> parsed.result >> parsed.seconds >> parsed.deaths >> parsed.gold >> parsed.stars >> parsed.wave >> parsed.boss)) return r;
    double seconds = 0;
    char colon = 0;
    char colon2 = 0;
    int deaths = 0, power = 0;
    while (in >> seconds >> colon >> deaths >> colon2 >> power && colon == ':' && colon2 == ':') {
        parsed.waveSeconds.push_back(seconds);
        parsed.waveDeaths.push_back(deaths);
        parsed.wavePower.push_back(power);
    }
    return parsed;
}

} // namespace

int main(int argc, char** argv) {
    std::string resources = NR_SOURCE_DIR "/resources", table, levelsText = "1-68";
    int difficulty = 0, jobs = 3, seeds = 5, firstRun = 0;
    bool waves = false, event = false, levelsGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--levels") {
            levelsText = next();
            levelsGiven = true;
        } else if (a == "--event") event = true;
        else if (a == "--seeds") seeds = std::atoi(next().c_str());
        else if (a == "--first-run") firstRun = std::max(0, std::atoi(next().c_str()));
        else if (a == "--difficulty") difficulty = std::atoi(next().c_str());
        else if (a == "--jobs") jobs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--table") table = next();
        else if (a == "--resources") resources = next();
        else if (a == "--waves") waves = true;
        else {
            std::cerr << "usage: campaignsim [--levels A-B|A,B,...] [--seeds S] [--difficulty D] [--jobs N] [--table FILE] [--resources DIR] [--waves] [--event] [--first-run R]\n";
            return 2;
        }
    }
    std::vector<int> levels;
    if (event && !levelsGiven) levelsText = "1-20";
    if (!ParseLevels(levelsText, levels, event ? 20 : 68) || difficulty < 0 || difficulty > 2 || seeds < 1) {
        std::cerr << "levels are 1..68 (event levels 1..20), the difficulty 0, 1 or 2, the seeds at least 1\n";
        return 2;
    }
    std::vector<std::pair<int, int>> runs; // level, run
    for (int level : levels)
        for (int run = firstRun; run < firstRun + seeds; ++run) runs.emplace_back(level, run);
    std::map<int, std::vector<Result>> results;
    std::vector<Child> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            auto [level, run] = runs[next++];
            running.push_back(Spawn(resources, level, difficulty, campaignsim::Seed(level, run), event));
        }
        Child c = running.front();
        running.erase(running.begin());
        Result r = Collect(c);
        results[r.level].push_back(r);
        std::cout << Row(r) << " seed " << r.seed << std::endl;
        if (waves) std::cout << "  " << WaveRow(r) << std::endl;
    }
    int levelsWon = 0, lost = 0, tooLong = 0, unfinished = 0;
    double worst = 0;
    int worstLevel = 0;
    std::ostringstream rows;
    for (const auto& [level, played] : results) {
        rows << campaignsim::LevelRow(played) << "\n";
        bool allWon = true;
        for (const Result& r : played) {
            allWon = allWon && r.result == "won";
            lost += r.result != "won";
            unfinished += r.result != "won" && r.result != "lost";
            tooLong += r.result == "won" && r.seconds > campaignsim::LONGEST_RUN_SECONDS;
            if (r.seconds > worst) {
                worst = r.seconds;
                worstLevel = level;
            }
        }
        levelsWon += allWon;
    }
    std::ostringstream out;
    out << (event ? "Event levels" : "Campaign levels") << " played headless at difficulty " << difficulty << " by the scripted finger, " << seeds
        << " seeds each: ship 1, nothing upgraded, pickups collected, revives taken. Times are game seconds.\n\n";
    out << "Won on every seed: " << levelsWon << " of " << results.size() << " levels; runs lost: " << lost
        << "; won past " << campaignsim::LONGEST_RUN_SECONDS << " s: " << tooLong << "; longest run: "
        << static_cast<int>(worst + 0.5) << " s (level " << worstLevel << ").\n\n";
    out << campaignsim::LevelHeader() << rows.str();
    std::cout << "\n" << out.str();
    if (!table.empty()) std::ofstream(table) << out.str();
    // An event level is played by players further on than this fresh save: it must come to an end
    // (won or lost), its wins are for the table.
    if (event) return unfinished == 0 ? 0 : 1;
    return lost == 0 && tooLong == 0 ? 0 : 1;
}
