/*
 * Runs enemy waves from their row data to their end. Several tests write a pair of JSON files,
 * enemy rows and path rows under the same name, into a temporary directory, let a spawner match
 * them by index, and check what spawns and whether the wave object goes away. The files must exist
 * before the wave starts, and the wave object lives one frame, in which it is switched off, before
 * it is started. SpawnEnemy::count is one static number shared by the tests. The health tests call
 * the bonus methods directly and need no rows.
 */
#include "BuildPaths.h"
#include "battle/BulletController.h"
#include "battle/EggController.h"
#include "battle/Enemy.h"
#include "battle/EnemyFly.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/WaveData.h"
#include "hangar/CombatPowerManager.h"
#include "hangar/ships/CardCatalogue.h"
#include "engine/Prefs.h"
#include "helpers/EngineTest.h"

#include "engine/SceneObject.h"
#include "engine/Pool.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "state/ItemManager.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::SceneObject;
using engine::Json;

namespace {

// One row per health value, the rest alike. The speedBullet of 20 is above the limit of 13, so the
// rows go through the clamp.
std::string EnemyRows(const std::vector<int>& hps) {
    Json rows = Json::array();
    for (int hp : hps)
        rows.push_back({{"Hp", hp}, {"point", 10}, {"isDrop", true}, {"percentDrop", 3}, {"isFire", true},
                        {"isLoop", true}, {"timeLoop", 2}, {"delayStartFire", 1}, {"speedBullet", 20}, {"typeEnemy", 3}});
    return rows.dump();
}

// One row per delay. Each path has two points, (-4, 7) and (1, 2), and takes 3 s, numbers the
// tests look for again in the spawned enemies.
std::string PathRows(const std::vector<float>& delays) {
    Json rows = Json::array();
    for (float d : delays)
        rows.push_back({{"isCuver", true}, {"loopPath", false}, {"delayTimeStart", d}, {"durationMove", 3},
                        {"hitToFly", false}, {"durationHit", 0}, {"jumpToChar", false}, {"delayJump", 0},
                        {"moveToChar", false}, {"durationMoveToChar", 0}, {"newType", false}, {"totalPaths", 2},
                        {"x0", -4}, {"y0", 7}, {"x1", 1}, {"y1", 2}});
    return rows.dump();
}

} // namespace

class SpawnEnemyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test name keep parallel runs out of each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("nr_spawn_enemy_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir / "data/DataEnemy/Paths");
        engine::Resources::SetDataDir(dir.string());
        // Without this, rows cached under the same name by an earlier test could be served instead
        // of the new files.
        engine::Resources::ClearCache();
        GameManager::state = GameManager::State::Playing;
        SpawnEnemy::count = 0;
        // Static because the pool is handed its address: the template has to outlive this method.
        static engine::Template enemyTemplate{
            "EnemyNew", Json::parse(R"({"name": "EnemyNew", "components": [{"type": "Enemy"}, {"type": "EnemyFly"}]})")};
        engine::Pool::Get().Add("EnemyNew", &enemyTemplate);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Resources::ClearCache();
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is written out before a
    // wave reads it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / "data/DataEnemy" / rel) << text; }

    // A wave object as the sequencer makes it: created on, switched off by its spawner.
    SpawnEnemy* MakeWave(const std::string& name) {
        SceneObject* go = SceneObject::Create("Level1-1");
        go->transform()->SetPosition({0, 0, 0});
        auto* s = go->AddComponent<SpawnEnemy>();
        s->nameData = name;
        waveObject = go;
        Frames(1);
        EXPECT_FALSE(go->activeSelf());
        return s;
    }
    void Start(SpawnEnemy* s) {
        s->object()->SetActive(true);
        s->StartSpawn();
    }
    std::vector<Enemy*> Spawned() {
        std::vector<Enemy*> out;
        // The Ref turns false once the wave object is gone, and the list is then empty.
        if (SceneObject* go = waveObject.Get())
            for (Enemy* e : go->GetComponentsInChildren<Enemy>(false)) out.push_back(e);
        return out;
    }

    std::filesystem::path dir;
    engine::Ref<SceneObject> waveObject;
};

