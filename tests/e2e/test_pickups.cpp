// Pickups in a real level: a player who catches what falls flies a stronger ship than one who lets
// it fall, in the same seeded run.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/PlayerController.h"

#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool InLevel() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() &&
           LevelManager::Existing();
}

// The highest power level the ship reaches in campaign level 2.
int HighestPower(bool collect) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources", 2);
    run.finger.collect = collect;
    run.Start(2, 0);
    EXPECT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    int highest = 0;
    run.RunUntil(
        [&] {
            if (PlayerController* ship = PlayerController::Instance()) highest = std::max(highest, ship->levelBulletSave);
            return GameManager::state == GameManager::State::Win || GameManager::state == GameManager::State::GameOver;
        },
        600);
    EXPECT_EQ(GameManager::state, GameManager::State::Win) << (collect ? "collecting" : "not collecting");
    return highest;
}

} // namespace

TEST(Pickups, ACollectingFingerFliesAStrongerShipThroughTheSameLevel) {
    int without = HighestPower(false);
    int with = HighestPower(true);
    EXPECT_GT(with, without);
    EXPECT_GE(with, 3);
}
