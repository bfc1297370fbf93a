// The boss mode on the level map's boss tab, in the real scene: which boss it opens on, the slide
// between bosses, the difficulty gates, the crystal counters and drop chances, the one-time chests,
// and a boss-mode run won by the scripted finger that pays its star, its gold and opens its chest.
#include "screens/FrontRun.h"

#include "battle/EndGameGoldManager.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/modes/BossModeRules.h"
#include "bosses/modes/DialogBossCampaign.h"
#include "bosses/modes/OnlyBossTypeManager.h"
#include "bosses/modes/UIRewardBoss.h"
#include "core/DialogConfirm.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::Prefs;
namespace R = BossModeRules;

// Each row pairs a chest number with what it shows and pays. The label is checked apart from the
// amount because its form varies from chest to chest: 5000 reads "5000", 6000 reads "x6000", and
// chest 20 reads a bare "2". Numbers without a chest (-1, 29 and 35) must give kind None, amount 0
// and an empty label.
TEST(BossModeRules, EveryChestShowsItsKindAmountAndLabel) {
    struct Case {
        int chest;
        R::ChestKind kind;
        int amount;
        const char* label;
    };
    const Case cases[] = {
        {0, R::ChestKind::Gold, 1000, "1000"},      {1, R::ChestKind::Normal, 1, "x1"},    {2, R::ChestKind::Crystal, 1, "x1"},
        {3, R::ChestKind::Epic, 1, "x1"},           {10, R::ChestKind::Crystal, 2, "x2"},  {16, R::ChestKind::Gold, 5000, "5000"},
        {1000, R::ChestKind::Crystal, 3, "x3"},     {17, R::ChestKind::Normal, 2, "x2"},   {18, R::ChestKind::Epic, 1, "x1"},
        {19, R::ChestKind::Gold, 6000, "x6000"},    {20, R::ChestKind::Normal, 2, "2"},    {21, R::ChestKind::Crystal, 3, "x3"},
        {22, R::ChestKind::Epic, 1, "x1"},          {28, R::ChestKind::Epic, 1, "x1"},     {34, R::ChestKind::Epic, 1, "x1"},
        {29, R::ChestKind::None, 0, ""},            {35, R::ChestKind::None, 0, ""},       {-1, R::ChestKind::None, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chest);
        R::ChestReward r = R::RewardOfChest(c.chest);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.amount, c.amount);
        EXPECT_EQ(r.label, c.label);
    }
}

// Three numberings meet here: the position on the tab, the chest number the claim flag is stored
// under, and the reward entry. Position p stands for level 4 x (p + 1), so position 17 is level 72
// and position 29 is level 120.
TEST(BossModeRules, PositionsNameTheirChestAndPayTheSameEntry) {
    struct Case {
        int position, chest, reward;
    };
    // Level 72 is chest 1000 and entry 29; levels 76 to 120 are one lower; the rest are the position.
    for (Case c : {Case{0, 0, 0}, Case{16, 16, 16}, Case{17, 1000, 29}, Case{18, 17, 17}, Case{29, 28, 28}, Case{30, 30, 30},
                   Case{34, 34, 34}}) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(R::ChestIndexOfPosition(c.position), c.chest);
        EXPECT_EQ(R::RewardIndexOfPosition(c.position), c.reward);
        // This runs the mapping backwards, from entry to chest. Entry 29 must lead to chest 1000,
        // while entry 17 leads to chest 17, although that belongs to position 18.
        EXPECT_EQ(R::ChestIndexOfReward(c.reward), c.chest) << "the flag is stored under the chest shown";
    }
}

// Without the subscription the chances are 20, 30 and 40 for difficulties 1 to 3. With it they are
// half as high again: 30, 45 and 60.
TEST(BossModeRules, DropChancesAndTheirSubscriptionRaise) {
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(R::DropChance(d, false), 10 + 10 * d);
        EXPECT_EQ(R::DropChance(d, true), 15 + 15 * d);
    }
    // The key is the difficulty followed directly by the level, with no separator, so
    // "CrystalDrop28" means difficulty 2 at level 8, not level 28.
    EXPECT_EQ(R::CrystalKey(1, 72), "CrystalDrop172");
    EXPECT_EQ(R::CrystalKey(2, 8), "CrystalDrop28");
}