TEST_F(SpawnEnemyTest, RowsSpawnAfterTheirDelaysAndTheWaveEndsWhenTheyAreGone) {
    Write("W.json", EnemyRows({10, 20, 30}));
    Write("Paths/W.json", PathRows({0, 0.5f, 1}));
    SpawnEnemy* s = MakeWave("W");
    s->speedBullBonus = 1;
    Start(s);
    // Rows count from the start, not from when they appear: 3 here, though a frame later only the
    // row with delay 0 has spawned.
    EXPECT_EQ(SpawnEnemy::count, 3);
    EXPECT_TRUE(s->startCheckEnd);
    Frames(1);
    auto first = Spawned();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0]->hp, 10);
    // The bullet speed bonus is added after the row's clamp to 13.
    EXPECT_FLOAT_EQ(first[0]->speedBullet, 14);
    EXPECT_EQ(first[0]->typeEnemy, 3);
    EnemyFly* fly = first[0]->GetComponent<EnemyFly>();
    ASSERT_EQ(fly->paths.size(), 2u);
    EXPECT_FLOAT_EQ(fly->paths[1].y, 2);
    Seconds(1.1);
    auto all = Spawned();
    ASSERT_EQ(all.size(), 3u);

    // Paused or in a result, a wave with no living enemies stays.
    GameManager::state = GameManager::State::Pause;
    for (Enemy* e : all) {
        e->Des();
        e->Des(); // counted once
    }
    EXPECT_EQ(SpawnEnemy::count, 0);
    Frames(3);
    EXPECT_TRUE(waveObject);
    GameManager::state = GameManager::State::Playing;
    Frames(2);
    EXPECT_FALSE(waveObject);
}

TEST_F(SpawnEnemyTest, BrokenRowsAreSkippedAndTheWaveStillEnds) {
    // Three enemy rows, the second with a bad value, and only two path rows.
    Json enemies = Json::parse(EnemyRows({10, 20, 30}));
    enemies[1]["Hp"] = "lots";
    Write("B.json", enemies.dump());
    Write("Paths/B.json", PathRows({0, 0}));
    SpawnEnemy* s = MakeWave("B");
    Start(s);
    // Row 1 has text for its health and row 2 has no path row, which leaves row 0.
    EXPECT_EQ(s->ScheduledRows(), 1);
    // A skipped row must not be counted: no enemy would ever die for it, and the count could not
    // return to 0.
    EXPECT_EQ(SpawnEnemy::count, 1);
    EXPECT_TRUE(s->startCheckEnd);
    Frames(2);
    auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_FLOAT_EQ(spawned[0]->hp, 10);
    spawned[0]->Des();
    Frames(2);
    EXPECT_FALSE(waveObject);
}

TEST_F(SpawnEnemyTest, AWaveWaitsForTheEggsAndEnemiesItsTemplatePlaced) {
    Write("P.json", EnemyRows({10}));
    Write("Paths/P.json", PathRows({0}));
    std::filesystem::create_directories(dir / "templates");
    std::ofstream(dir / "templates/Hatchling.json")
        << R"({"name": "Hatchling", "components": [{"type": "Enemy", "enemyOld": true, "hp": 5, "timeDelayAnim": -1}]})";
    SpawnEnemy* s = MakeWave("P");
    // What the wave's template places beside its rows: an egg that hatches, an enemy of its own.
    auto place = [&](const char* name) {
        // Returned inactive, so that components can be added and their fields set before the
        // objects are switched on.
        SceneObject* go = SceneObject::Create(name);
        go->SetActive(false);
        go->transform()->SetParent(s->transform(), false);
        return go;
    };
    EggController* egg = place("Egg")->AddComponent<EggController>();
    egg->speed = 0;
    egg->chicken.name = "Hatchling";
    Enemy* placed = place("Wanderer")->AddComponent<Enemy>();
    placed->enemyOld = true;
    placed->timeDelayAnim = -1;
    placed->SetHealth(5);
    for (SceneObject* go : {egg->object(), placed->object()}) go->SetActive(true);
    Start(s);
    Frames(2);
    ASSERT_EQ(SpawnEnemy::count, 1);
    // Row enemies come from the EnemyNew template, which does not set enemyOld; the placed enemy
    // and the hatchling do, and that tells them apart.
    auto isRow = [](Enemy* e) { return !e->enemyOld; };
    for (Enemy* e : Spawned())
        if (isRow(e)) e->Des();
    // The count covers the rows only, so reaching 0 is not enough to end the wave.
    EXPECT_EQ(SpawnEnemy::count, 0);
    Frames(3);
    ASSERT_TRUE(waveObject) << "the rows are gone, not the egg and the enemy it placed";

    SceneObject* bullet = SceneObject::Create("Shot");
    bullet->SetTag("bull");
    bullet->AddComponent<BulletController>()->dmg = 1;
    // The contact is handed to the egg directly, so no bullet has to fly. The hatchling then shows
    // up among the wave's children.
    egg->OnContactEnter(bullet->AddComponent<engine::CircleCollider2D>());
    placed->TakeDame(100);
    Frames(3);
    ASSERT_TRUE(waveObject) << "the hatchling is the wave's too";
    std::vector<Enemy*> left = Spawned();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->object()->name(), "Hatchling");
    left[0]->TakeDame(100);
    Frames(3);
    EXPECT_FALSE(waveObject);
}

