// The battle as the player meets it, in the real "Level" scene reached through the game's install
// steps and the scene switcher (e2e::LevelRun), headless.
//
// BM_LevelRun: campaign level 1 at difficulty 0 played by the sweeping finger from the level's
// start to its end (the win, or the game over that opens the revive screen; at most 400 s of game
// time), wall clock around each run, scene load included. Five runs (one in the suite's smoke
// run), each from a restarted engine, so each plays the very same level: the counters are the
// median run's, by game seconds per wall second without the finger, so that one run slowed by the
// machine's other work does not decide them; the first run, which also pays the process's first
// touches (parsing the content files that later runs, as later levels of one player's session, find
// unchanged and take as parsed), is given beside. Each run also prints its own line: game seconds, wall milliseconds, the
// finger's share and the times real time with and without it. Counters: game seconds played, game seconds simulated per wall
// second, the same without the finger's own time (aim: at least 4,000), the finger's share of the
// run (aim: at most a tenth), and the share of the runs won.
//
// BM_BattleFrame/N: the whole cycle of a frame of the play scene carrying N tenths of the full
// load of 150 enemies, 1,500 player bullets and 800 enemy bullets. The level's own waves are
// switched off once the scene is up; the load is ours: pooled "EnemyNew" that never die (huge hp)
// looping small paths in the upper half, "BullPlayer" shots set up by the ship's own fire
// (straight ship-1 shots flying up through the enemies and ending on them), pooled "BullEnemy"
// flying down. The ship stands aside, cannot die and holds its own fire. Each timed frame first
// tops the load back up to the exact counts, as a frame of play spawns what it fires (shots that
// hit or left the field come back at the edge they started from), then runs World::Step(). Each
// load runs a few thousand frames (a handful in the suite's smoke run); the counters give the
// frame's mean, median and 90th percentile, the physics step's pairs and deliveries averaged over
// the frames, the counts the last top-up reached and the copies replaced per frame. The loads 0.1
// to 1.0 make a sweep, run in five rounds that main() interleaves at random (unless the command
// line sets repetitions itself): each load's figure is the median of its rounds' means, the full
// load's run reports the exponent of the growth of the frame with the load (a least-squares line
// through the logarithms), and the run ends with a summary of the sweep and each round's own
// exponent. Aims at the full load: median under 120 us, under 150 us at the 90th percentile, and
// growth with an exponent under 1.03.
//
// BM_BattleFrameWithStone/10: the full load with a boss's thrown stone in play (the ship's shots
// then meet the enemy bullets too), timed as above. Aim: median under 200 us.
//
// BM_PoolRoundTrip/T: a pooled copy of the load's templates put away and taken again (below).
//
// BM_WindowFrame/10: one shown frame of the full load in a window through the real renderer, on
// SDL's off-screen video driver: the cycle above, then the frame drawn and presented.
//
// BM_PatternFrame/N: the whole cycle of a frame of the play scene carrying N tenths of a
// pattern-heavy load: 20 enemies firing their pattern weapons in a loop, 2,000 pattern bullets,
// 1,500 ship bullets, three wingmen at their volleys and ship 10's two lasers. Built as
// BM_BattleFrame's load, with ship 10 at power 12 firing (its bullets count among the ship bullets)
// and pattern bullets topped up from the top of the field. Counted as BM_BattleFrame. Aim: under
// 1 ms a frame at the full load.
#include "BuildPaths.h"
#include "Median.h"
#include "QuietLevel.h"
#include "app/LevelRun.h"

#include "battle/BulletController.h"
#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/EnemyFly.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/MiniShipController.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/Ship10Controller.h"
#include "battle/VlyBullet.h"
#include "battle/VlyObjectPool.h"
#include "battle/VlyShotCtrl.h"
#include "core/PoolUtils.h"