// WinGold takes the level, the difficulty and whether this is a first clear. At level 4 each
// difficulty adds 75 gold to the one before. A replay on easy pays 300 / 10 = 30, and x2Gold then
// makes it 60. The amounts before that pref is set rely on it being absent, so the order of the
// lines matters.
TEST(BossModeResult, FirstClearsPayInFullAndReplaysATenth) {
    engine::Prefs::OpenInMemory();
    EXPECT_EQ(DialogBossCampaign::WinGold(4, 1, true), 300);
    EXPECT_EQ(DialogBossCampaign::WinGold(4, 2, true), 375);
    EXPECT_EQ(DialogBossCampaign::WinGold(4, 3, true), 450);
    EXPECT_EQ(DialogBossCampaign::WinGold(4, 1, false), 30);
    Prefs::SetInt("x2Gold", 1);
    EXPECT_EQ(DialogBossCampaign::WinGold(4, 1, false), 60) << "doubled after the division";
}

// The tests set their prefs first and then call OpenTab, which opens the map scene again so that
// the tab shows the new values. Paths given to Tab and Shows are relative to the tab's root under
// the canvas.
class BossTabTest : public FrontRun {
protected:
    // Looks the manager up at every call instead of keeping a pointer, because OpenTab opens the
    // scene anew. It dereferences without a check, so call it only after the tab is open.
    static OnlyBossTypeManager& List() { return *OnlyBossTypeManager::instance(); }
    // A failed ASSERT here leaves only this helper; the calling test still goes on to its next
    // line.
    void OpenTab() {
        Open("ChoseLevel");
        ASSERT_TRUE(Tap("Canvas/Tabs/Boss"));
        Frames(2);
        ASSERT_NE(OnlyBossTypeManager::instance(), nullptr);
    }
    void CloseDialog() {
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) d->OnClickOk();
        Seconds(0.5);
    }
    static std::string Tab(const std::string& path) { return "Canvas/Boss/" + path; }
    static bool Shows(const std::string& path) { return Shown(Tab(path)); }
};

// A level seen maps to the last boss at or below it: 12 gives position 2 and 140 gives position
// 34, while 0 and 3 lie below the first boss level and both give position 0. The arrow that would
// lead past either end of the list is hidden.
TEST_F(BossTabTest, OpensOnTheLastBossReachedAndSlidesBetweenBosses) {
    struct Case {
        int seen, position;
    };
    for (Case c : {Case{0, 0}, Case{3, 0}, Case{12, 2}, Case{140, 34}}) {
        SCOPED_TRACE(c.seen);
        Prefs::SetInt("LevelBossSee", c.seen);
        OpenTab();
        EXPECT_EQ(List().indexBossView, c.position);
        EXPECT_EQ(TextAt(Tab("LevelTitle")), Localized("title_level_with_value", c.position + 1));
        EXPECT_EQ(TextAt(Tab("Name")), Localized("boss_name_" + std::to_string(c.position + 1)));
        EXPECT_EQ(Shows("Back"), c.position != 0);
        EXPECT_EQ(Shows("Next"), c.position != 34);
        int shown = 0;
        // Boss objects are numbered from 1 while positions start at 0, so position 2 shows Boss3.
        for (int b = 1; b <= 35; ++b) shown += Shows("Bosses/Boss" + std::to_string(b));
        EXPECT_EQ(shown, 1);
    }
    // Level 12 makes position 2 the last boss reached, so a single step forward lands on one that
    // is not reached yet.
    Prefs::SetInt("LevelBossSee", 12);
    OpenTab();
    ASSERT_TRUE(Tap(Tab("Next")));
    Frames(2);
    EXPECT_EQ(List().indexBossView, 3);
    EXPECT_TRUE(Shows("Bosses/Boss4"));
    EXPECT_FALSE(Shows("Bosses/Boss3")) << "the boss left goes at once";
    EXPECT_TRUE(Shows("Bosses/Boss4/Cover")) << "a boss not reached keeps its cover";
    EXPECT_FALSE(Shows("Bosses/Boss3/Cover"));
    Seconds(0.6);
    ASSERT_TRUE(Tap(Tab("Back")));
    Frames(2);
    EXPECT_EQ(List().indexBossView, 2);
    EXPECT_EQ(List().bossListView[2]->viewObj->color, engine::Color::White()) << "a reached boss is shown in its colours";
    EXPECT_NE(List().bossListView[3]->viewObj->color, engine::Color::White());
}