TEST_F(SpawnEnemyTest, MissingOrMalformedDataEndsTheWaveAtOnce) {
    // A number past a double used to stop the game inside the JSON reader.
    const std::pair<const char*, const char*> cases[] = {{"Gone", nullptr}, {"Garbled", "[{\"Hp\": "}, {"Huge", "[{\"Hp\": 1e400}]"}};
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // A null text writes nothing, which is the case of missing files; the other texts go into
        // both files. 1e400 is well-formed JSON but beyond the largest double, about 1.8e308.
        if (text) {
            Write(std::string(name) + ".json", text);
            Write(std::string("Paths/") + name + ".json", text);
        }
        SpawnEnemy* s = MakeWave(name);
        Start(s);
        EXPECT_EQ(SpawnEnemy::count, 0);
        Frames(2);
        EXPECT_FALSE(waveObject);
    }
}

TEST_F(SpawnEnemyTest, NowEndMoveSpawnsEveryRowTogether) {
    Write("N.json", EnemyRows({1, 2, 3}));
    Write("Paths/N.json", PathRows({0, 4, 9}));
    SpawnEnemy* s = MakeWave("N");
    s->nowEndMove = true;
    s->checkMove = true;
    Start(s);
    // One frame is enough despite delays of 0, 4 and 9 s, because nowEndMove brings them to 0.
    Frames(1);
    auto spawned = Spawned();
    ASSERT_EQ(spawned.size(), 3u);
    for (Enemy* e : spawned) {
        EXPECT_FLOAT_EQ(e->GetComponent<EnemyFly>()->delayTimeStart, 0);
        EXPECT_FLOAT_EQ(e->timeFlyEnd, 3); // the path time, handed over with checkMove
    }
}

