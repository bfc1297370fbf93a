// Rock waves: the spawner's rows, delays, health bonus and end; a rock's health, fall, burst chance,
// hits and what its different ends leave behind.
#include "ShipTest.h"

#include "battle/BonusController.h"
#include "battle/GameLayers.h"
#include "battle/LevelManager.h"
#include "battle/SpawnRock.h"
#include "battle/Stone.h"
#include "battle/VlyBullet.h"
#include "battle/VlyShotCtrl.h"
#include "screens/ingame/Score.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GameContext.h"

#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

// Exists only to reach the level's protected instance pointer from a derived class, so a test can
// put its own level there; no LevelSlot object is made.
struct LevelSlot : LevelManager {
    static void Set(LevelManager* lm) { _instance = lm; }
};

// Builds the surroundings a rock reads: mode, difficulty, bracket and boosters at neutral values,
// a GameManager for its flags and a level for its wave number. Tests then change single values
// before they spawn a rock, since its health and burst chance are worked out on the way in.
class RockTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        GameManager::difficultLevelCampaign = 0;
        GameManager::levelScene = 2;
        ItemManager::isSpecialMode = false;
        ItemManager::PlayMode = GamePlayMode::Campaign;
        ItemManager::activeTourCP = CPRange::Range_1;
        ItemManager::powerUp = ItemManager::superPower = false;
        ItemManager::countAvaiableMini = 0;
        ItemManager::isQuestAvaiable = false;
        SceneObject* go = SceneObject::Create("GameManager");
        gm = go->AddComponent<GameManager>();
        gm->SetEnabled(false); // only its mode flags are read here
        SceneObject* holder = World::Instance().CreateObject("Level", nullptr, false);
        level = holder->AddComponent<LevelManager>();
        LevelSlot::Set(level);
        GameManager::state = GameManager::State::Playing;
    }
    void TearDown() override {
        // The pointer is cleared first, so nothing can reach this test's level through it once the
        // base class tears down.
        LevelSlot::Set(nullptr);
        ShipTest::TearDown();
    }

    // Spawns a rock from the pool and sets it up. By default it has no speed of its own, so it
    // stays near where it was put; the result is null if the pool gives nothing.
    Stone* Rock(Vec3 at, int size = 1, float hp = 10, float speed = 0, int percentDrop = 0) {
        SceneObject* go = Pool::Get().Spawn("Rock", at, 0);
        Stone* s = go ? go->GetComponent<Stone>() : nullptr;
        if (s) s->SetInfo(size, hp, speed, true, percentDrop, 50);
        return s;
    }
    // Gives a collider to hand straight to OnContactEnter. It is parked far below so that the
    // physics step doesn't cause a contact of its own.
    static Collider* Tagged(const char* tag) {
        SceneObject* go = SceneObject::Create(tag);
        go->SetTag(tag);
        go->transform()->SetPosition({0, -30, 0});
        return go->AddComponent<CircleCollider2D>();
    }
    BulletController* Bullet(float dmg) {
        BulletController* b = Take("BullPlayer", {0, -20, 0}, 0);
        // Shape 0 is chosen because the tests pass coll[0] as the collider that touches the rock.
        b->setBull(0, 0, dmg, 0, nullptr, 0);
        return b;
    }
    static int Spawned(const char* name) { return Pool::Get().SpawnedCount(name); }

    GameManager* gm = nullptr;
    LevelManager* level = nullptr;
};