#include "engine/Pool.h"
#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/LargePages.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/RenderSystem.h"
#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr double LEVEL_CAP_SECONDS = 400;
constexpr int FULL_ENEMIES = 150;
constexpr int FULL_PLAYER_BULLETS = 1500;
constexpr int FULL_ENEMY_BULLETS = 800;
// Ship 1's straight shot at power 0: damage 1, speed 14 (it flies at half of that).
constexpr float SHOT_DAMAGE = 1;
constexpr float SHOT_SPEED = 14;
constexpr float ENEMY_BULLET_SPEED = 4;
constexpr int ENEMY_HP = 1'000'000'000;
// Play field in world units (the view is 7.2 wide).
constexpr float FIELD_HALF_X = 3.5f;
constexpr float SHIP_X = -3.4f, SHIP_Y = -5.8f;

using State = GameManager::State;

double WallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Frames timed at each load: a few thousand, or a handful when the suite's smoke run asks.
int FramesPerLoad() { return std::getenv("NR_BENCH_SMOKE") ? 5 : 3000; }

// The frames of one load, timed one by one, and the physics step's figures beside them.
class FrameFigures {
public:
    void Add(double seconds, const PhysicsStepStats& physics) {
        frames_.push_back(seconds);
        contacts_ += physics.contacts;
        enters_ += physics.enters;
        stays_ += physics.stays;
        candidates_ += physics.candidates;
    }
    double Mean() const {
        double sum = 0;
        for (double f : frames_) sum += f;
        return frames_.empty() ? 0 : sum / static_cast<double>(frames_.size());
    }
    double Percentile(double p) const {
        if (frames_.empty()) return 0;
        std::vector<double> sorted = frames_;
        size_t k = std::min(sorted.size() - 1, static_cast<size_t>(p * static_cast<double>(sorted.size())));
        std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
        return sorted[k];
    }
    void Report(benchmark::State& state) const {
        double n = frames_.empty() ? 1 : static_cast<double>(frames_.size());
        state.counters["frames"] = static_cast<double>(frames_.size());
        state.counters["mean_us"] = Mean() * 1e6;
        state.counters["median_us"] = Percentile(0.5) * 1e6;
        state.counters["p90_us"] = Percentile(0.9) * 1e6;
        state.counters["contacts"] = contacts_ / n;
        state.counters["enters"] = enters_ / n;
        state.counters["stays"] = stays_ / n;
        state.counters["candidates"] = candidates_ / n;
    }

private:
    std::vector<double> frames_;
    double contacts_ = 0, enters_ = 0, stays_ = 0, candidates_ = 0;
};

// The whole cycle the game runs in a frame with the wall clock around it: the load topped back up
// (the spawns a frame of play makes: shots fired, enemies and enemy bullets sent in), then
// World::Step(), and whatever the frame shows after it; the benchmark's time is the frames' mean.
// Kept out of line so that a profiler can be told to count the timed cycles alone.
template <typename Refill, typename Show>
__attribute__((noinline)) void TimedCycle(benchmark::State& state, FrameFigures& figures, Refill&& refill, Show&& show) {
    auto start = std::chrono::steady_clock::now();
    refill();
    Input::BeginFrame();
    World::Instance().Step();
    show();
    double seconds = WallSeconds(start);
    state.SetIterationTime(seconds);
    figures.Add(seconds, Physics2D::LastStepStats());
}
template <typename Refill> void TimedCycle(benchmark::State& state, FrameFigures& figures, Refill&& refill) {
    TimedCycle(state, figures, refill, [] {});
}

