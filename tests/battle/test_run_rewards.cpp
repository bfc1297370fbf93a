// What a run's end pays and stores: campaign wins and losses, the trial level, event coins,
// endless and tournament results, and the boss crystal drop.
#include "test_run_fixture.h"

#include "core/WaitScene.h"
#include "economy/DailyTaskManager.h"
#include "helpers/ScratchDir.h"

using namespace engine;

namespace {

// Ends runs by calling ShowWin, ShowLose, ShowEndLess and the crystal drop directly, then checks
// the pay, the stored progress and the dialogs. Each test builds its scene first and sets level,
// difficulty, wave and subscriptions afterwards, because the start of a run resets part of the
// static state, such as goldMake. Results are read from three places: static fields for what is
// shown, Prefs for what is stored, and the hub's dialogs for what is open. Table tests call
// Restart for each row so that gold and counters begin at zero.
class RunRewardTest : public RunTest {};

// One campaign win: the state before it, then the expected pay and progress. A win advances the
// stored level only when the level played is the stored one and has not been cleared yet.
struct WinCase {
    const char* name;
    int level, difficulty;
    int storedLevel;   // "Level": the next level to play
    int passCampaign;  // stored "PassCampaign" + level, or -1 for none
    bool x2Gold, goldSubscription;
    // goldMake is the full amount credited. goldBossMake is reported beside it and not paid on
    // top: the first row ends with 5400 gold, not 6400.
    int goldMake, goldBossMake;
    // The clears stored for the level and the next level to play, both read after the win.
    int passAfter, storedLevelAfter;
    bool firstClear;
};

TEST_F(RunRewardTest, CampaignWinPaysAndStoresProgress) {
    // A replay raises the clears only when the difficulty played equals the clears already stored.
    // Level 7 with 2 clears stays at 2 and pays 170 on difficulty 0, but goes to 3 and pays 2500
    // on difficulty 2. Level 68 is the last, so its first clear leaves the stored level at 68, and
    // a replay pays a tenth: 670 against 6700.
    const WinCase cases[] = {
        {"first clear of 12 with double gold", 12, 0, 12, -1, true, false, 5400, 1000, 1, 13, true},
        {"replay of 7 below the next difficulty", 7, 0, 9, 2, false, false, 170, 0, 2, 9, false},
        {"replay of 7 at the next difficulty", 7, 2, 9, 2, false, false, 2500, 0, 3, 9, false},
        {"first clear of the last level", 68, 0, 68, -1, false, false, 6700, 1500, 1, 68, true},
        {"replay of the last level once cleared", 68, 0, 68, 1, false, false, 670, 150, 1, 68, false},
        {"first clear with the gold subscription", 5, 0, 5, -1, false, true, 1800, 0, 1, 6, true},
    };
    for (const WinCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeScene();
        GameManager::levelScene = c.level;
        GameManager::difficultLevelCampaign = c.difficulty;
        SetPref("Level", c.storedLevel);
        // Comes after Level is stored, so that whatever it loads belongs to this row.
        AchivermentManager::LoadData();
        if (c.passCampaign >= 0) SetPref("PassCampaign" + std::to_string(c.level), c.passCampaign);
        SetPref("x2Gold", c.x2Gold);
        SetPref("Golden_Subscription", c.goldSubscription);
        // Both items are switched on so that the check after the win can show they were used up.
        ItemManager::activeBoom = ItemManager::life = true;

        gm->ShowWin();

        EXPECT_EQ(GameManager::goldMake, c.goldMake);
        EXPECT_EQ(GameManager::goldBossMake, c.goldBossMake);
        EXPECT_EQ(Pref("Gold"), c.goldMake);
        EXPECT_EQ(Pref("PassCampaign" + std::to_string(c.level)), c.passAfter);
        EXPECT_EQ(Pref("Level"), c.storedLevelAfter);
        EXPECT_EQ(ItemManager::isPassCampaign, c.firstClear);
        // The daily task counts the gold of one win up to 1000: 5400 counts as 1000, while 170
        // counts in full.
        EXPECT_EQ(DailyTaskManager::Total(DailyTaskManager::CAMPAIGN), std::min(c.goldMake, 1000));
        EXPECT_FALSE(ItemManager::activeBoom || ItemManager::life);
        EXPECT_TRUE(Shown(ui->dialogWin));
        EXPECT_FALSE(Shown(ui->uiObj));
    }
}

// Quitting (or being killed) on the tutorial's win dialog replayed the tutorial at the next start,
// and its win paid the reward again.
TEST_F(RunRewardTest, TheTutorialsPassIsSavedInTheCommitOfItsReward) {
    // A real directory is needed here, because the test reads the saved file back through a second
    // store.
    const std::filesystem::path dir = ScratchDir("tutorial-win");
    ASSERT_TRUE(Prefs::Open(dir.string()));
    // SetUp turned the tutorial off for the other tests; it has to be on again before the scene
    // starts.
    GameContext::Instance()->isTutorial = true;
    MakeScene();
    GameManager::levelScene = 1;
    gm->ShowWin();
    ASSERT_EQ(GameManager::goldMake, 1000);
    ASSERT_TRUE(Shown(ui->dialogWin));
    // The frame ends, and the game is killed on the dialog: the next start reads the file.
    Prefs::Commit();
    // A separate store sees only what was committed, not the values still held in memory, just as
    // a new start of the game would.
    PrefsStore next;
    ASSERT_TRUE(next.Open(dir.string()));
    EXPECT_EQ(next.GetInt("Gold"), 1000);
    EXPECT_EQ(next.GetInt("firstTutorialPass"), 1) << "the next start would play the tutorial again";
    // The tutorial leaves level 1 as the next to play, whereas a first campaign clear moves on by
    // one, as from 12 to 13.
    EXPECT_EQ(next.GetInt("Level"), 1);
}

TEST_F(RunRewardTest, FirstBossWinIsMarkedOncePerDifficulty) {
    MakeScene();
    GameManager::levelScene = 12;
    SetPref("Level", 12);
    AchivermentManager::LoadData();
    gm->ShowWin();
    // The key joins level and difficulty: level 12 on difficulty 0 gives WinBoss120, so each
    // difficulty has its own mark.
    EXPECT_EQ(Pref("WinBoss120"), 1);
    EXPECT_TRUE(gm->firstWinLevelBoss);
    // A win marks the boss as both beaten and seen; a loss at the boss marks it only as seen.
    EXPECT_EQ(Pref("LevelBoss"), 12);
    EXPECT_EQ(Pref("LevelBossSee"), 12);
    EXPECT_EQ(ItemManager::lvBoss, 12);
}

// One campaign loss; wave is the wave reached when the run ended, and goldMake is both the amount
// shown and the amount credited.
struct LoseCase {
    const char* name;
    int level, difficulty, wave;
    bool x2Gold, goldSubscription;
    int goldMake;
};

TEST_F(RunRewardTest, CampaignLossPaysWhatItShows) {
    // The first row is the base of 90. Double gold makes it 180, the subscription adds a fifth (90
    // to 108), and a loss at wave 0 pays nothing.
    const LoseCase cases[] = {
        {"wave 6 of level 5", 5, 1, 6, false, false, 90},
        {"with double gold", 5, 1, 6, true, false, 180},
        {"with the gold subscription", 5, 1, 6, false, true, 108},
        {"before the first wave", 5, 1, 0, false, false, 0},
    };
    for (const LoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeScene();
        GameManager::levelScene = c.level;
        GameManager::difficultLevelCampaign = c.difficulty;
        AtWave(c.wave);
        SetPref("x2Gold", c.x2Gold);
        SetPref("Golden_Subscription", c.goldSubscription);
        // Points LevelStuck at the level being lost; the loss then brings TotalTurn from nothing
        // to 1.
        SetPref("LevelStuck", c.level);

        gm->ShowLose();

        EXPECT_EQ(GameManager::goldMake, c.goldMake);
        EXPECT_EQ(Pref("Gold"), c.goldMake);
        EXPECT_EQ(Pref("TotalTurn"), 1);
        EXPECT_EQ(GAMESTATE::lastLoseLevel, c.level);
        EXPECT_TRUE(Shown(ui->dialogLose));
        EXPECT_TRUE(gm->checkGameOver);
    }
}

TEST_F(RunRewardTest, LossAtTheBossWaveMarksTheBossSeen) {
    MakeScene();
    GameManager::levelScene = 8;
    // Wave 10 of level 8 is where the boss waits. Reaching it is enough for LevelBossSee, while
    // LevelBoss stays 0 because nothing was beaten.
    AtWave(10);
    gm->ShowLose();
    EXPECT_EQ(Pref("LevelBossSee"), 8);
    EXPECT_EQ(Pref("LevelBoss"), 0);
}

// The trial level is no boss level, shows no result and always leaves for the upgrade screen,
// whatever the difficulty and its stored clears.
TEST_F(RunRewardTest, TrialLevelEndsWithoutResult) {
    for (bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        Restart();
        MakeScene();
        GameManager::levelScene = 0;
        GameManager::difficultLevelCampaign = 1; // equals the default clears count of 1
        SetPref("Level", 0);
        // The stored skin 2 and the skin 5 in memory differ on purpose, so the moment the stored
        // one is taken back can be seen.
        SetPref("SkinActive3", 2);
        ItemManager::indexSkinSpaceship3 = 5;
        ItemManager::startShip = 4;
        AtWave(5);

        if (win) gm->ShowWin();
        else gm->ShowLose();

        EXPECT_FALSE(Shown(ui->dialogWin));
        EXPECT_FALSE(Shown(ui->dialogLose));
        // Level 0 and difficulty 1 would form this key if the trial counted as a boss level.
        EXPECT_FALSE(Prefs::HasKey("WinBoss01"));
        EXPECT_FALSE(gm->firstWinLevelBoss);
        EXPECT_FALSE(Prefs::HasKey("PassCampaign0"));
        EXPECT_EQ(GameManager::goldBossMake, 0);
        EXPECT_EQ(ItemManager::startShip, 0);
        // The skin comes back between 1.4 and 1.6 seconds after the end, while startShip is reset
        // at once.
        Seconds(1.4);
        EXPECT_EQ(ItemManager::indexSkinSpaceship3, 5);
        Seconds(0.2);
        EXPECT_EQ(ItemManager::indexSkinSpaceship3, 2);
        EXPECT_EQ(WaitScene::Instance()->nameSceneNext, "Upgrade");
    }
}

TEST_F(RunRewardTest, EventLevelsPayCoinsPerWave) {
    struct Case {
        int level;
        bool win;
        int wave;
        int coins;
    };
    // Wins pay by level even at wave 0: 10 for level 1, and 50 for both 20 and 25, so the pay
    // stops growing by level 20. Losses pay less: 9 coins at wave 4 of level 9, and 2 at wave 3 of
    // level 0.
    const Case cases[] = {{20, true, 0, 50}, {1, true, 0, 10}, {9, false, 4, 9}, {25, true, 0, 50}, {0, false, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Restart();
        MakeScene([](GameManager& g) { g.isEvent = true; });
        GameManager::levelScene = c.level;
        AtWave(c.wave);
        if (c.win) gm->ShowWin();
        else gm->ShowLose();
        EXPECT_EQ(GameManager::goldMake, c.coins);
        EXPECT_EQ(Pref("Gold"), 0); // event coins are not gold
    }
}

TEST_F(RunRewardTest, EventWinStoresProgress) {
    MakeScene([](GameManager& g) { g.isEvent = true; });
    GameManager::levelScene = 20;
    gm->ShowWin();
    EXPECT_EQ(Pref("PassAll" + GAMESTATE::nameEvent), 1);
    GameManager::levelScene = 3;
    // Closes the first win's dialog so that the second win starts with none open.
    ui->dialogWin.Get()->SetActive(false);
    gm->ShowWin();
    // Winning level 3 stores 4, the next event level; winning level 20 instead marked the whole
    // event as passed.
    EXPECT_EQ(Pref("Level" + GAMESTATE::nameEvent), 4);
}

TEST_F(RunRewardTest, EndlessResultPaysOnlyDoubleGold) {
    struct Case {
        bool x2Gold, goldSubscription;
        int gold;
    };
    // The subscription leaves the 150 of wave 11 unchanged, unlike in the campaign; only double
    // gold raises it, to 300.
    for (const Case& c : {Case{false, false, 150}, Case{false, true, 150}, Case{true, false, 300}}) {
        Restart();
        MakeScene([](GameManager& g) { g.endless = true; g.isCampaign = false; });
        AtWave(11);
        SetPref("x2Gold", c.x2Gold);
        SetPref("Golden_Subscription", c.goldSubscription);
        SetPref("SaveGameNew", 1);
        gm->ShowEndLess();
        EXPECT_EQ(GameManager::goldMake, c.gold);
        EXPECT_EQ(Pref("Gold"), c.gold);
        EXPECT_EQ(Pref("SaveGameNew"), 0);
        // The wave being played is not finished, so a run that ends at wave 11 records 10.
        EXPECT_EQ(Pref("highestEndlessWave"), 10);
        EXPECT_EQ(AchivermentManager::timesPlayEndless, 1);
        EXPECT_TRUE(Shown(ui->dialogEndless));
    }
}

TEST_F(RunRewardTest, TournamentResultSendsTimeAndKeepsTheBestWave) {
    EXPECT_EQ(GameManager::TournamentTimeText(65), "01:05");
    EXPECT_EQ(GameManager::TournamentTimeText(600), "10:00");
    EXPECT_EQ(GameManager::TournamentTimeText(9), "00:09");
    EXPECT_EQ(GameManager::TournamentTimeText(0), "00:00");

    MakeScene([](GameManager& g) { g.endless = g.isTournament = true; g.isCampaign = false; });
    // A better earlier result: 12 must be stored as the current wave without lowering the best of
    // 30. Here the wave is stored as reached, without taking one off.
    SetPref("HighWaveTournament", 30);
    AtWave(12);
    gm->ShowEndLess();
    EXPECT_EQ(Pref("HighWaveTournament"), 30);
    EXPECT_EQ(Pref("HighWaveCurrentTournament"), 12);
    EXPECT_EQ(Pref("Gold"), 0);
    EXPECT_TRUE(Shown(ui->dialogEndless));
}

// percent is the roll and counter the crystals already counted under the drop key; scene sets the
// flags that choose the chance and the cap.
struct DropCase {
    const char* name;
    void (*scene)(GameManager&);
    int level, difficulty, percent, counter;
    bool drops;
};

// Empty because MakeScene already marks the scene as a campaign. The three functions below keep
// that mark and add their own flags.
void Campaign(GameManager&) {}
void BossMode(GameManager& g) { g.bossCampaign = true; }
void Endless(GameManager& g) { g.endless = true; }
void Versus(GameManager& g) { g.endless = g.multiPlayer = true; }

TEST_F(RunRewardTest, BossCrystalDropFollowsChanceAndCap) {
    // A roll drops when it is below the chance: at 20 percent 19 drops and 20 does not. The cap is
    // checked as well, so at level 12 a roll of 0 still fails with 2 counted. Level 13 ignores the
    // count, and level 200 allows a seventh crystal but not an eighth. The endless boss drops even
    // on a roll of 99 until its own cap of 2.
    const DropCase cases[] = {
        {"campaign D0 within 20 %", Campaign, 12, 0, 19, 0, true},
        {"campaign D0 outside 20 %", Campaign, 12, 0, 20, 0, false},
        {"campaign D2 within 40 %", Campaign, 12, 2, 39, 1, true},
        {"campaign at its cap", Campaign, 12, 2, 0, 2, false},
        {"mini boss off a boss level: no cap", Campaign, 13, 0, 0, 100, true},
        {"level past the cap table uses the last cap", Campaign, 200, 0, 0, 6, true},
        {"... and stops there", Campaign, 200, 0, 0, 7, false},
        {"boss mode B1 without subscription", BossMode, 12, 0, 25, 0, false},
        {"endless boss: no roll at difficulty 0", Endless, 0, 0, 99, 0, true},
        {"endless boss at its cap", Endless, 0, 0, 0, 2, false},
        {"versus boss before wave 5", Versus, 0, 0, 0, 0, true},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        MakeScene(c.scene);
        GameManager::levelScene = c.level;
        GameManager::difficultLevelCampaign = c.difficulty;
        GameManager::difficultLevelBoss = 1;
        LevelManager::idBossEndless = 8;
        NameBossView::typeBossNow = 1;
        AtWave(3);
        SetPref("Level", 10);
        // The roll is written into the field by hand, which makes a random result repeatable.
        gm->percentDrop = c.percent;
        // The manager names the counter itself, so the key is asked for only after the flags,
        // level, difficulties and boss are in place.
        SetPref(gm->CrystalDropKey(), c.counter);
        EXPECT_EQ(gm->CheckDropCrystal(), c.drops);
    }
}

TEST_F(RunRewardTest, DroppedCrystalIsCreditedAndCounted) {
    MakeScene();
    GameManager::levelScene = 12;
    GameManager::difficultLevelCampaign = 1;
    gm->percentDrop = 0;
    gm->DropCrystal();
    EXPECT_EQ(Pref("TotalCrystal"), 1);
    EXPECT_EQ(Pref("CrystalDrop212"), 1);
    // The boss mode with the crystal subscription rolls 1.5 times the chance.
    GameManager::difficultLevelBoss = 1;
    gm->bossCampaign = true;
    SetPref("Crystal_Subcription", 1);
    // The table shows this same roll of 25 failing in boss mode without the subscription; the
    // raised chance lets it pass.
    gm->percentDrop = 25;
    EXPECT_TRUE(gm->CheckDropCrystal());
    // No drop on the trial level.
    GameManager::levelScene = 0;
    // A roll of 0 would pass any chance above zero, so the total staying at 1 is due to the trial
    // level alone.
    gm->percentDrop = 0;
    gm->DropCrystal();
    EXPECT_EQ(Pref("TotalCrystal"), 1);
}

} // namespace