TEST_F(RockTest, ASpawnerDropsItsRowsAlongItsLineAfterTheirDelaysAndEndsSevenSecondsLater) {
    Resources::SetDataDir(NR_SOURCE_DIR "/resources");
    SceneObject* go = SceneObject::Create("Level2-5");
    // The object is kept inactive until its name and position are set, so the spawner can't start
    // with them empty.
    go->SetActive(false);
    auto* spawner = go->AddComponent<SpawnRock>();
    spawner->nameData = "Level2-5";
    spawner->posSpawn = {0, 7.4f, 0};
    go->SetActive(true);
    Frames(1);
    ASSERT_EQ(spawner->rockData.size(), 10u);
    EXPECT_FALSE(go->activeSelf()) << "waits for its turn";
    // This reference turns false once the object is destroyed, while the plain pointer would be
    // left dangling; the end of the wave is checked through it.
    Ref<SceneObject> wave(go);
    go->SetActive(true);
    spawner->StartSpawn();
    EXPECT_EQ(spawner->count, 10);
    const float firstDelay = spawner->rockData.front().delayTime, lastDelay = spawner->rockData.back().delayTime;
    // The first row is checked 0.05 s before and 0.05 s after its delay, so a rock that comes
    // early or late fails.
    Seconds(firstDelay - 0.05);
    EXPECT_EQ(Spawned("Rock"), 0);
    Seconds(0.1);
    ASSERT_EQ(Spawned("Rock"), 1);
    Stone* first = spawner->stone.Get();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->transform()->position().x, spawner->rockData[0].x, 1e-4);
    // The limit lies one unit under the spawn height of 7.4, room for the little the rock has
    // fallen since.
    EXPECT_GT(first->transform()->position().y, 6.4f);
    // The wave ends 7 s of play after its last row.
    Seconds(lastDelay - firstDelay);
    EXPECT_TRUE(spawner->startCheckEnd);
    GameManager::state = GameManager::State::GameOver; // a game over holds the end timer
    Seconds(3);
    GameManager::state = GameManager::State::Playing;
    // The 3 s of game over don't count. With the 0.05 s already past the last row this makes 6.95
    // s of play, just short of 7; the next wait goes over.
    Seconds(6.9);
    EXPECT_TRUE(wave);
    Seconds(0.2);
    EXPECT_FALSE(wave);
}

TEST_F(RockTest, AGameOverHoldsTheRocksStillToCome) {
    SceneObject* go = SceneObject::Create("Rocks");
    auto* spawner = go->AddComponent<SpawnRock>();
    spawner->posSpawn = {0, 7, 0};
    StoneObject row;
    row.type = 1;
    row.hp = 5;
    row.delayTime = 1;
    Frames(1); // the spawner puts its wave away until its turn
    // The spawner has switched its object off in the first frame, so it must be on again before
    // the routine is started.
    go->SetActive(true);
    GameManager::state = GameManager::State::GameOver;
    spawner->StartRoutine(spawner->SPawn(row));
    Seconds(3);
    EXPECT_EQ(Spawned("Rock"), 0);
    GameManager::state = GameManager::State::Playing;
    // The row's whole delay of 1 s is still to run, because none of the 3 s of game over counted
    // towards it.
    Seconds(1.05);
    EXPECT_EQ(Spawned("Rock"), 1);
}

TEST_F(RockTest, EndlessAndVersusRocksTakeAHealthBonusByWaveAndBracket) {
    SceneObject* go = SceneObject::Create("Rocks");
    auto* spawner = go->AddComponent<SpawnRock>();
    gm->endless = true;
    ItemManager::isPvpFullSkill = true; // bracket 6
    const std::pair<int, int> cases[] = {{1, 0}, {2, 6}, {9, 24}, {10, 32}, {25, 40}};
    for (auto [wave, bonus] : cases) {
        // One spawner goes through all the waves, so the bonus must be replaced at each call and
        // not added up. It climbs unevenly: 24 at wave 9, 32 at wave 10.
        level->coutWave = wave;
        spawner->CheckCustomizeHP();
        EXPECT_EQ(spawner->hpBonus, bonus) << wave;
    }
    spawner->ChangeConfigHPAndSpeed(12, 1);
    EXPECT_EQ(spawner->hpBonus, 1 * 4 + 1 * 4 + 4);
    // The second call gives 9 and not 12 + 9, so this path replaces the bonus too.
    spawner->ChangeConfigHPAndSpeed(6, 2);
    EXPECT_EQ(spawner->hpBonus, 9);
}

TEST_F(RockTest, DifficultyRaisesHealthPerWaveAndTheFall) {
    GameManager::difficultLevelCampaign = 2;
    level->coutWave = 5;
    Stone* s = Rock({0, 3, 0}, 1, 10, 1);
    // On difficulty 2 the rock gains 20 health by wave 5, which takes it from 10 to 30.
    EXPECT_FLOAT_EQ(s->hp, 30);
    float y = s->transform()->position().y;
    Seconds(1);
    // The rock's own speed of 1 and 4 more from the difficulty make 5 units in the second.
    EXPECT_NEAR(y - s->transform()->position().y, 1 + 4, 0.1f);
    // Below local height -8 it is gone, without a burst.
    s->maxFireSpecial = 100;
    // It starts just above the line; at 5 units a second it crosses -8 well within the 0.2 s.
    s->transform()->SetPosition({0, -7.99f, 0});
    int before = VlyBullet::MovingCount();
    Seconds(0.2);
    EXPECT_FALSE(s->object()->activeSelf());
    EXPECT_EQ(VlyBullet::MovingCount(), before);
}

