// The endless mode played headless from its entry (as --endless starts it) with nothing but the
// finger: milestone 1 to its stage win, the next milestone's sequence until the lives are gone and
// the endless results, and a run left with the back button resumed at the wave it was left on.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/EndGameGoldManager.h"
#include "battle/EndlessLevelGenerator.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/Prefs.h"
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

namespace {

using State = GameManager::State;

bool InEndless() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "EndLess" && GameManager::Instance() &&
           LevelManager::Existing();
}

bool Shown(const engine::Ref<engine::SceneObject>& dialog) { return UIGameplay::IsShown(dialog); }

int Pref(const char* key) { return engine::Prefs::GetInt(key, -1); }

// Enters the endless mode the way its entry does and waits for a new play scene.
void Enter(e2e::LevelRun& run) {
    engine::Ref<GameManager> before(GameManager::Instance());
    ASSERT_TRUE(app::StartEndlessRun());
    ASSERT_TRUE(run.RunUntil([&] { return !before && InEndless(); }, 10)) << "the endless scene was not reached";
}

EndlessLevelGenerator& Generator() { return *EndlessLevelGenerator::Instance(); }

TEST(EndlessRun, MilestoneOneIsWonThenTheNextMilestoneIsPlayedUntilTheLivesAreGone) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    Enter(run);
    EXPECT_EQ(EndlessLevelGenerator::GetSaveMileStone(), 1);
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return GameManager::state == State::Win || GameManager::state == State::GameOver; }, 900));
    ASSERT_EQ(GameManager::state, State::Win) << "shot down in wave " << LevelManager::Existing()->coutWave;
    int firstLength = Generator().WaveCount();
    EXPECT_EQ(LevelManager::Existing()->coutWave, firstLength);
    // The stage win: the next milestone stored, its best wave and place cleared, its reward paid.
    EXPECT_EQ(EndlessLevelGenerator::GetSaveMileStone(), 2);
    EXPECT_EQ(Pref("highestEndlessWave"), 0);
    EXPECT_EQ(Pref("EndlessWaveIndex"), 0);
    EXPECT_EQ(Pref("SaveGameNew"), 0);
    EXPECT_EQ(AchivermentManager::maxStagePassEndless, 2);
    EXPECT_TRUE(Shown(UIGameplay::instance()->dialogWin));
    EXPECT_GT(GameManager::goldMake, 0);

    // The win screen leads on: the second milestone's own sequence, longer than the first.
    Enter(run);
    run.RunUntil([] { return LevelManager::Existing()->coutWave >= 1; }, 10);
    EXPECT_GT(Generator().WaveCount(), firstLength);
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing()->coutWave >= 2; }, 200));
    run.finger.seekFire = true;

    // Three lives, then the two revives the run allows, then the endless results.
    UIGameplay::saveMeShown = 0;
    for (int death = 1; death <= 2; ++death) {
        ASSERT_TRUE(run.RunUntil([&] { return UIGameplay::saveMeShown == death; }, 400)) << "death " << death;
        EXPECT_EQ(GameManager::state, State::GameOver);
        EXPECT_EQ(GameManager::Instance()->endlessLife, 0);
        // Written at the hit, before the game over counted this death.
        EXPECT_EQ(Pref("SaveLife"), 0);
        EXPECT_EQ(Pref("CountSaveMe"), death - 1);
        UIGameplay::instance()->HideSaveMe();
        GameManager::Instance()->Relife();
        EXPECT_EQ(GameManager::Instance()->endlessLife, 1);
        run.fingerDown = true;
    }
    ASSERT_TRUE(run.RunUntil([] { return Shown(UIGameplay::instance()->dialogEndless); }, 400));
    int wave = LevelManager::Existing()->coutWave;
    EXPECT_EQ(GameManager::countSave, 3);
    EXPECT_EQ(Pref("SaveGameNew"), 0);
    EXPECT_EQ(Pref("highestEndlessWave"), wave - 1);
    EXPECT_EQ(EndlessLevelGenerator::GetSaveMileStone(), 2);
    std::vector<EndGameGoldManager::PassedBoss> bosses;
    for (const EndlessWave& w : Generator().PassedBosses()) bosses.push_back({w.level});
    EXPECT_EQ(GameManager::goldMake, EndGameGoldManager().TotalEndlessGoldReward(wave, bosses));
    EXPECT_EQ(AchivermentManager::timesPlayEndless, 1);
}

TEST(EndlessRun, ARunLeftWithTheBackButtonResumesAtItsWave) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    Enter(run);
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing()->coutWave == 4; }, 300));
    ASSERT_EQ(GameManager::state, State::Playing);
    // The back button saves a run in play before it leaves for the home screen.
    GameManager::Instance()->SaveEndless();
    EXPECT_EQ(Pref("SaveGameNew"), 1);
    EXPECT_EQ(Pref("EndlessWaveIndex"), 3);
    int lives = GameManager::Instance()->endlessLife;
    EXPECT_EQ(Pref("SaveLife"), lives);
    WaitScene::Instance()->LoadScene("Home");
    ASSERT_TRUE(run.RunUntil([] { return engine::SceneLoader::Instance().ActiveScene().name() == "Home"; }, 10));

    Enter(run);
    EXPECT_EQ(GameManager::Instance()->endlessLife, lives);
    ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing()->coutWave >= 1; }, 10));
    LevelManager* lm = LevelManager::Existing();
    EXPECT_EQ(lm->waveIndex, 3);
    EXPECT_EQ(lm->coutWave, 4);
    EXPECT_EQ(Pref("SaveGameNew"), 0);
    // The waves before the saved one are never made; the rest of the batch is.
    ASSERT_GE(lm->levelWaveObjs.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(lm->levelWaveObjs[static_cast<size_t>(i)]) << i;
    EXPECT_TRUE(lm->assignedWaveObj);
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return LevelManager::Existing()->coutWave == 5; }, 200));
}

} // namespace