TEST_F(SpawnEnemyTest, HealthBonusByModeWaveAndBracket) {
    SceneObject* gmObject = SceneObject::Create("GameManager");
    auto* gm = gmObject->AddComponent<GameManager>();
    auto* lm = SceneObject::Create("Level")->AddComponent<LevelManager>();
    auto* s = SceneObject::Create("Wave")->AddComponent<SpawnEnemy>();
    struct Case {
        int wave;
        int combatPower;
        // Puts the player in bracket 6 whatever the combat power: at wave 9 the same 30,000 gives
        // 18 with it and 3 without.
        bool fullSkill;
        int bonus;
    };
    // Combat power 138,000 (a new player's 30,000, all ten cards at level 4 and wingman 7 at level
    // 10) is bracket 3; the all-upgrades mode is bracket 6; a new player is bracket 1.
    const Case cases[] = {{1, 138000, false, 0},  {2, 138000, false, 0},  {3, 138000, false, 3}, {8, 138000, false, 6},
                          {9, 138000, false, 9},  {10, 138000, false, 14}, {19, 138000, false, 14},
                          {20, 138000, false, 19}, {9, 30000, true, 18},   {10, 30000, true, 26}, {9, 30000, false, 3}};
    // In the table the bonus is 1, 2 and 3 times the bracket at waves 3, 8 and 9. At wave 10 it is
    // 4 times the bracket plus 2: 14 for bracket 3, 26 for bracket 6.
    gm->endless = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        bool strong = c.combatPower > 30000;
        for (const char* card : CardCatalogue::KEYS) engine::Prefs::SetInt(card, strong ? 4 : 0);
        engine::Prefs::SetInt("MiniShip7", strong ? 1 : 0);
        engine::Prefs::SetInt("PowerMiniShip7", 10);
        // Asserted so that prefs that miss the intended power show up here and not as a wrong
        // bonus. In the weak cases wingman 7 keeps level 10 but, with MiniShip7 at 0, adds
        // nothing.
        ASSERT_EQ(CombatPowerManager().CalculateTotalCP(), c.combatPower);
        ItemManager::isPvpFullSkill = c.fullSkill;
        lm->coutWave = c.wave;
        // One spawner serves the whole table, so the bonus has to be set anew each time: one that
        // added up would not give 14 at wave 19 right after 14 at wave 10.
        s->CheckCustomizeHP();
        EXPECT_EQ(s->hpBonus, c.bonus);
        EXPECT_EQ(s->levelEndless, c.wave);
    }
    // A static flag; left on, it would reach into later tests.
    ItemManager::isPvpFullSkill = false;

    // Campaign: no bonus at all.
    gm->endless = false;
    auto* campaign = SceneObject::Create("Wave2")->AddComponent<SpawnEnemy>();
    campaign->CheckCustomizeHP();
    EXPECT_EQ(campaign->hpBonus, 0);
    EXPECT_EQ(campaign->forceHP, 0);

    // Tournament: the level record's enemy health, truncated, replaces every row's.
    gm->isTournament = true;
    lm->mTourLevelInfo = TourLevelInfo{"", 150.7f, 0};
    campaign->CheckCustomizeHP();
    EXPECT_EQ(campaign->forceHP, 150);
    // The third field, once above 0, takes the place of the second: 900.2 is cut to 900.
    lm->mTourLevelInfo = TourLevelInfo{"", 150.7f, 900.2f};
    campaign->CheckCustomizeHP();
    EXPECT_EQ(campaign->forceHP, 900);
}

TEST_F(SpawnEnemyTest, ChangeConfigHPAndSpeed) {
    SpawnEnemy& s = *SceneObject::Create("Wave")->AddComponent<SpawnEnemy>();
    // Level, league and bonus. Leagues count from 0, so league 2 gives what bracket 3 gives above:
    // 9 at level 9 and 14 at level 10.
    const std::tuple<int, int, int> cases[] = {{9, 2, 9}, {3, 0, 1}, {10, 2, 14}, {25, 1, 14}};
    for (auto [lvl, league, bonus] : cases) {
        s.ChangeConfigHPAndSpeed(lvl, league);
        EXPECT_EQ(s.hpBonus, bonus) << lvl << "," << league;
        EXPECT_EQ(s.levelEndless, lvl);
    }
}

TEST_F(SpawnEnemyTest, ShippedCampaignWavesSpawnEveryRow) {
    engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    engine::Resources::ClearCache();
    for (const char* name : {"Level1-1", "Level2-7", "Level3-8"}) {
        SCOPED_TRACE(name);
        const engine::Json* file = WaveData::LoadEnemyRows(name);
        ASSERT_TRUE(file && file->size() >= 3);
        // Taken from the file itself, so the test still holds when a wave gains or loses rows,
        // down to 3.
        int rows = static_cast<int>(file->size());
        SpawnEnemy* s = MakeWave(name);
        Start(s);
        EXPECT_EQ(s->ScheduledRows(), rows);
        EXPECT_EQ(SpawnEnemy::count, rows);
        Seconds(6);
        auto spawned = Spawned();
        EXPECT_EQ(spawned.size(), static_cast<size_t>(rows));
        // The count is static, so this wave has to bring it back to 0 before the next name
        // compares it with its own rows.
        for (Enemy* e : spawned) e->Des();
        Frames(2);
        EXPECT_FALSE(waveObject);
    }
}