// Each row gives the prefs, the button tapped and the refusal expected. Easy needs the boss seen
// on the campaign, medium needs the first star and hard needs the second. Hard goes by the stars
// alone: with two stars it starts even though the level seen is 0.
TEST_F(BossTabTest, DifficultiesOpenOneAfterAnother) {
    struct Case {
        int seen, stars;
        const char* button;
        std::string refusal; // empty: the run starts
    };
    const Case cases[] = {
        {0, 0, "Easy", Localized("msg_boss_not_discovered")},
        {0, 0, "Medium", Localized("title_pass_campaign_defeat_boss", 4)},
        {4, 0, "Medium", Localized("title_pass_campaign_defeat_boss", 4)},
        {4, 1, "Hard", Localized("title_defeat_boss_medium")},
        {4, 1, "Medium", ""},
        {0, 2, "Hard", ""},
        {4, 0, "Easy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " seen " + std::to_string(c.seen) + " stars " + std::to_string(c.stars));
        // Both prefs are written for every row, so no row depends on what the one before it left
        // behind.
        Prefs::SetInt("LevelBossSee", c.seen);
        Prefs::SetInt("StarBoss4", c.stars);
        OpenTab();
        ASSERT_TRUE(Tap(Tab("Modes/") + c.button + "/Start"));
        Frames(2);
        if (!c.refusal.empty()) {
            EXPECT_EQ(DialogText(), c.refusal);
            EXPECT_EQ(SceneName(), "ChoseLevel");
            // A refused row never leaves the map, so its dialog has to be closed before the next
            // row taps a button.
            CloseDialog();
            continue;
        }
        EXPECT_EQ(GameManager::levelScene, 4);
        // The button is compared through std::string because == on two const char pointers would
        // compare addresses, not text.
        EXPECT_EQ(GameManager::difficultLevelBoss, c.button == std::string("Easy") ? 1 : c.button == std::string("Medium") ? 2 : 3);
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossCampaign" && GameManager::Instance(); }, 10));
        EXPECT_EQ(ItemManager::PlayMode, GamePlayMode::BossCampaign);
    }
}

// Level 8 is position 1. The count of 2 is stored for difficulty 2, so medium shows it and easy
// stays at 0. With the subscription on, hard shows 15 + 15 x 3 = 60, written in red.
TEST_F(BossTabTest, CountersDropChancesAndStarsOfTheShownBoss) {
    Prefs::SetInt("LevelBossSee", 8);
    Prefs::SetInt("CrystalDrop28", 2);
    Prefs::SetInt("StarBoss8", 2);
    Prefs::SetInt("Crystal_Subcription", 1);
    OpenTab();
    ASSERT_EQ(List().indexBossView, 1);
    EXPECT_EQ(TextAt(Tab("Modes/Medium/Crystals/Count")), "2/" + std::to_string(R::CrystalCap(1)));
    EXPECT_EQ(TextAt(Tab("Modes/Easy/Crystals/Count")), "0/" + std::to_string(R::CrystalCap(1)));
    EXPECT_EQ(TextAt(Tab("Modes/Hard/Drop")), Localized("msg_drop", 60));
    EXPECT_EQ(Find(Tab("Modes/Hard/Drop"))->GetComponent<engine::Text>()->color, engine::Color::Red());
    EXPECT_TRUE(Shows("Stars/Star1"));
    EXPECT_TRUE(Shows("Stars/Star2"));
    EXPECT_FALSE(Shows("Stars/Star3"));
}

TEST_F(BossTabTest, AChestOpensWithTheFirstStarAndIsClaimedOnce) {
    // Level 72 (position 17) carries chest 1000: three crystals.
    Prefs::SetInt("LevelBossSee", 72);
    OpenTab();
    ASSERT_EQ(List().indexBossView, 17);
    EXPECT_TRUE(Shows("Reward/Panel/Crystal"));
    EXPECT_EQ(TextAt(Tab("Reward/Panel/Crystal/Amount")), "x3");
    EXPECT_FALSE(Find(Tab("Reward/Panel/Claim"))->GetComponent<engine::Button>()->IsInteractable()) << "no star yet";

    Prefs::SetInt("StarBoss72", 1);
    // The tab is opened again after the star is set, since the button is expected to follow the
    // pref as the tab opens.
    OpenTab();
    ASSERT_TRUE(Find(Tab("Reward/Panel/Claim"))->GetComponent<engine::Button>()->IsInteractable());
    int crystals = Prefs::GetInt("TotalCrystal", 0);
    ASSERT_TRUE(Tap(Tab("Reward/Panel/Claim")));
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal", 0), crystals + 3);
    // The flag is stored under chest number 1000, not under position 17 or entry 29.
    EXPECT_EQ(Prefs::GetInt("ClaimChestBoss1000", 0), 1);
    EXPECT_FALSE(Shows("Reward/Panel"));
    // The panel is hidden by now and cannot be tapped, so the handler is called directly: it has
    // to refuse a second claim by itself.
    OnlyBossTypeManager::instance()->uiRewardBoss->ClickClaimReward();
    EXPECT_EQ(Prefs::GetInt("TotalCrystal", 0), crystals + 3) << "a claimed chest pays nothing more";
    OpenTab();
    EXPECT_FALSE(Shows("Reward/Panel")) << "and stays hidden";

    // Level 76 (position 18) shows and grants entry 17: two normal chests.
    Prefs::SetInt("LevelBossSee", 76);
    Prefs::SetInt("StarBoss76", 1);
    OpenTab();
    EXPECT_EQ(TextAt(Tab("Reward/Panel/ChestNormal/Amount")), "x2");
    // Taken just before the claim, so the check measures only what this chest adds.
    int chests = ItemManager::Instance()->GetNormalChest();
    ASSERT_TRUE(Tap(Tab("Reward/Panel/Claim")));
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), chests + 2);
    EXPECT_EQ(Prefs::GetInt("ClaimChestBoss17", 0), 1);
}