TEST_F(RockTest, BurstChanceByModeWaveAndBracket) {
    struct Case {
        const char* name;
        GamePlayMode mode;
        int difficulty, wave;
        CPRange bracket;
        float chance;
    };
    // Campaign adds 5 for each step of difficulty. Endless takes a tenth of the wave, 2.5 at wave
    // 25, and stops at 20 where wave 250 would give 25. The event stays at 0 even on difficulty 2.
    const Case cases[] = {
        {"campaign", GamePlayMode::Campaign, 0, 5, CPRange::Range_1, 0},
        {"campaign medium", GamePlayMode::Campaign, 1, 5, CPRange::Range_1, 5},
        {"campaign hard", GamePlayMode::Campaign, 2, 5, CPRange::Range_1, 10},
        {"endless", GamePlayMode::Endless, 0, 25, CPRange::Range_1, 2.5f},
        {"endless capped", GamePlayMode::Endless, 0, 250, CPRange::Range_1, 20},
        {"versus", GamePlayMode::PVP, 0, 30, CPRange::Range_6, 30},
        {"tournament", GamePlayMode::Tournament, 0, 10, CPRange::Range_2, 2.5f},
        // The tournament table has five brackets: the sixth takes the fifth's entry.
        {"tournament bracket 6", GamePlayMode::Tournament, 0, 10, CPRange::Range_6, 4},
        {"event", GamePlayMode::Event, 2, 10, CPRange::Range_1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemManager::PlayMode = c.mode;
        GameManager::difficultLevelCampaign = c.difficulty;
        ItemManager::activeTourCP = c.bracket;
        level->coutWave = c.wave;
        // The chance is fixed when the rock is spawned, so mode, difficulty, bracket and wave all
        // have to be set before this.
        Stone* s = Rock({0, 3, 0});
        EXPECT_NEAR(s->maxFireSpecial, c.chance, 1e-4);
        s->Destroy();
    }
    ItemManager::isSpecialMode = true;
    SceneObject* go = Pool::Get().Spawn("StoneSpecial", {0, 3, 0}, 0);
    // In special mode the chance is there straight after the spawn, without a call to SetInfo.
    EXPECT_FLOAT_EQ(go->GetComponent<Stone>()->maxFireSpecial, 30);
}

TEST_F(RockTest, ADropArmedOnADrawAtMostItsChance) {
    // A size-1 row of percentDrop 0 reads as a chance of 3: the draws 0 .. 3 keep the drop.
    int armed = 0;
    for (int i = 0; i < 400; ++i) {
        Stone* s = Rock({0, 3, 0}, 1, 10, 0, 3);
        EXPECT_EQ(s->percentBonus, 3);
        armed += s->dropBonus ? 1 : 0;
        s->Destroy();
    }
    // Four draws in a hundred make about 16 of 400 rocks; the wide limits allow for chance but
    // still catch a drop that is armed far too often or hardly at all.
    EXPECT_GT(armed, 4);
    EXPECT_LT(armed, 36);
}

TEST_F(RockTest, AClearingBlastRemovesARockWithoutScoreOrPickupButItMayStillBurst) {
    gm->endless = true;
    Score* score = SceneObject::Create("Hub")->AddComponent<Score>();
    UIGameplay* ui = score->object()->AddComponent<UIGameplay>();
    ui->scoreController = score;
    Stone* s = Rock({0, 2, 0});
    // The drop is armed by hand, so a missing pickup is due to the blast and not to an unlucky
    // draw.
    s->dropBonus = true;
    // 101 is above any percentage, so the burst doesn't depend on the draw.
    s->maxFireSpecial = 101;
    int before = VlyBullet::MovingCount();
    s->OnContactEnter(Tagged("destroyall"));
    EXPECT_FALSE(s->object()->activeSelf());
    EXPECT_EQ(score->score, 0);
    EXPECT_EQ(Spawned("Bonus"), 0);
    EXPECT_EQ(Spawned("ExStone"), 0);
    EXPECT_EQ(VlyBullet::MovingCount() - before, 8); // the ring of its burst

    // Under the burst line it just goes.
    Stone* low = Rock({0, -5, 0});
    // The burst is just as certain as for the first rock, so only the lower height can be what
    // prevents it.
    low->maxFireSpecial = 101;
    before = VlyBullet::MovingCount();
    low->OnContactEnter(Tagged("destroyall"));
    EXPECT_EQ(VlyBullet::MovingCount(), before);
}

TEST_F(RockTest, ShotDownARockScoresExplodesAndLeavesItsPickup) {
    gm->endless = true;
    ItemManager::PlayMode = GamePlayMode::Endless;
    Score* score = SceneObject::Create("Hub")->AddComponent<Score>();
    UIGameplay* ui = score->object()->AddComponent<UIGameplay>();
    ui->scoreController = score;
    Stone* s = Rock({0, 2, 0}, 2, 10);
    s->dropBonus = true;
    s->percentBonus = 60;
    BulletController* weak = Bullet(4);
    // The contact is reported by calling the handler directly, so no physics step is needed: 10 -
    // 4 leaves 6 and the rock survives.
    s->OnContactEnter(weak->coll[0].Get());
    EXPECT_FLOAT_EQ(s->hp, 6);
    EXPECT_FALSE(weak->object()->activeSelf()) << "the bullet ends on the rock";
    EXPECT_TRUE(s->object()->activeSelf());
    // The second bullet's 10 is more than the 6 left, so the rock goes and the score, explosion
    // and pickup all come from this hit.
    s->OnContactEnter(Bullet(10)->coll[0].Get());
    EXPECT_FALSE(s->object()->activeSelf());
    EXPECT_EQ(score->score, 50);
    EXPECT_EQ(Spawned("ExStone"), 1);
    // A chance of 50 or more makes the pickup a power or super one.
    ASSERT_EQ(Spawned("Bonus"), 1);
    BonusController* bonus = FindComponent<BonusController>();
    ASSERT_TRUE(bonus);
    EXPECT_TRUE(bonus->super);
}

TEST_F(RockTest, ALaserKillLeavesNoSuperPickupAndDirectDamageReportsWhatIsLeft) {
    Stone* s = Rock({0, 2, 0}, 3, 20);
    // The return value is the health left, 20 - 5 = 15, so the laser's 30 below is enough to
    // finish the rock.
    EXPECT_FLOAT_EQ(s->TakeDame(5), 15);
    s->dropBonus = true;
    // 80 would make the pickup a power or super one after a bullet kill, so the result below comes
    // from the laser.
    s->percentBonus = 80;
    s->TakeDamageByLaser(30);
    EXPECT_FALSE(s->object()->activeSelf());
    // The loop also passes when there is no pickup at all; it only rules out a super one.
    for (BonusController* b : FindComponents<BonusController>()) EXPECT_FALSE(b->super);
    s->TakeDamageByLaser(30); // gone: nothing more
    // Still one explosion: the second laser call found the rock inactive and did nothing.
    EXPECT_EQ(Spawned("ExStone"), 1);

    Stone* t = Rock({0, 2, 0}, 1, 4);
    // 9 damage on 4 health reports 0 and not -5, so callers never see a negative rest.
    EXPECT_FLOAT_EQ(t->TakeDame(9), 0);
    EXPECT_FALSE(t->object()->activeSelf());
}

TEST_F(RockTest, APendingPowerBoosterComesOutOfTheFirstRockShot) {
    ItemManager::powerUp = true;
    // The drop isn't armed by hand here; the pending booster is what should bring the pickup.
    Stone* s = Rock({0, 2, 0}, 1, 1);
    s->OnContactEnter(Bullet(5)->coll[0].Get());
    // The flag is used up by this rock, so the ones after it don't each give another booster.
    EXPECT_FALSE(ItemManager::powerUp);
    BonusController* bonus = FindComponent<BonusController>();
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->type, BonusController::BULLET_ITEM_INDEX);
}

} // namespace