// The growth of the mean frame with the load: the slope of log(frame) over log(load).
double GrowthExponent(const std::map<int, double>& meanByTenths) {
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (auto [tenths, mean] : meanByTenths) {
        if (mean <= 0) continue;
        double x = std::log(tenths / 10.0), y = std::log(mean);
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    double d = n * sxx - sx * sx;
    return n >= 2 && d > 0 ? (n * sxy - sx * sy) / d : 0;
}
// The mean frame of each run of a load, by the load in tenths, in the order the runs came. A sweep
// run in rounds (--benchmark_repetitions=N, with --benchmark_enable_random_interleaving=true so
// that every round meets the machine's busy spells alike) gives each load N; the k-th run of every
// load makes round k.
std::map<int, std::vector<double>> battleSweep;

// Each load's median over its runs (its mean, run once).
std::map<int, double> SweepMedians() {
    std::map<int, double> medians;
    for (const auto& [tenths, means] : battleSweep) medians[tenths] = bench::Median(means);
    return medians;
}

// The loads' means in round k, while every load has a k-th run.
std::map<int, double> SweepRound(size_t k) {
    std::map<int, double> round;
    for (const auto& [tenths, means] : battleSweep)
        if (k < means.size()) round[tenths] = means[k];
    return round;
}

size_t SweepRounds() {
    size_t rounds = SIZE_MAX;
    for (const auto& [tenths, means] : battleSweep) rounds = std::min(rounds, means.size());
    return battleSweep.empty() ? 0 : rounds;
}

// --- The whole level ------------------------------------------------------------------------------

int LevelRuns() { return std::getenv("NR_BENCH_SMOKE") ? 1 : 5; }

struct LevelRunFigures {
    double game = 0, wall = 0, finger = 0;
    double PerWallSecondWithoutFinger() const { return wall - finger > 0 ? game / (wall - finger) : 0; }
};

void BM_LevelRun(benchmark::State& state) {
    std::vector<LevelRunFigures> runs;
    int wins = 0;
    for (auto _ : state) {
        e2e::LevelRun run(NR_SOURCE_DIR "/resources");
        auto start = std::chrono::steady_clock::now();
        double gameStart = Time::unscaledTimeAsDouble();
        run.Start(1, 0);
        if (!run.RunUntil(bench::InLevel, 10)) {
            state.SkipWithError("the scene switcher never reached the play scene");
            return;
        }
        // The finger touches once the ship is there to steer.
        run.fingerDown = true;
        double left = LEVEL_CAP_SECONDS - (Time::unscaledTimeAsDouble() - gameStart);
        run.RunUntil([] { return GameManager::state == State::Win || GameManager::state == State::GameOver; }, left);
        double wall = WallSeconds(start);
        state.SetIterationTime(wall);
        runs.push_back({Time::unscaledTimeAsDouble() - gameStart, wall, run.fingerSeconds});
        wins += GameManager::state == State::Win ? 1 : 0;
        // Each run's own figure, so that one run read alone (one profiled run) gives the aim's.
        const LevelRunFigures& r = runs.back();
        std::printf("level run %zu: %.1f game s in %.2f ms, %.2f ms of it the finger's: %.0fx real time, %.0fx without the finger\n",
                    runs.size(), r.game, r.wall * 1e3, r.finger * 1e3, r.wall > 0 ? r.game / r.wall : 0, r.PerWallSecondWithoutFinger());
    }
    if (runs.empty()) return;
    const LevelRunFigures first = runs.front();
    std::sort(runs.begin(), runs.end(), [](const LevelRunFigures& a, const LevelRunFigures& b) {
        return a.PerWallSecondWithoutFinger() < b.PerWallSecondWithoutFinger();
    });
    const LevelRunFigures& median = runs[runs.size() / 2];
    state.counters["runs"] = static_cast<double>(runs.size());
    // The Time column is the mean of every run, the first included; this is the median run's.
    state.counters["median_run_ms"] = median.wall * 1e3;
    state.counters["game_s"] = median.game;
    state.counters["game_s_per_wall_s"] = median.wall > 0 ? median.game / median.wall : 0;
    state.counters["game_s_per_wall_s_without_finger"] = median.PerWallSecondWithoutFinger();
    state.counters["first_run_game_s_per_wall_s_without_finger"] = first.PerWallSecondWithoutFinger();
    state.counters["finger_share"] = median.wall > 0 ? median.finger / median.wall : 0;
    state.counters["won"] = static_cast<double>(wins) / static_cast<double>(runs.size());
    state.SetLabel("aim: at least 4,000 game s per wall s without the finger; the finger at most 0.1 of the run");
}
BENCHMARK(BM_LevelRun)->Iterations(LevelRuns())->UseManualTime()->Unit(benchmark::kMillisecond);

// --- One frame under load -------------------------------------------------------------------------

// Our load in the play scene, counted by the pool: with the waves off and the ship's fire held,
// every spawned copy of these templates is ours.
class BattleLoad {
public:
    static constexpr const char* ENEMY = "EnemyNew";
    static constexpr const char* SHOT = "BullPlayer";
    static constexpr const char* ENEMY_SHOT = Enemy::BULLET_TEMPLATE;
    static constexpr const char* STONE = "StoneBullet";

    int enemies, playerBullets, enemyBullets;
    int replaced = 0; // copies spawned at the last top-up
    int topped[3] = {0, 0, 0}; // what the last top-up left in play: enemies, shots, enemy shots
    bool stone = false;        // keeps a thrown stone in play

    BattleLoad(int enemies_, int playerBullets_, int enemyBullets_)
        : enemies(enemies_), playerBullets(playerBullets_), enemyBullets(enemyBullets_) {}

    // Quiets the level: no waves, nothing of theirs left, no ship shots, the ship aside, unkillable
    // and silent.
    static bool Quiet() {
        if (!bench::QuietLevel()) return false;
        PlayerController* ship = PlayerController::Instance();
        for (BulletController* b : FindComponents<BulletController>(true)) PoolUtils::Despawn(b->transform());
        ship->isFrozen = true; // holds the ship's own fire
        ship->transform()->SetPosition({SHIP_X, SHIP_Y, 0});
        Pool& pool = PoolUtils::Pool();
        return pool.SpawnedCount(ENEMY) == 0 && pool.SpawnedCount(SHOT) == 0 && pool.SpawnedCount(ENEMY_SHOT) == 0;
    }

    // Back to the exact counts; the first fill spreads the shots over the whole field.
    void TopUp(bool first) {
        Pool& pool = PoolUtils::Pool();
        PlayerController* ship = PlayerController::Instance();
        replaced = 0;
        int slot = 0;
        int n = pool.SpawnedCount(ENEMY);
        for (; n < enemies; ++n) replaced += SpawnEnemy(slot++);
        topped[0] = n;
        for (n = pool.SpawnedCount(SHOT); n < playerBullets; ++n) {
            SpawnShot(ship, first);
            ++replaced;
        }
        topped[1] = n;
        for (n = pool.SpawnedCount(ENEMY_SHOT); n < enemyBullets; ++n) replaced += SpawnEnemyShot(first);
        topped[2] = n;
        // A stone among the enemies, thrown again once the last one has gone.
        if (stone && pool.SpawnedCount(STONE) == 0 && PoolUtils::Spawn(STONE, {0.5f, 2.5f, 0}, 0)) ++replaced;
    }

    static int Alive(const char* name) { return PoolUtils::Pool().SpawnedCount(name); }

private:
    // Formation of 15 by 10 in the upper half; each enemy circles its place.
    static int SpawnEnemy(int slot) {
        Vec3 home{-FIELD_HALF_X + 0.5f * static_cast<float>(slot % 15),
                  1.5f + 0.5f * static_cast<float>((slot / 15) % 10), 0};
        Transform* t = PoolUtils::Spawn(ENEMY, home, 0);
        Enemy* e = t ? t->object()->GetComponent<Enemy>() : nullptr;
        EnemyFly* fly = t ? t->object()->GetComponent<EnemyFly>() : nullptr;
        if (!e || !fly) return 0;
        e->SetInfo(ENEMY_HP, 0, 0, 0, 0, false, false, 0, false, 0, false, slot % 4, 0);
        std::vector<Vec3> loop;
        float phase = static_cast<float>(slot) * 0.7f;
        for (int i = 0; i <= 4; ++i) {
            float a = phase + static_cast<float>(i) * std::numbers::pi_v<float> / 2;
            loop.push_back(home + Vec3{0.3f * std::cos(a), 0.3f * std::sin(a), 0});
        }
        fly->StartFly(loop, true, true, 3, false, 0, false, 0, false, 0, false, 0, 0, 0);
        e->StartNew(0, 0);
        return 1;
    }

    // A shot of the ship's fire from below the enemies.
    static void SpawnShot(PlayerController* ship, bool anywhere) {
        float x = Random::Range(-FIELD_HALF_X, FIELD_HALF_X);
        float y = anywhere ? Random::Range(-6.3f, 6.0f) : Random::Range(-6.3f, -5.3f);
        ship->FireRed(Vec3{x, y, 0}, 0, SHOT_DAMAGE, SHOT_SPEED);
    }

    // An enemy shot from the top, clear of the ship's column.
    static int SpawnEnemyShot(bool anywhere) {
        float x = Random::Range(SHIP_X + 0.8f, FIELD_HALF_X);
        float y = anywhere ? Random::Range(-6.0f, 6.4f) : Random::Range(6.0f, 6.4f);
        Transform* t = PoolUtils::Spawn(ENEMY_SHOT, {x, y, 0}, 0);
        EBull* b = t ? t->object()->GetComponent<EBull>() : nullptr;
        if (!b) return 0;
        b->speed = ENEMY_BULLET_SPEED;
        return 1;
    }
};

// Level 1 in play with the ship in control and the level quieted; false (and the bench skipped)
// when it does not get there.
bool EnterQuietLevel(e2e::LevelRun& run, benchmark::State& state) {
    run.Start(1, 0);
    if (!run.RunUntil(bench::InLevel, 10)) {
        state.SkipWithError("the scene switcher never reached the play scene");
        return false;
    }
    // The ship takes control and the interface settles before the level is quieted.
    run.RunUntil([] { return GameManager::countMove == 2; }, 5);
    if (!BattleLoad::Quiet()) {
        state.SkipWithError("the level could not be quieted");
        return false;
    }
    return true;
}

// The battle at N tenths of the full load, set up and flown in for a few frames; false (and the
// bench skipped) when it does not get there.
bool EnterBattle(e2e::LevelRun& run, BattleLoad& battle, benchmark::State& state) {
    if (!EnterQuietLevel(run, state)) return false;
    run.Step();
    battle.TopUp(true);
    // A few frames for the first hits and the first shots to leave, before the figures.
    for (int i = 0; i < 30; ++i) {
        run.Step();
        battle.TopUp(false);
    }
    if (GameManager::state != State::Playing) {
        state.SkipWithError("the run left play before the bench");
        return false;
    }
    return true;
}

BattleLoad LoadAt(int tenths) {
    const double load = tenths / 10.0;
    auto scaled = [load](int full) { return static_cast<int>(std::lround(full * load)); };
    return BattleLoad(scaled(FULL_ENEMIES), scaled(FULL_PLAYER_BULLETS), scaled(FULL_ENEMY_BULLETS));
}

// Times the frames of a battle load, each the whole cycle; show() runs after each step, inside the
// timing. Returns the frames' figures for the caller's own counters.
template <typename Show>
FrameFigures FlyBattle(benchmark::State& state, BattleLoad& battle, Show&& show) {
    double replaced = 0;
    int64_t frames = 0;
    FrameFigures figures;
    for (auto _ : state) {
        TimedCycle(state, figures, [&] { battle.TopUp(false); }, show);
        replaced += battle.replaced;
        ++frames;
    }
    figures.Report(state);
    state.counters["enemies"] = battle.topped[0];
    state.counters["player_bullets"] = battle.topped[1];
    state.counters["enemy_bullets"] = battle.topped[2];
    state.counters["replaced_per_frame"] = frames ? replaced / static_cast<double>(frames) : 0;
    state.counters["playing"] = GameManager::state == State::Playing ? 1 : 0;
    return figures;
}

void BM_BattleFrame(benchmark::State& state) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    BattleLoad battle = LoadAt(static_cast<int>(state.range(0)));
    if (!EnterBattle(run, battle, state)) return;
    const FrameFigures figures = FlyBattle(state, battle, [] {});
    battleSweep[static_cast<int>(state.range(0))].push_back(figures.Mean());
    if (state.range(0) == 10 && battleSweep.size() > 1) state.counters["growth_exponent"] = GrowthExponent(SweepMedians());
    state.SetLabel("aim at the full load: median under 120 us, p90 under 150 us, growth exponent under 1.03");
}
// The sweep's loads; the smoke run takes its two ends. Run in five rounds, which main() interleaves
// unless told otherwise.
void SweepLoads(benchmark::internal::Benchmark* b) {
    for (int tenths = 1; tenths <= 10; ++tenths)
        if (!std::getenv("NR_BENCH_SMOKE") || tenths == 1 || tenths == 10) b->Arg(tenths);
}
BENCHMARK(BM_BattleFrame)->Apply(SweepLoads)->Iterations(FramesPerLoad())->UseManualTime()->Unit(benchmark::kMicrosecond);

