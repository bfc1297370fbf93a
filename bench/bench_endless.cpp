// The endless mode as the player meets it: entered as --endless enters it, through the game's
// install steps, the scene switcher and the "EndLess" scene (e2e::LevelRun), headless.
//
// BM_EndlessRun: a fresh save's endless run, milestone 1, played by the sweeping finger from the
// entry until the milestone's stage win or a game over (at most 900 s of game time). One run, wall
// clock around it, scene loads and wave creation included. Counters: game seconds played, game
// seconds simulated per wall second (aim: at least 500), waves played and whether the milestone
// was won.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"

#include "engine/SceneLoader.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>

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

} // namespace

BENCHMARK_MAIN();
