/*
 * Plays one level through the game's own scenes and singletons, then turns the outcome into table
 * text. Play sets up the preferences, starts the level, and steps it until it is won, lost or out
 * of time, noting waves, deaths and boss time on the way. Row and WaveRow print a single Result,
 * while LevelRow condenses all the runs of a level. Play works on process-wide state such as
 * preferences, GameManager and GoldInapp, so main.cpp calls it in a forked child for each run.
 */
#include "tools/campaignsim/CampaignPlay.h"

#include "app/LevelRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayerController.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneLoader.h"

#include <algorithm>
#include <cstdio>
#include <fmt/format.h>

namespace campaignsim {
namespace {

// Longer than any level should take; a level still running then has stalled.
constexpr double MAX_LEVEL_SECONDS = 900;

// The scene's name alone is not enough: the loop in Play uses both managers, so they must exist
// too.
bool InScene(const char* scene) {
    return engine::SceneLoader::Instance().ActiveScene().name() == scene && GameManager::Instance() && LevelManager::Existing();
}

// An event level started as the event screen starts it: the player's event level is this one.
void StartEventLevel(int level) {
    // The preference and the statics are set before the scene load is asked for, so they are in
    // place whenever it runs.
    engine::Prefs::SetInt("Level" + GAMESTATE::nameEvent, level);
    GameManager::levelScene = level;
    GameManager::difficultLevelCampaign = 0;
    WaitScene::Instance()->LoadScene("LoadingEvent");
}
int EventCoins() { return engine::Prefs::GetInt("coin" + GAMESTATE::nameEvent, 0); }
} // namespace

// Level 7, run 2 gives 3007. Seeds stay distinct as long as levels are below 1000.
uint32_t Seed(int level, int run) { return 1000u * static_cast<uint32_t>(run + 1) + static_cast<uint32_t>(level); }

Result Play(const std::string& resources, int level, int difficulty, uint32_t seed, bool event) {
    Result r;
    r.level = level;
    r.seed = seed;
    e2e::LevelRun run(resources.c_str(), seed);
    engine::Log::Init("error");
    // Every level before this one cleared, once, at difficulty 0.
    engine::Prefs::SetInt("Level", level);
    AchivermentManager::LoadData();
    // Stops short of the level itself, so the stars read at the end can't come from this setup.
    for (int l = 1; l < level; ++l) engine::Prefs::SetInt("PassCampaign" + std::to_string(l), 1);
    if (event) StartEventLevel(level);
    else run.Start(level, difficulty);
    const char* scene = event ? "LevelEvent" : "Level";
    if (!run.RunUntil([scene] { return InScene(scene); }, 20)) {
        r.result = "no level";
        return r;
    }
    int goldBefore = event ? EventCoins() : GoldInapp::gold;
    double start = engine::Time::timeAsDouble();
    run.fingerDown = true;
    using State = GameManager::State;
    double end = start + MAX_LEVEL_SECONDS;
    // Stands unless the loop below finds a win or a loss before the time runs out.
    r.result = "stalled";
    double bossStart = -1;
    double waveStart = start;
    while (engine::Time::timeAsDouble() < end) {
        LevelManager* lm = LevelManager::Existing();
        // A wave has begun that has no entry yet. The one before it is closed with its duration,
        // and the new one opens with 0 seconds, no deaths and the current power.
        if (lm && lm->coutWave > static_cast<int>(r.waveSeconds.size())) {
            double now = engine::Time::timeAsDouble();
            if (!r.waveSeconds.empty()) r.waveSeconds.back() = now - waveStart;
            waveStart = now;
            r.waveSeconds.resize(static_cast<size_t>(lm->coutWave), 0.0);
            r.waveDeaths.resize(static_cast<size_t>(lm->coutWave), 0);
            r.wavePower.resize(static_cast<size_t>(lm->coutWave), PlayerController::levelBull);
        }
        // Set once, on reaching the last wave of an event level or of every fourth campaign level.
        if (bossStart < 0 && (event || level % 4 == 0) && lm && lm->coutWave == lm->waveLength) bossStart = engine::Time::timeAsDouble();
        if (GameManager::state == State::Win) {
            r.result = "won";
            break;
        }
        UIGameplay* ui = UIGameplay::instance();
        if (ui && UIGameplay::IsShown(ui->dialogLose)) {
            r.result = "lost";
            break;
        }
        // Every revive is taken, so one run can count several deaths, each booked to the wave then
        // open.
        if (ui && UIGameplay::IsShown(ui->dialogSaveMe)) {
            ++r.deaths;
            if (!r.waveDeaths.empty()) ++r.waveDeaths.back();
            ui->HideSaveMe();
            GameManager::Instance()->Relife();
            run.fingerDown = true;
        }
        run.Step();
    }
    // The final death left the loop at the lose dialog, before the revive branch could count it.
    if (r.result == "lost") {
        ++r.deaths;
        if (!r.waveDeaths.empty()) ++r.waveDeaths.back();
    }
    // No later wave comes to close the last one, so it is closed here.
    if (!r.waveSeconds.empty()) r.waveSeconds.back() = engine::Time::timeAsDouble() - waveStart;
    r.wave = LevelManager::Existing() ? LevelManager::Existing()->coutWave : 0;
    r.seconds = engine::Time::timeAsDouble() - start;
    if (bossStart >= 0) r.boss = engine::Time::timeAsDouble() - bossStart;
    // The result screens count the gold in after the win.
    run.RunUntil([] { return false; }, 6);
    // Read only after the extra 6 seconds, which are not part of the run's time above.
    r.gold = (event ? EventCoins() : GoldInapp::gold) - goldBefore;
    r.stars = event ? 0 : engine::Prefs::GetInt("PassCampaign" + std::to_string(level), 0);
    return r;
}

std::string Row(const Result& r) {
    char line[160];
    // Adding 0.5 before the cast rounds to the nearest second: 41.6 shows as 42.
    std::string boss = r.level % 4 == 0 ? std::to_string(static_cast<int>(r.boss + 0.5)) : "";
    std::snprintf(line, sizeof line, "| %5d | %-8s | %4d | %6.0f | %4s | %6d | %6d | %5d |", r.level, r.result.c_str(), r.wave,
                  r.seconds, boss.c_str(), r.deaths, r.gold, r.stars);
    return line;
}

std::string LevelHeader() {
    return "| level | won |  median |   worst | boss worst | deaths |  gold | stars |\n"
           "|------:|----:|--------:|--------:|-----------:|-------:|------:|------:|\n";
}

// Times, deaths and the boss maximum cover every run, lost ones included; gold and stars come from
// wins only. Both start at -1, meaning no win yet, so that a win bringing 0 still counts as the
// least; without a win they print as 0.
std::string LevelRow(const std::vector<Result>& runs) {
    std::vector<double> times;
    int won = 0, deaths = 0, gold = -1, stars = -1;
    double boss = 0;
    for (const Result& r : runs) {
        times.push_back(r.seconds);
        deaths += r.deaths;
        boss = std::max(boss, r.boss);
        if (r.result != "won") continue;
        ++won;
        gold = gold < 0 ? r.gold : std::min(gold, r.gold);
        stars = stars < 0 ? r.stars : std::min(stars, r.stars);
    }
    std::sort(times.begin(), times.end());
    size_t n = times.size();
    // An even number of runs takes the mean of the middle two: 100, 120, 150 and 200 give 135.
    double median = n == 0 ? 0 : n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    double worst = n == 0 ? 0 : times.back();
    int level = runs.empty() ? 0 : runs.front().level;
    std::string bossText = level % 4 == 0 ? std::to_string(static_cast<int>(boss + 0.5)) : "";
    std::string wins = std::to_string(won) + "/" + std::to_string(n);
    char line[160];
    std::snprintf(line, sizeof line, "| %5d | %3s | %7.0f | %7.0f | %10s | %6d | %5d | %5d |", level, wins.c_str(), median, worst,
                  bossText.c_str(), deaths, std::max(gold, 0), std::max(stars, 0));
    return line;
}

std::string WaveRow(const Result& r) {
    std::string out = "level " + std::to_string(r.level) + ":";
    char part[48];
    for (size_t i = 0; i < r.waveSeconds.size(); ++i) {
        // A list shorter than waveSeconds reads as 0 instead of past its end.
        int deaths = i < r.waveDeaths.size() ? r.waveDeaths[i] : 0;
        int power = i < r.wavePower.size() ? r.wavePower[i] : 0;
        std::snprintf(part, sizeof part, "%s w%zu %.0fs p%d", i ? "," : "", i + 1, r.waveSeconds[i], power);
        out += part;
        if (deaths) out += fmt::format(" {}d", deaths);
    }
    return out;
}

} // namespace campaignsim
