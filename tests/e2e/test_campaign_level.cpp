// Campaign level 1 played from the scene switcher to its end, headless, with nothing but the
// finger: a sweeping finger clears it, a finger that leaves the ship parked under the waves loses
// it after the revives the run allows.
#include "BuildPaths.h"
#include "app/LevelRun.h"
#include "tools/campaignsim/CampaignPlay.h"

#include "battle/EndGameGoldManager.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "battle/Player.h"
#include "economy/DailyTaskManager.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Prefs.h"
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

using State = GameManager::State;

bool Shown(const engine::Ref<engine::SceneObject>& dialog) { return UIGameplay::IsShown(dialog); }

UIGameplay& Hub() {
    UIGameplay* ui = UIGameplay::instance();
    EXPECT_NE(ui, nullptr);
    return *ui;
}

bool InLevel() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() &&
           LevelManager::Existing();
}

TEST(CampaignLevel, SweepingFingerClearsLevelOneAndStoresTheFirstClear) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    run.Start(1, 0);
    ASSERT_TRUE(run.RunUntil(InLevel, 10)) << "the scene switcher never reached the play scene";
    int goldBefore = GoldInapp::gold;
    run.fingerDown = true;
    int waves = LevelManager::Existing()->waveLength;
    ASSERT_EQ(waves, 7);

    ASSERT_TRUE(run.RunUntil([] { return GameManager::state == State::Win || GameManager::state == State::GameOver; },
                             400));
    ASSERT_EQ(GameManager::state, State::Win) << "the ship was shot down in wave " << LevelManager::Existing()->coutWave;
    EXPECT_EQ(LevelManager::Existing()->coutWave, waves);
    EXPECT_TRUE(Shown(Hub().dialogWin));
    EXPECT_FALSE(Shown(Hub().dialogLose));

    // A first clear of level 1 at difficulty 0: marked passed, full gold, the next level unlocked.
    int gold = EndGameGoldManager().TotalCampainGoldReward(1, 0, 1, 0);
    EXPECT_EQ(GameManager::goldMake, gold);
    EXPECT_EQ(GameManager::goldBossMake, 0);
    EXPECT_EQ(GoldInapp::gold, goldBefore + gold);
    EXPECT_EQ(engine::Prefs::GetInt("PassCampaign1", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("Level", 0), 2);
    EXPECT_EQ(engine::Prefs::GetInt("LevelStuck", 0), 2);
    EXPECT_EQ(engine::Prefs::GetInt("TotalTurn", -1), 0);
    EXPECT_FALSE(engine::Prefs::HasKey("WinBoss10"));
    EXPECT_EQ(DailyTaskManager::Total(DailyTaskManager::CAMPAIGN), std::min(gold, DailyTaskManager::CAP));
    EXPECT_TRUE(ItemManager::isPassCampaign);
    EXPECT_EQ(GAMESTATE::lastLoseLevel, 0);

    // The result is handled once: more frames pay nothing more.
    run.RunUntil([] { return false; }, 2);
    EXPECT_EQ(GoldInapp::gold, goldBefore + gold);
}