// The full load with a thrown stone in play: while one flies, the ship's shots meet the enemy
// bullets' layer too. The stone is thrown again whenever the last one has gone.
void BM_BattleFrameWithStone(benchmark::State& state) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    BattleLoad battle = LoadAt(static_cast<int>(state.range(0)));
    battle.stone = true;
    if (!EnterBattle(run, battle, state)) return;
    FlyBattle(state, battle, [] {});
    state.counters["stones"] = BattleLoad::Alive(BattleLoad::STONE);
    state.SetLabel("aim: median under 200 us");
}
BENCHMARK(BM_BattleFrameWithStone)->Arg(10)->Iterations(FramesPerLoad())->UseManualTime()->Unit(benchmark::kMicrosecond);

// One shown frame of the full load in a window, through the real renderer, on SDL's off-screen
// video driver: the whole cycle, the frame drawn into the window's renderer and presented, without
// waiting for the frame rate.
void BM_WindowFrame(benchmark::State& state) {
    // As bench_startup: the off-screen driver unless the environment names another (the suite's
    // smoke run names the dummy one, whose windows draw through the software renderer).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    BattleLoad battle = LoadAt(static_cast<int>(state.range(0)));
    if (!EnterBattle(run, battle, state)) return;
    SdlBackend window(SdlBackend::Mode::Window);
    if (!window.Init()) {
        state.SkipWithError("no window on this video driver");
        return;
    }
    const int fps = Time::targetFrameRate();
    Time::SetTargetFrameRate(0);
    // Textures and texts made once, as in a running game.
    run.Step();
    window.Present();
    FlyBattle(state, battle, [&window] { window.Present(); });
    state.counters["items"] = RenderSystem::LastStats().items;
    state.counters["batches"] = RenderSystem::LastStats().batches;
    if (SDL_Renderer* r = window.renderer()) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(r, &info) == 0) state.SetLabel(std::string("renderer ") + info.name);
    }
    Time::SetTargetFrameRate(fps);
    window.Shutdown();
}
BENCHMARK(BM_WindowFrame)->Arg(10)->Iterations(FramesPerLoad() / 10 + 1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- A pooled copy put away and taken again -------------------------------------------------------

// BM_PoolRoundTrip/T: what every hit and every new shot costs the pool: a copy of one of the load's
// templates (0 the ship's shot, 1 an enemy bullet, 2 an enemy) put away and taken again, for 256
// copies in play in turn, in the quieted play scene. The time per copy. Aim: under 0.3 us.
// Every copy put away and taken again where it was. Kept out of line so that a profiler can be
// told to count these alone.
__attribute__((noinline)) void RoundTrips(Pool& pool, const char* name, std::vector<SceneObject*>& copies) {
    for (SceneObject*& go : copies) {
        const Vec3 at = go->transform()->position();
        pool.Despawn(go);
        go = pool.Spawn(name, at, 0);
    }
}

void BM_PoolRoundTrip(benchmark::State& state) {
    const char* const names[] = {BattleLoad::SHOT, BattleLoad::ENEMY_SHOT, BattleLoad::ENEMY};
    const char* name = names[state.range(0)];
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    if (!EnterQuietLevel(run, state)) return;
    Pool& pool = PoolUtils::Pool();
    std::vector<SceneObject*> copies;
    for (int i = 0; i < 256; ++i) {
        const Vec3 at{-FIELD_HALF_X + 0.025f * static_cast<float>(i), -6, 0};
        if (SceneObject* go = pool.Spawn(name, at, 0)) copies.push_back(go);
    }
    if (copies.empty()) {
        state.SkipWithError("the pool made no copy");
        return;
    }
    // One frame for their starts, as copies in play have had.
    run.Step();
    double total = 0;
    int64_t trips = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        RoundTrips(pool, name, copies);
        const double seconds = WallSeconds(start);
        state.SetIterationTime(seconds);
        total += seconds;
        trips += static_cast<int64_t>(copies.size());
    }
    state.counters["us_per_copy"] = trips ? total * 1e6 / static_cast<double>(trips) : 0;
    state.SetLabel(std::string(name) + "; aim: under 0.3 us a copy");
}
BENCHMARK(BM_PoolRoundTrip)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- One frame of a pattern-heavy battle ----------------------------------------------------------

