// The battle as the player meets it, in the real "Level" scene reached through the game's install
// steps and the scene switcher (e2e::LevelRun), headless.
//
// BM_LevelRun: campaign level 1 at difficulty 0 played by the sweeping finger from the level's
// start to its end (the win, or the game over that opens the revive screen; at most 400 s of game
// time). One run, wall clock around it, scene load included; it must be the process's first
// level (repetitions play on from the first run's state). Counters: game seconds played, game
// seconds simulated per wall second (aim: at least 200), and whether the run was won.
//
// BM_BattleFrame/N: one World::Step() of the play scene carrying N tenths of the full load of 150
// enemies, 1,500 player bullets and 800 enemy bullets. The level's own waves are switched off once
// the scene is up; the load is ours: pooled "EnemyNew" that never die (huge hp) looping small
// paths in the upper half, "BullPlayer" shots set up by the ship's own fire (straight ship-1 shots
// flying up through the enemies and ending on them), pooled "BullEnemy" flying down. The ship
// stands aside, cannot die and holds its own fire. Before each timed step (timing paused) the load
// is topped back up to the exact counts: shots that hit or left the field come back at the edge
// they started from. Counters: the counts the last timed step started with, copies replaced per
// frame, and the physics step's pairs and deliveries. Aim: under 2 ms a frame at the full load.
//
// BM_PatternFrame/N: one World::Step() of the play scene carrying N tenths of a pattern-heavy load:
// 20 enemies firing their pattern weapons in a loop, 2,000 pattern bullets, 1,500 ship bullets,
// three wingmen at their volleys and ship 10's two lasers. Built as BM_BattleFrame's load, with
// ship 10 at power 12 firing (its bullets count among the ship bullets) and pattern bullets topped
// up from the top of the field. Aim: under 1 ms a frame at the full load.
#include "BuildPaths.h"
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

#include "engine/SceneObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Physics2D.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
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

bool InLevel() {
    return SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() &&
           LevelManager::Existing() && PlayerController::Instance();
}

double WallSeconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// --- The whole level ------------------------------------------------------------------------------