TEST(CampaignLevel, ShipFlownIntoTheFireLosesAfterTwoRevives) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    run.Start(1, 0);
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    int goldBefore = GoldInapp::gold;
    UIGameplay::saveMeShown = 0;
    // Wave 1 does not shoot: clear it, then fly into the fire of wave 2.
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing()->coutWave == 2; }, 100));
    run.finger.seekFire = true;

    // With VIP 0 the run offers two revives; the player takes both.
    for (int death = 1; death <= 2; ++death) {
        ASSERT_TRUE(run.RunUntil([&] { return UIGameplay::saveMeShown == death; }, 200)) << "death " << death;
        EXPECT_EQ(GameManager::state, State::GameOver);
        EXPECT_EQ(GameManager::countSave, death);
        EXPECT_TRUE(Shown(Hub().dialogSaveMe));
        run.RunUntil([] { return false; }, 1);
        EXPECT_EQ(GameManager::countSave, death) << "the game over was handled again while the revive screen waited";
        Hub().HideSaveMe();
        GameManager::Instance()->Relife();
        EXPECT_EQ(GameManager::state, State::Playing);
        // Back in play, the finger steers into the fire again.
        run.fingerDown = true;
    }

    // The third death ends the run: no revive screen, the loss with the gold of the waves passed.
    ASSERT_TRUE(run.RunUntil([] { return Shown(UIGameplay::instance()->dialogLose); }, 200))
        << "state " << static_cast<int>(GameManager::state) << " wave " << LevelManager::Existing()->coutWave
        << " revive offers " << UIGameplay::saveMeShown << " deaths " << GameManager::countSave;
    EXPECT_EQ(UIGameplay::saveMeShown, 2);
    EXPECT_EQ(GameManager::countSave, 3);
    int wave = LevelManager::Existing()->coutWave;
    int gold = EndGameGoldManager().LevelToGoldReward(1, 0, 100) * std::max(0, wave - 1);
    EXPECT_EQ(GameManager::goldMake, gold);
    EXPECT_EQ(GoldInapp::gold, goldBefore + gold);
    EXPECT_EQ(engine::Prefs::GetInt("TotalTurn", 0), 1);
    EXPECT_EQ(GAMESTATE::lastLoseLevel, 1);
    EXPECT_EQ(engine::Prefs::GetInt("PassCampaign1", 0), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Level", 1), 1);

    run.RunUntil([] { return false; }, 2);
    EXPECT_EQ(GameManager::countSave, 3);
    EXPECT_EQ(GoldInapp::gold, goldBefore + gold);
}

// The level map starts one level after another in the same run: the run's counters of the last level
// must not leak into the next. The ship gains only the power its pickups bring, so the later levels
// take the sweeping finger several minutes of game time. The ship is kept from dying: whether the
// finger dodges well enough in the later levels turns on every small change to their waves, and is
// not what this test is about.
constexpr double LONGEST_LEVEL_SECONDS = 800;

TEST(CampaignLevel, LevelsTwoAndThreeFollowLevelOneInTheSameRun) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    for (int level = 1; level <= 3; ++level) {
        run.fingerDown = false;
        run.Start(level, 0);
        ASSERT_TRUE(run.RunUntil([] { return !InLevel(); }, 10)) << "level " << level;
        ASSERT_TRUE(run.RunUntil(InLevel, 10)) << "level " << level;
        EXPECT_EQ(GameManager::levelScene, level);
        EXPECT_EQ(LevelManager::Existing()->coutWave, 0) << "level " << level;
        ASSERT_TRUE(run.RunUntil([] { return Player::Instance() != nullptr; }, 10)) << "level " << level;
        Player::Instance()->canDie = false;
        run.fingerDown = true;
        ASSERT_TRUE(run.RunUntil(
            [] { return GameManager::state == State::Win || GameManager::state == State::GameOver; },
            LONGEST_LEVEL_SECONDS));
        ASSERT_EQ(GameManager::state, State::Win)
            << "level " << level << ": the level ended without a win in wave " << LevelManager::Existing()->coutWave;
        EXPECT_EQ(engine::Prefs::GetInt("PassCampaign" + std::to_string(level), 0), 1);
        EXPECT_EQ(engine::Prefs::GetInt("Level", 0), level + 1);
        run.RunUntil([] { return false; }, 2);
    }
}

// The balance table is read in review, so a level must end alike however often and after whatever
// else it is played: same seed, same data, same row, in a fresh process or after another level.
TEST(CampaignLevel, ALevelPlayedAgainEndsWithTheSameRow) {
    campaignsim::Result first = campaignsim::Play(NR_SOURCE_DIR "/resources", 2, 0, campaignsim::Seed(2, 0));
    ASSERT_EQ(first.result, "won");
    campaignsim::Play(NR_SOURCE_DIR "/resources", 3, 0, campaignsim::Seed(3, 0));
    campaignsim::Result again = campaignsim::Play(NR_SOURCE_DIR "/resources", 2, 0, campaignsim::Seed(2, 0));
    EXPECT_EQ(campaignsim::Row(again), campaignsim::Row(first));
}

} // namespace