constexpr int PATTERN_ENEMIES = 20;
constexpr int PATTERN_BULLETS = 2000;
constexpr int PATTERN_SHIP_BULLETS = 1500;
constexpr int PATTERN_WINGMEN = 3;
constexpr float PATTERN_BULLET_SPEED = 2.5f;

// The pattern weapons of the enemies, and the pattern bullets kept at their count.
class PatternLoad {
public:
    int enemies, bullets, wingmen;
    int replaced = 0;

    PatternLoad(int enemies_, int bullets_, int wingmen_) : enemies(enemies_), bullets(bullets_), wingmen(wingmen_) {}

    // Ship 10 at power 12 firing its bullets and lasers, off to the side and unkillable.
    static bool ArmShip() {
        PlayerController* ship = PlayerController::Instance();
        Player* body = Player::Instance();
        if (!ship || !body || !body->ship10Controller.Get()) return false;
        ship->UpdateLevelBull(9);
        body->ChangePlayer(9);
        PlayerController::levelBull = ship->levelBulletSave = 12;
        ship->isFrozen = false;
        return true;
    }

    // The wingmen fly at their levels beside the ship (a third one shares a slot).
    void Wingmen() const {
        Player* body = Player::Instance();
        const int types[] = {1, 3, 6};
        for (int i = 0; i < wingmen && i < PATTERN_WINGMEN; ++i)
            if (MiniShipController* w = body->Wingman(types[i] - 1)) {
                w->StartTrial();
                w->posOrder = i == 1 ? 2 : 1;
            }
    }

