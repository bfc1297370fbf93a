// A boss fight as the player meets it, in the real "Level" scene reached through the game's install
// steps and the scene switcher (e2e::LevelRun), headless.
//
// BM_BossFightFrame/N: one World::Step() of the play scene fighting boss N of the list below at
// difficulty 3 (the heaviest of the campaign by its parts, the laser grid and the carrier with its
// escorts), after it has flown in and fought for a while. The level's own waves are switched off;
// the ship is at full power under the boss, firing, and cannot die; the boss takes the hits but no
// damage, so it keeps its parts, lasers, escorts and patterns for as long as the bench runs.
// Counters: the boss's modules and the enemy bullets in flight when the last timed step began.
// Aim: under 1 ms a frame.
#include "BuildPaths.h"
#include "QuietLevel.h"
#include "app/LevelRun.h"

#include "battle/BulletController.h"
#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/VlyBullet.h"
#include "bosses/framework/QXBaseModule.h"
#include "bosses/framework/QXBossController.h"
#include "core/PoolUtils.h"

#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace engine;

namespace {

constexpr std::array<const char*, 3> BOSSES = {
    "DataBossCampaign/LevelBoss132-3", // the most parts and guns
    "DataBossCampaign/LevelBoss120-3", // laser grids and line beams
    "DataBossCampaign/LevelBoss108-3", // escorts from its bays
};
constexpr double WARM_UP_SECONDS = 8;

// The level without its waves: only the boss and the ship fight, the ship at full power under it.
bool Quiet() {
    if (!bench::QuietLevel()) return false;
    PlayerController* ship = PlayerController::Instance();
    ship->DownBull(PlayerController::MAX_LEVEL);
    ship->transform()->SetPosition({0, -4.6f, 0});
    return true;
}

// Every part takes the hits and keeps its health.
void Unbreakable(SceneObject* boss) {
    for (QXBaseModule* m : boss->GetComponentsInChildren<QXBaseModule>(true)) m->dmgRecvMult = 0;
}

void BM_BossFightFrame(benchmark::State& state) {
    const char* name = BOSSES[static_cast<size_t>(state.range(0))];
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    // Ship 1 may be raised to the top power level.
    Prefs::SetInt("LimitPower1", PlayerController::MAX_LEVEL - 9);
    run.Start(1, 2); // the hardest campaign difficulty; the boss template carries its own
    if (!run.RunUntil(bench::InLevel, 10) || !run.RunUntil([] { return GameManager::countMove == 2; }, 5) || !Quiet()) {
        state.SkipWithError("the play scene was not reached");
        return;
    }
    const Template* tmpl = Resources::LoadTemplate(name);
    SceneObject* wave = tmpl ? Instantiate(tmpl, Vec3{0, 0, 0}, 0, nullptr) : nullptr;
    if (!wave) {
        state.SkipWithError("the boss template does not load");
        return;
    }
    Unbreakable(wave);
    run.RunUntil([] { return false; }, WARM_UP_SECONDS);
    // Escorts and pieces that came since are unbreakable too.
    Unbreakable(wave);
    if (GameManager::state != GameManager::State::Playing || !QXBossController::instance) {
        state.SkipWithError("the fight ended before the bench");
        return;
    }
    size_t modules = 0, bullets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        modules = wave->GetComponentsInChildren<QXBaseModule>(false).size();
        bullets = static_cast<size_t>(VlyBullet::MovingCount());
        Input::BeginFrame();
        state.ResumeTiming();
        World::Instance().Step();
    }
    state.counters["modules"] = static_cast<double>(modules);
    state.counters["enemy_bullets"] = static_cast<double>(bullets);
    state.counters["power"] = PlayerController::levelBull;
    state.SetLabel(name);
}
BENCHMARK(BM_BossFightFrame)->DenseRange(0, static_cast<int>(BOSSES.size()) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
