// campaignsim [--levels A-B|A,B,...] [--difficulty D] [--jobs N] [--table FILE] [--resources DIR] [--waves]
//
// Plays campaign levels headless as a player who has just reached each of them: a fresh save
// that has cleared the levels before, no upgrades, ship 1, the scripted finger steering, dodging
// and collecting pickups, and every revive the run offers taken (as the free video gives it). Each
// level runs in a process of its own, N at a time, through the game's scene switcher, scene and
// templates. Prints one row per level (and writes the table to FILE): result, game time, deaths,
// gold earned and stars; with --waves also each level's time and deaths wave by wave. Exits with 0
// only when every level was won.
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

bool ParseLevels(const std::string& text, std::vector<int>& levels) {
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
        if (l < 1 || l > 68) return false;
    return !levels.empty();
}

// Runs one level in a child process; its result comes back as one line through a pipe.
struct Child {
    pid_t pid;
    int fd;
    int level;
};

Child Spawn(const std::string& resources, int level, int difficulty) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, -1, level};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Result r = campaignsim::Play(resources, level, difficulty);
        std::string line = r.result + " " + std::to_string(r.seconds) + " " + std::to_string(r.deaths) + " " +
                           std::to_string(r.gold) + " " + std::to_string(r.stars) + " " + std::to_string(r.wave) + " " + std::to_string(r.boss);
        for (size_t i = 0; i < r.waveSeconds.size(); ++i)
            line += " " + std::to_string(r.waveSeconds[i]) + ":" + std::to_string(i < r.waveDeaths.size() ? r.waveDeaths[i] : 0);
        line += "\n";
        ssize_t written = write(fds[1], line.data(), line.size());
        close(fds[1]);
        _exit(written == static_cast<ssize_t>(line.size()) ? 0 : 1);
    }
    close(fds[1]);
    return {pid, fds[0], level};
}

Result Collect(const Child& c) {
    Result r;
    r.level = c.level;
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
    if (!(in >> parsed.result >> parsed.seconds >> parsed.deaths >> parsed.gold >> parsed.stars >> parsed.wave >> parsed.boss)) return r;
    double seconds = 0;
    char colon = 0;
    int deaths = 0;
    while (in >> seconds >> colon >> deaths && colon == ':') {
        parsed.waveSeconds.push_back(seconds);
        parsed.waveDeaths.push_back(deaths);
    }
    return parsed;
}

} // namespace

int main(int argc, char** argv) {
    std::string resources = NR_SOURCE_DIR "/resources", table, levelsText = "1-68";
    int difficulty = 0, jobs = 3;
    bool waves = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--levels") levelsText = next();
        else if (a == "--difficulty") difficulty = std::atoi(next().c_str());
        else if (a == "--jobs") jobs = std::max(1, std::atoi(next().c_str()));
        else if (a == "--table") table = next();
        else if (a == "--resources") resources = next();
        else if (a == "--waves") waves = true;
        else {
            std::cerr << "usage: campaignsim [--levels A-B|A,B,...] [--difficulty D] [--jobs N] [--table FILE] [--resources DIR] [--waves]\n";
            return 2;
        }
    }
    std::vector<int> levels;
    if (!ParseLevels(levelsText, levels) || difficulty < 0 || difficulty > 2) {
        std::cerr << "levels are 1..68, the difficulty 0, 1 or 2\n";
        return 2;
    }
    std::map<int, Result> results;
    std::vector<Child> running;
    size_t next = 0;
    while (next < levels.size() || !running.empty()) {
        while (next < levels.size() && static_cast<int>(running.size()) < jobs) running.push_back(Spawn(resources, levels[next++], difficulty));
        Child c = running.front();
        running.erase(running.begin());
        Result r = Collect(c);
        results[r.level] = r;
        std::cout << Row(r) << std::endl;
        if (waves) std::cout << "  " << WaveRow(r) << std::endl;
    }
    std::ostringstream out;
    out << "Campaign levels played headless at difficulty " << difficulty
        << " by the scripted finger: ship 1, nothing upgraded, pickups collected, revives taken.\n\n";
    out << "| level | result   | wave |   time | boss | deaths |   gold | stars |\n";
    out << "|------:|:---------|-----:|-------:|-----:|-------:|-------:|------:|\n";
    bool allWon = true;
    for (const auto& [level, r] : results) {
        out << Row(r) << "\n";
        allWon = allWon && r.result == "won";
    }
    if (!table.empty()) std::ofstream(table) << out.str();
    return allWon ? 0 : 1;
}