    // Every enemy of the load fires its aimed patterns in a loop.
    void StartFire() const {
        int n = 0;
        for (Enemy* e : FindComponents<Enemy>())
            if (n < enemies)
                if (VlyShotCtrl* shot = e->vlyAimFire.Get()) {
                    shot->StartShotRoutine();
                    ++n;
                }
    }

    void TopUp(bool first) {
        replaced = 0;
        if (!orb_) orb_ = Resources::LoadTemplate("EnemyBulletOrb");
        VlyObjectPool* pool = VlyObjectPool::Instance();
        for (int n = VlyBullet::MovingCount(); n < bullets && orb_; ++n) {
            float x = Random::Range(SHIP_X + 0.8f, FIELD_HALF_X);
            float y = first ? Random::Range(-6.0f, 6.4f) : Random::Range(6.0f, 6.4f);
            SceneObject* go = pool->GetGameObject(orb_, {x, y, 0}, 0, false);
            VlyBullet* b = go ? go->GetComponent<VlyBullet>() : nullptr;
            if (!b) break;
            // Down the field, fanned a little; gone once past the bottom.
            b->Shot(PATTERN_BULLET_SPEED, 180 + Random::Range(-25.0f, 25.0f), 0, 0, false, nullptr, 0, false, 0, 0,
                    false, 0, 0, VlyUtil::AXIS::X_AND_Y);
            b->AutoRelease(13.0f / PATTERN_BULLET_SPEED);
            ++replaced;
        }
    }

private:
    const Template* orb_ = nullptr;
};

