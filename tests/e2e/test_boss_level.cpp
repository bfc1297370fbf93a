// Campaign level 4 played to its end by the scripted finger, headless, with nothing but the finger:
// the boss is announced, fights through its phases, breaks apart and pays its boss gold.
#include "BuildPaths.h"
#include "app/LevelRun.h"

#include "battle/EndGameGoldManager.h"
#include "battle/GameManager.h"
#include "battle/LevelManager.h"
#include "bosses/framework/QXBossController.h"
#include "economy/AchivermentManager.h"
#include "bosses/parts/NameBossView.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include <gtest/gtest.h>

namespace {

using State = GameManager::State;

// The scene name alone is not enough: the test uses the LevelManager pointer right after this
// holds, so both managers must exist too.
bool InLevel() {
    return engine::SceneLoader::Instance().ActiveScene().name() == "Level" && GameManager::Instance() && LevelManager::Existing();
}

} // namespace

TEST(BossLevel, TheFingerWinsLevelFourAgainstItsBoss) {
    e2e::LevelRun run(NR_SOURCE_DIR "/resources");
    // A player who has cleared the first three levels.
    engine::Prefs::SetInt("Level", 4);
    // Runs after Level is stored, so the data is loaded for a player at level 4.
    AchivermentManager::LoadData();
    run.Start(4, 0);
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    LevelManager* lm = LevelManager::Existing();
    ASSERT_EQ(lm->waveLength, 10);
    int goldBefore = GoldInapp::gold;

    // Stopping on a loss as well saves playing out the 500 seconds; the next check then tells the
    // two endings apart.
    ASSERT_TRUE(run.RunUntil([lm] { return lm->coutWave == 10 || GameManager::state == State::GameOver; }, 500))
        << "the waves before the boss were never cleared";
    ASSERT_NE(GameManager::state, State::GameOver) << "lost in wave " << lm->coutWave;
    EXPECT_EQ(NameBossView::levelBossNow, 1) << "level 4 fights the first boss";
    EXPECT_EQ(NameBossView::typeBossNow, 1);
    NameBossView* banner = NameBossView::Existing();
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->banner->activeSelf()) << "the boss banner shows";
    EXPECT_EQ(banner->nameBoss->text, Localized("boss_name_1") + " - I") << "by the name the boss tab gives it";

    // Phases count from 0, so 1 means the first is over.
    ASSERT_TRUE(run.RunUntil([] { return QXBossController::instance.Get() && QXBossController::instance->currentPhase == 1; }, 240))
        << "the boss never lost its first phase";
    // Copied while the boss is alive, because the list belongs to the controller, which is gone
    // once the boss dies.
    std::vector<engine::Ref<engine::SceneObject>> pieces = QXBossController::instance->deadExpPieces;
    // With no pieces, the count below would match as 0 == 0 and prove nothing.
    ASSERT_FALSE(pieces.empty());
    ASSERT_TRUE(run.RunUntil([] { return !QXBossController::instance; }, 240)) << "the boss never died";
    int flung = 0;
    // A piece counts if it still exists, is active and hangs under no parent, so it has left the
    // boss's own tree.
    for (const auto& p : pieces)
        if (p && p->activeSelf() && !p->transform()->parent()) ++flung;
    EXPECT_EQ(flung, static_cast<int>(pieces.size())) << "the boss broke apart into its pieces";

    ASSERT_TRUE(run.RunUntil([] { return GameManager::state == State::Win || GameManager::state == State::GameOver; }, 30));
    ASSERT_EQ(GameManager::state, State::Win);
    // The key joins level 4 and difficulty 0.
    EXPECT_EQ(engine::Prefs::GetInt("WinBoss40", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LevelBoss", 0), 4);
    EXPECT_EQ(engine::Prefs::GetInt("LevelBossSee", 0), 4);
    // The expected sum comes from the game's own reward formula, so this checks that the reward
    // was booked, not how large it should be.
    EXPECT_EQ(GameManager::goldBossMake, EndGameGoldManager().CampainGoldBossReward(4, 0, 1, ItemManager::vip));
    EXPECT_GT(GoldInapp::gold, goldBefore);
}
