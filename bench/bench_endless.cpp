// The endless mode as the player meets it: entered as --endless enters it, through the game's
// install steps, the scene switcher and the "EndLess" scene (e2e::LevelRun), headless.
//
// BM_EndlessRun: a fresh save's endless run, milestone 1, played by the sweeping finger from the
// entry until the milestone's stage win or a game over (at most 900 s of game time). One run, wall
// clock around it, scene loads and wave creation included. Counters: game seconds played, game
// seconds simulated per wall second (aim: at least 500), waves played and whether the milestone
// was won.
//
// BM_EndlessLongRun: the endless mode for 600 s of game time (20 in the suite's smoke run) from the
// moment its first wave is shown, the finger playing a ship that cannot die, so that the run goes
// on through its waves, bosses and thrown stones; a won milestone leads on into the next, as its
// win screen does. Counters: game seconds played, game seconds per wall second with and without
// the finger's own reckoning, the resident memory at the start and at the end and its growth, the
// tweens alive at the end, waves and milestones played. Aims: over 1,500 game s per wall s without the
// finger, and the resident memory within 5 MB of its start.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/Player.h"

#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

using engine::Time;
using State = GameManager::State;

constexpr double RUN_CAP_SECONDS = 900;

bool InEndless() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "EndLess" && GameManager::Instance() &&
           LevelManager::Existing();
}

void BM_EndlessRun(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    int wins = 0, runs = 0, waves = 0;
    for (auto _ : state) {
        e2e::LevelRun run(NR_SOURCE_DIR "/resources");
        auto start = std::chrono::steady_clock::now();
        double gameStart = Time::unscaledTimeAsDouble();
        if (!app::StartEndlessRun() || !run.RunUntil(InEndless, 10)) {
            state.SkipWithError("the endless scene was not reached");
            return;
        }
        run.fingerDown = true;
        double left = RUN_CAP_SECONDS - (Time::unscaledTimeAsDouble() - gameStart);
        run.RunUntil([] { return GameManager::state == State::Win || GameManager::state == State::GameOver; }, left);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        wallSeconds += wall;
        gameSeconds += Time::unscaledTimeAsDouble() - gameStart;
        wins += GameManager::state == State::Win ? 1 : 0;
        waves += LevelManager::Existing() ? LevelManager::Existing()->coutWave : 0;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["waves"] = static_cast<double>(waves) / runs;
    state.counters["won"] = static_cast<double>(wins) / runs;
    state.SetLabel("aim: at least 500 game s per wall s");
}
// One run: the run state the first run leaves would shorten a second one in the same process.
BENCHMARK(BM_EndlessRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double LongRunSeconds() { return std::getenv("NR_BENCH_SMOKE") ? 20 : 600; }

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The run is under way: its first batch of waves is made and the first of them shown.
bool FirstWaveShown() {
    LevelManager* lm = LevelManager::Existing();
    return lm && lm->preloadCompleted && lm->coutWave >= 1;
}

// Enters the endless mode the way its entry and its win screen do, and waits for a new play scene.
bool EnterEndless(e2e::LevelRun& run) {
    engine::Ref<GameManager> before(GameManager::Instance());
    return app::StartEndlessRun() && run.RunUntil([&] { return !before && InEndless(); }, 10);
}

void BM_EndlessLongRun(benchmark::State& state) {
    const double seconds = LongRunSeconds();
    for (auto _ : state) {
        e2e::LevelRun run(NR_SOURCE_DIR "/resources");
        if (!EnterEndless(run) || !run.RunUntil(FirstWaveShown, 10)) {
            state.SkipWithError("the endless scene was not reached");
            return;
        }
        const double rssStart = ResidentMegabytes();
        auto start = std::chrono::steady_clock::now();
        const double gameStart = Time::unscaledTimeAsDouble();
        int waves = 0, milestones = 0;
        run.fingerDown = true;
        while (Time::unscaledTimeAsDouble() - gameStart < seconds) {
            if (Player* body = Player::Instance()) body->canDie = false;
            run.Step();
            if (GameManager::state != State::Win) continue;
            // The stage win's button: on into the next milestone.
            waves += LevelManager::Existing() ? LevelManager::Existing()->coutWave : 0;
            ++milestones;
            if (!EnterEndless(run)) {
                state.SkipWithError("the next milestone was not reached");
                return;
            }
            run.fingerDown = true;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
        const double game = Time::unscaledTimeAsDouble() - gameStart;
        const double rssEnd = ResidentMegabytes();
        waves += LevelManager::Existing() ? LevelManager::Existing()->coutWave : 0;
        state.counters["game_s"] = game;
        state.counters["game_s_per_wall_s"] = wall > 0 ? game / wall : 0;
        state.counters["game_s_per_wall_s_without_finger"] = wall > run.fingerSeconds ? game / (wall - run.fingerSeconds) : 0;
        state.counters["rss_start_mb"] = rssStart;
        state.counters["rss_end_mb"] = rssEnd;
        state.counters["rss_growth_mb"] = rssEnd - rssStart;
        state.counters["tweens_at_end"] = engine::Tweens::ActiveCount();
        state.counters["waves"] = waves;
        state.counters["milestones_won"] = milestones;
    }
    state.SetLabel("aim: over 1,500 game s per wall s without the finger; resident memory within 5 MB of its start");
}
BENCHMARK(BM_EndlessLongRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