void BM_LevelRun(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    int wins = 0, runs = 0;
    for (auto _ : state) {
        e2e::LevelRun run(NR_SOURCE_DIR "/resources");
        auto start = std::chrono::steady_clock::now();
        double gameStart = Time::unscaledTimeAsDouble();
        run.Start(1, 0);
        if (!run.RunUntil(InLevel, 10)) {
            state.SkipWithError("the scene switcher never reached the play scene");
            return;
        }
        // The finger touches once the ship is there to steer.
        run.fingerDown = true;
        double left = LEVEL_CAP_SECONDS - (Time::unscaledTimeAsDouble() - gameStart);
        run.RunUntil([] { return GameManager::state == State::Win || GameManager::state == State::GameOver; }, left);
        double wall = WallSeconds(start);
        state.SetIterationTime(wall);
        wallSeconds += wall;
        gameSeconds += Time::unscaledTimeAsDouble() - gameStart;
        wins += GameManager::state == State::Win ? 1 : 0;
        ++runs;
    }
    if (runs == 0) return;
    state.counters["game_s"] = gameSeconds / runs;
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["won"] = static_cast<double>(wins) / runs;
    state.SetLabel("aim: at least 200 game s per wall s");
}
// One run: the battle's run state (statics such as the ship's power) outlives its scene, so a
// second level played in the same process starts from what the first left and ends sooner.
BENCHMARK(BM_LevelRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// --- One frame under load -------------------------------------------------------------------------

// Our load in the play scene, counted by the pool: with the waves off and the ship's fire held,
// every spawned copy of these templates is ours.
class BattleLoad {
public:
    static constexpr const char* ENEMY = "EnemyNew";
    static constexpr const char* SHOT = "BullPlayer";
    static constexpr const char* ENEMY_SHOT = Enemy::BULLET_TEMPLATE;

    int enemies, playerBullets, enemyBullets;
    int replaced = 0; // copies spawned at the last top-up

    BattleLoad(int enemies_, int playerBullets_, int enemyBullets_)
        : enemies(enemies_), playerBullets(playerBullets_), enemyBullets(enemyBullets_) {}

    // Quiets the level: no waves, nothing of theirs left, the ship aside, unkillable and silent.
    static bool Quiet() {
        LevelManager* lm = LevelManager::Existing();
        PlayerController* ship = PlayerController::Instance();
        Player* body = Player::Instance();
        if (!lm || !ship || !body) return false;
        for (auto& wave : lm->levelWaveObjs)
            if (SceneObject* w = wave.Get()) w->SetActive(false);
        lm->object()->SetActive(false);
        for (Enemy* e : FindComponents<Enemy>(true)) PoolUtils::Despawn(e->transform());
        for (EBull* b : FindComponents<EBull>(true)) PoolUtils::Despawn(b->transform());
        for (BulletController* b : FindComponents<BulletController>(true)) PoolUtils::Despawn(b->transform());
        body->canDie = false;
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
        for (int n = pool.SpawnedCount(ENEMY); n < enemies; ++n) replaced += SpawnEnemy(slot++);
        for (int n = pool.SpawnedCount(SHOT); n < playerBullets; ++n) {
            SpawnShot(ship, first);
            ++replaced;
        }
        for (int n = pool.SpawnedCount(ENEMY_SHOT); n < enemyBullets; ++n) replaced += SpawnEnemyShot(first);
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
    if (!run.RunUntil(InLevel, 10)) {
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

void BM_BattleFrame(benchmark::State& state) {
    double load = static_cast<double>(state.range(0)) / 10;
    auto scaled = [load](int full) { return static_cast<int>(std::lround(full * load)); };
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    if (!EnterQuietLevel(run, state)) return;
    run.Step();
    BattleLoad battle(scaled(FULL_ENEMIES), scaled(FULL_PLAYER_BULLETS), scaled(FULL_ENEMY_BULLETS));
    battle.TopUp(true);
    // A few frames for the first hits and the first shots to leave, before the figures.
    for (int i = 0; i < 30; ++i) {
        run.Step();
        battle.TopUp(false);
    }
    if (GameManager::state != State::Playing) {
        state.SkipWithError("the run left play before the bench");
        return;
    }
    double replaced = 0;
    int64_t frames = 0;
    int alive[3] = {0, 0, 0}; // what the last timed step started with
    for (auto _ : state) {
        state.PauseTiming();
        battle.TopUp(false);
        replaced += battle.replaced;
        alive[0] = BattleLoad::Alive(BattleLoad::ENEMY);
        alive[1] = BattleLoad::Alive(BattleLoad::SHOT);
        alive[2] = BattleLoad::Alive(BattleLoad::ENEMY_SHOT);
        Input::BeginFrame();
        state.ResumeTiming();
        World::Instance().Step();
        ++frames;
    }
    state.counters["enemies"] = alive[0];
    state.counters["player_bullets"] = alive[1];
    state.counters["enemy_bullets"] = alive[2];
    state.counters["replaced_per_frame"] = frames ? replaced / static_cast<double>(frames) : 0;
    const PhysicsStepStats& physics = Physics2D::LastStepStats();
    state.counters["contacts"] = physics.contacts;
    state.counters["enters"] = physics.enters;
    state.counters["stays"] = physics.stays;
    state.counters["candidates"] = physics.candidates;
    state.counters["playing"] = GameManager::state == State::Playing ? 1 : 0;
    state.SetLabel("aim: under 2 ms a frame at the full load");
}
BENCHMARK(BM_BattleFrame)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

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
    for (auto _ : state) {
        state.PauseTiming();
        battle.TopUp(false);
        patterns.TopUp(false);
        replaced += battle.replaced + patterns.replaced;
        alive[0] = BattleLoad::Alive(BattleLoad::ENEMY);
        alive[1] = BattleLoad::Alive(BattleLoad::SHOT);
        alive[2] = VlyBullet::MovingCount();
        Input::BeginFrame();
        state.ResumeTiming();
        World::Instance().Step();
        ++frames;
    }
    int flying = 0;
    for (MiniShipController* w : FindComponents<MiniShipController>()) flying += w->Flying();
    state.counters["enemies"] = alive[0];
    state.counters["ship_bullets"] = alive[1];
    state.counters["pattern_bullets"] = alive[2];
    state.counters["wingmen"] = flying;
    state.counters["replaced_per_frame"] = frames ? replaced / static_cast<double>(frames) : 0;
    state.counters["contacts"] = Physics2D::LastStepStats().contacts;
    state.counters["playing"] = GameManager::state == State::Playing ? 1 : 0;
    state.SetLabel("aim: under 1 ms a frame at the full load");
}
BENCHMARK(BM_PatternFrame)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
