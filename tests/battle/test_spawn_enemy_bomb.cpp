#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/SpawnEnemyBomb.h"
#include "helpers/EngineTest.h"

#include "engine/SceneObject.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "state/ItemManager.h"

using engine::SceneObject;

class SpawnEnemyBombTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::InitState(7);
        static engine::Template bomb{"EnemyBomb", engine::Json::parse(R"({"name": "EnemyBomb"})")};
        engine::Pool::Get().Add("EnemyBomb", &bomb);
    }
    void TearDown() override {
        ItemManager::isSpecialSkin = false;
        EngineTest::TearDown();
    }
    static int Bombs() { return engine::Pool::Get().SpawnedCount("EnemyBomb"); }
};

TEST_F(SpawnEnemyBombTest, DropsBombsAlongItsHeightOnlyInASkinMission) {
    SceneObject* quiet = SceneObject::Create("Bombs");
    quiet->AddComponent<SpawnEnemyBomb>();
    Seconds(20);
    EXPECT_EQ(Bombs(), 0);
    engine::Destroy(quiet);

    ItemManager::isSpecialSkin = true;
    SceneObject* go = SceneObject::Create("Bombs");
    go->transform()->SetPosition({0, 6, 0});
    auto* spawner = go->AddComponent<SpawnEnemyBomb>();
    Seconds(40);
    int dropped = Bombs();
    // One bomb after each pause of at most 7 s.
    EXPECT_GE(dropped, 40 / 7);
    EXPECT_LE(std::abs(spawner->posSpawn.x), SpawnEnemyBomb::HALF_WIDTH);
    EXPECT_FLOAT_EQ(spawner->posSpawn.y, 6);

    spawner->StopAction();
    Seconds(20);
    EXPECT_EQ(Bombs(), dropped);
    spawner->StartAction();
    Seconds(20);
    EXPECT_GT(Bombs(), dropped);
}

// A bomb shot down in a skin mission is no enemy of the wave in play: the wave keeps its count.
class SpawnEnemyBombCountTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::InitState(7);
        static engine::Template bomb{"EnemyBomb", engine::Json::parse(R"({"name": "EnemyBomb", "components": [{"type": "Enemy", "typeEnemy": 11, "hp": 5}]})")};
        engine::Pool::Get().Add("EnemyBomb", &bomb);
        GameManager::state = GameManager::State::Playing;
    }
    void TearDown() override {
        ItemManager::isSpecialSkin = false;
        SpawnEnemy::count = 0;
        EngineTest::TearDown();
    }
};

TEST_F(SpawnEnemyBombCountTest, ABombShotDownLeavesTheWavesCountAlone) {
    ItemManager::isSpecialSkin = true;
    SceneObject::Create("Bombs")->AddComponent<SpawnEnemyBomb>();
    SpawnEnemy::count = 3; // the wave in play
    std::vector<Enemy*> bombs;
    for (int s = 0; s < 30 && bombs.empty(); ++s) {
        Seconds(1);
        bombs = engine::FindComponents<Enemy>();
    }
    ASSERT_FALSE(bombs.empty());
    bombs[0]->TakeDame(100);
    EXPECT_TRUE(bombs[0]->Removed());
    EXPECT_EQ(SpawnEnemy::count, 3);

    // The same enemy template, flown as a wave's row, counts again when it is taken down.
    Enemy* row = engine::Pool::Get().Spawn("EnemyBomb", {0, 0, 0}, 0)->GetComponent<Enemy>();
    row->TakeDame(100);
    EXPECT_EQ(SpawnEnemy::count, 2);
}

// The test data ship no "EnemyBomb": a skin mission then drops nothing and draws nothing for it.
class SpawnEnemyBombWithoutTemplateTest : public EngineTest {
protected:
    void TearDown() override {
        ItemManager::isSpecialSkin = false;
        EngineTest::TearDown();
    }
};

TEST_F(SpawnEnemyBombWithoutTemplateTest, SkipsTheDropsWhileTheBombTemplateIsMissing) {
    engine::Random::InitState(7);
    ItemManager::isSpecialSkin = true;
    auto* spawner = SceneObject::Create("Bombs")->AddComponent<SpawnEnemyBomb>();
    Seconds(20);
    EXPECT_EQ(spawner->randomTime, 0) << "the drop routine never ran";
    EXPECT_EQ(engine::Pool::Get().SpawnedCount("EnemyBomb"), 0);
    // The run's random draws are untouched: the next one is still the seed's first.
    float next = engine::Random::Range(0.0f, 1.0f);
    engine::Random::InitState(7);
    EXPECT_EQ(next, engine::Random::Range(0.0f, 1.0f));
}
