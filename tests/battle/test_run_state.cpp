// The run's state machine: the win after the last wave, the game over with its revive limit, the
// world boss's time limit, and each result handled once; plus the start of a run.
#include "test_run_fixture.h"

#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIPause.h"

#include "engine/Pool.h"

using namespace engine;

namespace {

// Puts the run into a state such as GameOver or WaitWin and lets GameManager react over the next
// frames, then checks that each result is handled once. Die and RevivesOffered wrap the cycle of
// death, revive screen and Relife that the revive tests repeat. Timed steps are bracketed by two
// waits, one ending just before the step and one just after. The last tests cover the start of a
// run: the play mode, the warmed pool, the reset fields and the placed level.
class RunStateTest : public RunTest {
protected:
    // Kills the run once and lets the manager handle it; true when the revive screen opened.
    bool Die() {
        // saveMeShown counts every opening since the scene began, so only a rise during this death
        // tells that the screen opened.
        int before = UIGameplay::saveMeShown;
        GameManager::state = GameManager::State::GameOver;
        Frames(1);
        return UIGameplay::saveMeShown > before;
    }
    // Deaths answered with the revive screen before the run ends.
    int RevivesOffered() {
        int revives = 0;
        // Relife puts the run back into play so that the next pass is a new death. The bound of 10
        // ends the loop even if revives never ran out. When Die returns false, that last death has
        // already ended the run, and callers can check the result right away.
        for (int i = 0; i < 10 && Die(); ++i) {
            ++revives;
            gm->Relife();
        }
        return revives;
    }
};

TEST_F(RunStateTest, ReviveLimitByVipAndBossBanner) {
    struct Case {
        const char* name;
        int vip, banner, levelScene;
        bool bossWorld;
        int revives;
        int dieByBoss;
    };
    // VIP 0 gets 2 revives, VIP 5 and 11 get 3, VIP 12 gets 4, and a negative VIP counts as 0. A
    // boss banner adds one and sets dieByBossCampaign: 2 becomes 3 at level 12. The trial level
    // and the world boss give none, even to VIP 12.
    const Case cases[] = {
        {"VIP 0", 0, 0, 5, false, 2, 0},
        {"VIP 0 after a boss banner", 0, 1, 12, false, 3, 1},
        {"VIP 5", 5, 0, 5, false, 3, 0},
        {"VIP 11", 11, 0, 5, false, 3, 0},
        {"VIP 12", 12, 0, 5, false, 4, 0},
        {"negative VIP", -3, 0, 5, false, 2, 0},
        {"trial level", 12, 0, 0, false, 0, 0},
        {"world boss", 12, 1, 5, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeScene([&](GameManager& g) { g.isBossWorld = c.bossWorld; g.isCampaign = !c.bossWorld; });
        ItemManager::vip = c.vip;
        GameManager::levelScene = c.levelScene;
        NameBossView::levelBossNow = c.banner;
        EXPECT_EQ(RevivesOffered(), c.revives);
        EXPECT_EQ(gm->dieByBossCampaign, c.dieByBoss);
        // The revive screen shows its boss form exactly when the death was put down to the boss.
        EXPECT_EQ(ui->isShowReviveBoss, c.dieByBoss != 0);
        // The last death ended the run: the loss dialog (none on the trial level).
        EXPECT_EQ(Shown(ui->dialogLose), c.levelScene != 0);
        // The clock stays stopped after the final death; Relife is what starts it again.
        EXPECT_TRUE(VlyTimer::Instance()->IsPaused());
    }
}

TEST_F(RunStateTest, GameOverIsHandledOnce) {
    MakeScene();
    GameManager::levelScene = 5;
    GameManager::difficultLevelCampaign = 1;
    AtWave(6);
    GameManager::countSave = 2; // no revive left
    GameManager::state = GameManager::State::GameOver;
    // The state stays GameOver for all 30 frames, so a handler without a guard would run 30 times.
    // A single pass gives countSave 3 and one payment of 90, the pay for wave 6 of level 5.
    Frames(30);
    EXPECT_EQ(GameManager::countSave, 3);
    EXPECT_EQ(Pref("Gold"), 90);
    EXPECT_FALSE(Shown(ui->btnPause));
    // The time since the game over keeps growing although the event itself was handled only once.
    EXPECT_GT(GameManager::timeGameOver, 0.4f);
}

// After the tournament's end dialog a death has nothing left to show; it is still handled once.
TEST_F(RunStateTest, TournamentGameOverAfterItsEndIsHandledOnce) {
    MakeScene([](GameManager& g) { g.endless = g.isTournament = true; g.isCampaign = false; });
    gm->showEndTournament = true;
    // Starting at the limit means this death cannot be revived; the single step to limit + 1 shows
    // that it was counted once.
    GameManager::countSave = gm->ReviveLimit();
    GameManager::state = GameManager::State::GameOver;
    Frames(10);
    EXPECT_EQ(GameManager::countSave, gm->ReviveLimit() + 1);
    EXPECT_TRUE(gm->checkDelay);
    EXPECT_FALSE(Shown(ui->dialogEndless));
}

TEST_F(RunStateTest, WaitWinFliesOffThenWinsOnce) {
    MakeScene();
    GameManager::levelScene = 7;
    // A stored level of 9 and 2 clears make this win a plain replay of level 7, worth 170 gold.
    SetPref("Level", 9);
    SetPref("PassCampaign7", 2);
    // 2 is the value from which the ship can fly off; the next test shows that 1 does not move on.
    GameManager::countMove = 2;
    GameManager::state = GameManager::State::WaitWin;
    // The fly-off begins between 2.75 and 2.85 seconds after WaitWin, and the win follows between
    // 4.15 and 4.25. The short steps pin both moments.
    Seconds(2.75);
    EXPECT_EQ(GameManager::countMove, 2);
    Seconds(0.1);
    EXPECT_EQ(GameManager::countMove, 3);
    Seconds(1.3);
    EXPECT_EQ(GameManager::state, GameManager::State::WaitWin);
    EXPECT_FALSE(Shown(ui->dialogWin));
    Seconds(0.1);
    EXPECT_EQ(GameManager::state, GameManager::State::Win);
    EXPECT_TRUE(Shown(ui->dialogWin));
    EXPECT_FALSE(Shown(ui->btnPause));
    // Two more seconds in the Win state would pay again if the result were handled on every frame;
    // the gold must still be 170.
    Seconds(2);
    EXPECT_EQ(Pref("Gold"), 170); // paid once
}

TEST_F(RunStateTest, FlyOffWaitsForTheShipUnderControl) {
    MakeScene();
    GameManager::countMove = 1;
    GameManager::state = GameManager::State::WaitWin;
    // Longer than the 2.85 seconds after which a ship under control has left, so an unchanged
    // countMove means it is still being waited for.
    Seconds(3);
    EXPECT_EQ(GameManager::countMove, 1);
}

TEST_F(RunStateTest, ReviveReturnsToPlay) {
    MakeScene([](GameManager& g) { g.endless = true; g.isCampaign = false; });
    Player* body = MakeBody();
    // The manager gets the ship by hand, as Relife works on the object held in player.
    gm->player = body->object();
    GameManager::levelScene = 5;
    gm->endlessLife = 0;
    // Builds by hand what a fatal hit leaves behind: no lives, a ship switched off and marked
    // dead. Relife has to undo all three.
    body->object()->SetActive(false);
    body->isDie = true;
    EXPECT_TRUE(Die());
    gm->Relife();
    EXPECT_EQ(GameManager::state, GameManager::State::Playing);
    EXPECT_TRUE(body->object()->activeSelf());
    EXPECT_FALSE(body->isDie);
    // A revive gives back one life, not the three of a new run.
    EXPECT_EQ(gm->endlessLife, 1);
    EXPECT_TRUE(GameManager::relifeInlevel);
    EXPECT_FALSE(VlyTimer::Instance()->IsPaused());
    EXPECT_FALSE(gm->checkDelay);
    EXPECT_TRUE(Shown(ui->uiObj));
}

TEST_F(RunStateTest, WorldBossEndsAtTenMinutes) {
    MakeScene([](GameManager& g) { g.isBossWorld = true; g.isCampaign = false; });
    auto* clock = SceneObject::Create("Time")->AddComponent<TimeController>();
    // The time limit is read from this clock, so the test can set the second directly instead of
    // playing for ten minutes.
    gm->timeController = clock;
    SceneObject* ship = SceneObject::Create("Ship");
    gm->player = ship;
    // One second below the limit nothing may happen; at 600 the run ends on the very next frame.
    clock->timebonus = 599;
    Frames(5);
    EXPECT_FALSE(gm->checkDelay);
    clock->timebonus = 600;
    Frames(1);
    EXPECT_TRUE(gm->checkDelay);
    EXPECT_FALSE(Shown(ui->btnPause));
    // The dialog follows about two seconds after the end, between 1.9 and 2.1, while the pause
    // button is gone at once.
    Seconds(1.9);
    EXPECT_FALSE(Shown(ui->dialogOutOfTime));
    Seconds(0.2);
    EXPECT_TRUE(Shown(ui->dialogOutOfTime));
    // The ship is moved far up, out of the play area, instead of being switched off.
    EXPECT_NEAR(ship->transform()->localPosition().y, 1500, 1e-3);
}

// The tournament's end closes an open pause popup first, then ends the run once.
TEST_F(RunStateTest, TournamentEndClosesThePauseThenEndsTheRun) {
    MakeScene([](GameManager& g) { g.endless = g.isTournament = true; g.isCampaign = false; });
    // Stops the wave sequence so that only the tournament events can change the run.
    gm->StopAllRoutines();
    Player* body = MakeBody();
    Frames(1);
    AtWave(9);
    auto* pause = SceneObject::Create("Pause")->AddComponent<UIPause>();
    pause->isShowed = true;
    ItemManager::isPause = true;
    // The start of a tournament goes through the same event and must not end the run; only
    // StartReward does.
    TournamentHandler::OnTournamentEvent.Invoke(EventFireState::StartTournament);
    EXPECT_FALSE(gm->endEvent);
    TournamentHandler::OnTournamentEvent.Invoke(EventFireState::StartReward);
    EXPECT_FALSE(ItemManager::isPause);
    EXPECT_TRUE(gm->endEvent);
    EXPECT_TRUE(gm->showEndTournament);
    EXPECT_FALSE(body->object()->activeSelf());
    EXPECT_EQ(Pref("HighWaveCurrentTournament"), 9);
    // A second end changes nothing; nor does one after the manager is switched off.
    SetPref("HighWaveCurrentTournament", 0);
    // With the stored wave cleared and the level moved on to 10, a further end that stored its
    // result would leave 10 instead of 0.
    AtWave(10);
    gm->object()->SetActive(false);
    TournamentHandler::OnTournamentEvent.Invoke(EventFireState::StartReward);
    EXPECT_EQ(Pref("HighWaveCurrentTournament"), 0);
}

TEST_F(RunStateTest, VersusResultsAreFinal) {
    MakeScene([](GameManager& g) { g.multiPlayer = true; });
    gm->ShowWinMulti();
    // The first result stands: a loss reported after the win does not replace it.
    gm->ShowLoseMulti();
    EXPECT_EQ(GameManager::state, GameManager::State::WinMulti);
    Frames(1);
    EXPECT_TRUE(gm->checkDelay);
    // The four-player win still takes over from a WinMulti that was already handled; after that
    // the four-player loss is refused in turn.
    gm->ShowWin4Multi();
    EXPECT_EQ(GameManager::state, GameManager::State::Win4Pvp);
    gm->ShowLose4Multi();
    EXPECT_EQ(GameManager::state, GameManager::State::Win4Pvp);
}

TEST_F(RunStateTest, PlayModeFromTheSceneFlags) {
    struct Case {
        void (*set)(GameManager&);
        GamePlayMode mode;
    };
    // Rows with two flags fix the order in which they are tested: tournament before endless,
    // versus before boss campaign, boss campaign before event, world boss before endless. With no
    // flag set the mode is Campaign.
    const Case cases[] = {
        {[](GameManager& g) { g.endless = g.isTournament = true; }, GamePlayMode::Tournament},
        {[](GameManager& g) { g.multiPlayer = g.bossCampaign = true; }, GamePlayMode::PVP},
        {[](GameManager& g) { g.bossCampaign = g.isEvent = true; }, GamePlayMode::BossCampaign},
        {[](GameManager& g) { g.endless = g.isBossWorld = true; }, GamePlayMode::BossWorld},
        {[](GameManager& g) { g.endless = true; }, GamePlayMode::Endless},
        {[](GameManager&) {}, GamePlayMode::Campaign},
    };
    for (const Case& c : cases) {
        // The mode is read without running a frame, so it depends on the flags alone and not on
        // the start of a run.
        auto* probe = SceneObject::Create("probe")->AddComponent<GameManager>();
        c.set(*probe);
        EXPECT_EQ(probe->GetGameMode(), c.mode);
    }
}

// The start warms one copy of each pooled template; an event scene never warms "BonusQuest", a
// world-boss scene warms nothing, and a template the pool does not know is skipped.
TEST_F(RunStateTest, StartWarmsThePool) {
    // 0 is a plain campaign scene, 1 an event scene and 2 a world-boss scene.
    for (int scene = 0; scene < 3; ++scene) {
        SCOPED_TRACE(scene);
        Restart();
        // The pool and its templates must exist before MakeScene, since the warming happens during
        // the manager's start.
        Pool* pool = SceneObject::Create("Pools")->AddComponent<Pool>();
        std::vector<SceneObject*> prefabs;
        for (const std::string& name : GameManager::PooledTemplates()) {
            if (name == "fireball") continue; // not registered
            SceneObject* prefab = SceneObject::Create(name);
            prefab->SetActive(false);
            // Registered with no copies, so a free copy counted later can only have been made by
            // the start.
            pool->Add(prefab, 0, name);
        }
        MakeScene([scene](GameManager& g) {
            g.isEvent = scene == 1;
            g.isBossWorld = scene == 2;
        });
        for (const std::string& name : GameManager::PooledTemplates()) {
            int expected = name == "fireball" || scene == 2 || (scene == 1 && name == "BonusQuest") ? 0 : 1;
            EXPECT_EQ(pool->FreeCount(name), expected) << name;
        }
        // The warmed copies must all be back in the pool; one left out would be an active object
        // in the scene.
        EXPECT_EQ(pool->SpawnedCount(), 0);
    }
}

TEST_F(RunStateTest, StartResetsTheRunAndPlacesTheLevel) {
    // Leftovers of an earlier run, which the start has to clear.
    GameManager::goldMake = 77;
    GameManager::countSave = 3;
    ItemManager::sizeYCamera = 8;
    GameManager::levelScene = 57;
    SetPref("MiniShip2", 1);
    SetPref("MiniShip7", 1);
    SetPref("MiniShip8", 1);
    MakeScene();
    EXPECT_EQ(GameManager::goldMake, 0);
    EXPECT_EQ(GameManager::countSave, 0);
    // Three mini ships are stored as owned but only two are counted, so owning one does not by
    // itself make it count.
    EXPECT_EQ(ItemManager::countAvaiableMini, 2);
    EXPECT_EQ(GameManager::state, GameManager::State::Playing);
    SceneObject* levelObject = SceneObject::Find("Level57");
    ASSERT_NE(levelObject, nullptr);
    // The height depends on the camera: with sizeYCamera at 8 the level is placed at 1.6.
    EXPECT_NEAR(levelObject->transform()->position().y, 1.6f, 1e-5);

    // A missing level template leaves a scene without waves, and nothing breaks.
    Restart();
    // No template exists for level 58 in the test data, so the lookup at the start finds nothing
    // and the run must still reach Playing.
    GameManager::levelScene = 58;
    MakeScene();
    EXPECT_EQ(SceneObject::Find("Level58"), nullptr);
    EXPECT_EQ(GameManager::state, GameManager::State::Playing);
}

} // namespace