TEST_F(BossTabTest, TheHelpOpensOverTheTabAndCloses) {
    OpenTab();
    ASSERT_TRUE(Tap(Tab("Help")));
    Seconds(0.6);
    ASSERT_NE(TopPopup<UIHelpBoss>(), nullptr);
    ASSERT_TRUE(Tap(PopupChild("UIHelpBoss", "Close")));
    Seconds(0.6);
    EXPECT_EQ(TopPopup<UIHelpBoss>(), nullptr);
}

// Straight into the boss mode's scenes with no boss chosen on the tab (as `--scene` starts them),
// the first boss comes out to fight.
TEST_F(BossTabTest, WithNoBossChosenTheFirstBossIsFought) {
    // Both scene names must end in BossCampaign. The level is put back to 1 on each turn because
    // the turn before leaves it at 4, which would make the check on levelScene pass without
    // proving anything.
    for (const char* scene : {"BossCampaign", "LoadingBoss"}) {
        SCOPED_TRACE(scene);
        // As the game starts: the level is the campaign's first.
        GameManager::levelScene = 1;
        ASSERT_TRUE(engine::SceneLoader::Instance().LoadNow(scene));
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossCampaign" && QXBossController::instance.Get(); }, 15)) << "no boss came";
        EXPECT_EQ(GameManager::levelScene, 4);
        EXPECT_TRUE(QXBossController::instance->object()->activeInHierarchy());
    }
}

// The road a player takes: the boss tab, the boss of level 4 on easy, won by the finger alone.
TEST_F(BossTabTest, TheFingerWinsTheBossOfLevelFourForItsStarGoldAndChest) {
    Prefs::SetInt("LevelBossSee", 4);
    SetCampaignLevel(5);
    OpenTab();
    ASSERT_EQ(List().indexBossView, 0);
    ASSERT_TRUE(Tap(Tab("Modes/Easy/Start")));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "BossCampaign" && GameManager::Instance() && GameManager::countMove >= 2; }, 15));
    // Read once the run is under way and before the fight is won, so the later sums contain only
    // the win's 300 and the chest's 1000.
    const int gold = GoldInapp::gold;
    run.fingerDown = true;
    // Waits for any of the three closing dialogs, so a lost fight ends the wait at once instead of
    // using up the whole limit. The next check then tells a win from a loss.
    ASSERT_TRUE(run.RunUntil([] { return Shown(Hub().dialogWin) || Shown(Hub().dialogLose) || Shown(Hub().dialogSaveMe); }, 400))
        << "the boss never fell";
    ASSERT_TRUE(Shown(Hub().dialogWin)) << "the finger lost to the boss";
    run.fingerDown = false;
    // Star and gold are in as the dialog opens.
    EXPECT_EQ(Prefs::GetInt("StarBoss4", 0), 1);
    EXPECT_EQ(GoldInapp::gold, gold + 300);
    EXPECT_EQ(TextAt("Canvas/DialogWin/Panel/Info/Gold/Value"), "+300");
    // Switching the dialog on again pays nothing more.
    Hub().dialogWin->SetActive(false);
    // The win is paid as the dialog is switched on, so switching it on a second time must leave
    // both gold and star as they are.
    Hub().dialogWin->SetActive(true);
    EXPECT_EQ(GoldInapp::gold, gold + 300);
    EXPECT_EQ(Prefs::GetInt("StarBoss4", 0), 1);

    Seconds(1.2);
    ASSERT_TRUE(Tap("Canvas/DialogWin/Panel/Buttons/Next"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel" && OnlyBossTypeManager::instance(); }, 10)) << "back to the boss list";
    Frames(3);
    EXPECT_TRUE(Shows("Stars/Star1"));
    ASSERT_TRUE(Tap(Tab("Reward/Panel/Claim")));
    // 300 for the first easy clear plus 1000 from chest 0, the gold chest of level 4.
    EXPECT_EQ(GoldInapp::gold, gold + 300 + 1000);
    EXPECT_EQ(Prefs::GetInt("ClaimChestBoss0", 0), 1);
}

} // namespace
