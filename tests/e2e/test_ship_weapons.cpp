// The special ships and boosters in a real level, started with a loadout as the level-start
// popup gives one: ship 5's laser clears the waves alone, ship 10 with a wingman wins the level,
// and an armed bomb shows its button in the slow motion and goes off when it is tapped.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/BulletController.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/ItemInGamePlay.h"
#include "battle/LevelManager.h"
#include "battle/MiniShipController.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "state/ItemManager.h"

#include "engine/Camera.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

namespace {

using State = GameManager::State;

bool InLevel() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() &&
           LevelManager::Existing();
}
bool Over() { return GameManager::state == State::Win || GameManager::state == State::GameOver; }

int AliveEnemies() {
    int n = 0;
    for (Enemy* e : engine::FindComponents<Enemy>())
        n += e->object()->activeInHierarchy() && e->health() > 0 && e->transform()->position().y < 5.5f;
    return n;
}

int LiveShipBullets() {
    int n = 0;
    for (BulletController* b : engine::FindComponents<BulletController>()) n += b->object()->activeInHierarchy();
    return n;
}

} // namespace

TEST(ShipWeapons, ShipFivesLaserAloneClearsTheFirstWaveAndTheLevelIsWon) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    run.Start(1, 0, {5, 0});
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    EXPECT_TRUE(run.RunUntil([] { return PlayerController::typeBull == 4; }, 2));
    // The first wave falls to the beam: no ship bullet is out until the side shots of level 2.
    bool bulletsOut = false;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            if (PlayerController::levelBull < 2 && LiveShipBullets() > 0) bulletsOut = true;
            return LevelManager::Existing()->coutWave >= 2 || Over();
        },
        120));
    EXPECT_FALSE(bulletsOut);
    EXPECT_EQ(GameManager::state, State::Playing);
    ASSERT_TRUE(run.RunUntil(Over, 400));
    EXPECT_EQ(GameManager::state, State::Win) << "shot down in wave " << LevelManager::Existing()->coutWave;
}

TEST(ShipWeapons, ShipTenWithAWingmanWinsTheLevel) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    run.Start(1, 0, {10, 3});
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return PlayerController::typeBull == 9; }, 2));
    Player* ship = Player::Instance();
    ASSERT_TRUE(ship && ship->WingmanFlying(2)) << "wingman 3 flies from the start";
    EXPECT_EQ(GameManager::Instance()->miniLeft, 3);
    ASSERT_TRUE(run.RunUntil(Over, 400));
    EXPECT_EQ(GameManager::state, State::Win) << "shot down in wave " << LevelManager::Existing()->coutWave;
    EXPECT_TRUE(ship->WingmanFlying(2)) << "a wingman of the loadout flies the whole level";
}

TEST(ShipWeapons, AnArmedBombShowsItsButtonWhenTheFingerLiftsAndATapSetsItOff) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    run.Start(1, 0);
    ItemManager::activeBoom = true;
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return AliveEnemies() >= 4; }, 60)) << "the first wave";
    ItemInGamePlay* boosters = ItemInGamePlay::InScene();
    ASSERT_NE(boosters, nullptr);
    engine::SceneObject* button = boosters->objBoom.Get();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->activeInHierarchy()) << "no button while the finger is down";
    // The finger lifts: slow motion and the bomb's button over the ship.
    run.fingerDown = false;
    run.Step();
    run.Step();
    ASSERT_TRUE(button->activeInHierarchy());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    int before = AliveEnemies();
    engine::Vec3 at = engine::Camera::main()->WorldToScreenPoint(button->transform()->position());
    for (bool down : {true, false}) {
        engine::Input::BeginFrame();
        engine::Input::SetPointer({at.x, at.y}, down);
        engine::World::Instance().Step();
    }
    EXPECT_FALSE(ItemManager::activeBoom) << "the tap used the bomb";
    EXPECT_TRUE(ItemManager::isInvi);
    EXPECT_FALSE(button->activeSelf());
    run.RunUntil([] { return false; }, 1.2);
    EXPECT_EQ(AliveEnemies(), 0) << "of " << before << " enemies on the screen";
}