void BM_PatternFrame(benchmark::State& state) {
    double load = static_cast<double>(state.range(0)) / 10;
    auto scaled = [load](int full) { return static_cast<int>(std::lround(full * load)); };
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    if (!EnterQuietLevel(run, state)) return;
    if (!PatternLoad::ArmShip()) {
        state.SkipWithError("ship 10 could not be armed");
        return;
    }
    run.Step();
    BattleLoad battle(scaled(PATTERN_ENEMIES), scaled(PATTERN_SHIP_BULLETS), 0);
    PatternLoad patterns(scaled(PATTERN_ENEMIES), scaled(PATTERN_BULLETS), std::max(1, scaled(PATTERN_WINGMEN)));
    battle.TopUp(true);
    patterns.Wingmen();
    patterns.StartFire();
    patterns.TopUp(true);
    for (int i = 0; i < 60; ++i) {
        run.Step();
        battle.TopUp(false);
        patterns.TopUp(false);
    }
    if (GameManager::state != State::Playing) {
        state.SkipWithError("the run left play before the bench");
        return;
    }
    double replaced = 0;
    int64_t frames = 0;
    int alive[3] = {0, 0, 0};
    FrameFigures figures;
    for (auto _ : state) {
        TimedCycle(state, figures, [&] {
            battle.TopUp(false);
            patterns.TopUp(false);
        });
        replaced += battle.replaced + patterns.replaced;
        alive[0] = battle.topped[0];
        alive[1] = battle.topped[1];
        alive[2] = VlyBullet::MovingCount();
        ++frames;
    }
    figures.Report(state);
    int flying = 0;
    for (MiniShipController* w : FindComponents<MiniShipController>()) flying += w->Flying();
    state.counters["enemies"] = alive[0];
    state.counters["ship_bullets"] = alive[1];
    state.counters["pattern_bullets"] = alive[2];
    state.counters["wingmen"] = flying;
    state.counters["replaced_per_frame"] = frames ? replaced / static_cast<double>(frames) : 0;
    state.counters["playing"] = GameManager::state == State::Playing ? 1 : 0;
    state.SetLabel("aim: under 1 ms a frame at the full load");
}
BENCHMARK(BM_PatternFrame)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Iterations(FramesPerLoad())->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::BackTheHeapWithLargePages();
    // The sweep runs in rounds interleaved at random, so that every round meets the machine's busy
    // spells alike, unless the command line sets repetitions itself (or this is the smoke run).
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--benchmark_repetitions")) repetitionsGiven = true;
    static char repetitions[] = "--benchmark_repetitions=5";
    static char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!repetitionsGiven && !std::getenv("NR_BENCH_SMOKE")) {
        args.push_back(repetitions);
        args.push_back(interleaving);
    }
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (battleSweep.size() > 1) {
        const size_t rounds = SweepRounds();
        if (rounds > 1) std::printf("\nBattle frame, median over %zu rounds of the mean by load:", rounds);
        else std::printf("\nBattle frame, mean by load:");
        const std::map<int, double> medians = SweepMedians();
        for (auto [tenths, mean] : medians) std::printf(" %.1f: %.0f us", tenths / 10.0, mean * 1e6);
        std::printf("\nGrowth exponent over the sweep: %.3f (aim: under 1.03)\n", GrowthExponent(medians));
        if (rounds > 1) {
            std::printf("Growth exponent of each round:");
            for (size_t k = 0; k < rounds; ++k) std::printf(" %.3f", GrowthExponent(SweepRound(k)));
            std::printf("\n");
        }
    }
    return 0;
}
