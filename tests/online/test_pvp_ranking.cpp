// The versus ranking screen headless: the player card at each kind of rank, the rank rewards
// offered one level at a time and each paid once (a second tap, a fall and rise of the points, a
// game killed between the payment and its record).
#include "economy/EconomyRun.h"

#include "helpers/KillAt.h"
#include "helpers/SavedGame.h"
#include "helpers/ScratchDir.h"
#include "online/UIPVPRanking.h"

#include "engine/Format.h"
#include "engine/Log.h"

#include <unistd.h>

namespace {

const std::string CARD = "Canvas/Card/";
const std::string CLAIM = CARD + "RewardRank/Claim";

void Points(int points) { engine::Prefs::SetInt("RankPoint", points); }

// Marks rewards as taken without paying them. It starts at level 2, the first level with a reward
// here, so an argument of 0 marks nothing.
void ClaimedUpTo(int level) {
    for (int l = 2; l <= level; ++l) ItemManager::Instance()->SetRewardPVPRank(l);
}

} // namespace

class PvPRanking : public EconomyRun {
protected:
    // The base class sets up the game first; the name is written after it and before a screen is
    // opened, because the card shows it.
    void SetUp() override {
        EconomyRun::SetUp();
        engine::Prefs::SetString("NameUser", "Ace");
    }
    void OpenRanking() { Open("PvPRanking"); }
    static float Bar() { return Find(CARD + "Bar/Fill")->GetComponent<engine::Image>()->fillAmount; }
    static std::string Sprite(const std::string& path) { return Find(path)->GetComponent<engine::Image>()->sprite; }
    // The reward popup that shows a claim, closed as the player closes it.
    void CloseReward() {
        ASSERT_TRUE(run.RunUntil([] { return RewardResultShown(); }, 5)) << "the reward was not shown";
        UIRewardAll::instance()->ClickClaim();
        Frames(2);
    }
    // Counts the visible stars but not which of them are lit.
    static int StarsShown(const std::string& group) {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += Shown(group + "/Star" + std::to_string(i)) ? 1 : 0;
        return n;
    }
};

TEST_F(PvPRanking, TheCardShowsTheLeagueStarsAndPointsOfEachRank) {
    struct Case {
        // Every level the points have reached must already be claimed, because an open reward
        // takes the place of the points text on the card. At 50 points level 2 is not yet reached,
        // so 0 is enough.
        int points, claimedUpTo;
        const char* title;
        const char* medal;
        int stars;
        std::string pointText;
        float bar;
        bool nextShown;
    };
    // The bar is points over target: 1500/2000 = 0.75. Its ends are covered too, as 0/0 must give
    // an empty bar and 100001/100000 must stop at 1.
    const Case cases[] = {
        {0, 0, "title_rank_bronze", "pvp_medal_0", 0, "0/0", 0.0f, true},
        {50, 0, "title_rank_bronze", "pvp_medal_0", 1, "50/50", 1.0f, true},
        {1500, 7, "title_rank_silver", "pvp_medal_1", 3, "1500/2000", 0.75f, true},
        {70001, 15, "title_rank_diamond", "pvp_medal_4", 3, "70001/100000", 0.70001f, false},
        {100001, 15, "title_rank_diamond", "pvp_medal_4", 3, "100001/100000", 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.points << " points");
        Points(c.points);
        ClaimedUpTo(c.claimedUpTo);
        OpenRanking();
        EXPECT_EQ(TextAt("Canvas/League/Name"), Localized(c.title));
        EXPECT_EQ(Sprite("Canvas/League/Medal"), c.medal);
        EXPECT_EQ(TextAt(CARD + "Name"), "Ace");
        EXPECT_EQ(TextAt(CARD + "Bar/Points"), c.pointText);
        EXPECT_NEAR(Bar(), c.bar, 1e-4);
        EXPECT_EQ(StarsShown(CARD + "Stars"), c.stars);
        EXPECT_EQ(Shown(CARD + "Next"), c.nextShown);
        EXPECT_EQ(Shown(CARD + "BadgeNext"), c.nextShown) << "no medal after Diamond";
        EXPECT_FALSE(Shown(CARD + "RewardRank")) << "nothing to claim";
        EXPECT_TRUE(Shown("Canvas/GlobalBoard"));
        EXPECT_FALSE(Shown("Canvas/LeagueBoard"));
    }
    // Continues on the screen left open by the last row, where the global board is the one
    // showing.
    ASSERT_TRUE(Tap("Canvas/Tabs/League"));
    EXPECT_TRUE(Shown("Canvas/LeagueBoard"));
    EXPECT_FALSE(Shown("Canvas/GlobalBoard"));
    EXPECT_EQ(Sprite("Canvas/Tabs/League"), "tab_on");
    EXPECT_EQ(Sprite("Canvas/Tabs/Global"), "tab_off");
    // The local database answers at once: the loader goes and the league's rows fill.
    EXPECT_FALSE(Shown("Canvas/Loading"));
    EXPECT_TRUE(Shown("Canvas/LeagueBoard/Row1"));
    EXPECT_FALSE(TextAt("Canvas/LeagueBoard/Row1/Name").empty());
}

// 600 points pass levels 2 to 5 at once, and the screen offers them from the lowest up: 1,000,
// 2,000, 4,000 and 8,000, or 15,000 in all.
TEST_F(PvPRanking, AJumpOfLevelsIsPaidOneLevelAtATimeAndEachLevelOnce) {
    Points(600); // level 5
    const int start = GoldInapp::gold;
    EXPECT_TRUE(UIPVPRanking::HasRewardToClaim());
    OpenRanking();
    int paid = 0;
    for (int amount : {1000, 2000, 4000, 8000}) {
        SCOPED_TRACE(amount);
        ASSERT_TRUE(Shown(CARD + "RewardRank"));
        EXPECT_FALSE(Shown(CARD + "Bar/Points"));
        EXPECT_EQ(TextAt(CARD + "RewardRank/Amount"), engine::FormatNumber(amount, 0));
        EXPECT_EQ(Sprite(CARD + "RewardRank/Picture"), "reward_gold");
        ASSERT_TRUE(Tap(CLAIM));
        paid += amount;
        // The gold is there as soon as the button is tapped, before the popup is closed, so
        // closing it must add nothing.
        EXPECT_EQ(GoldInapp::gold, start + paid);
        // A failed ASSERT inside CloseReward leaves only that helper, so the wrapper is needed to
        // stop the test as well.
        ASSERT_NO_FATAL_FAILURE(CloseReward());
    }
    EXPECT_FALSE(Shown(CARD + "RewardRank"));
    EXPECT_FALSE(UIPVPRanking::HasRewardToClaim()) << "the hub's marker goes";
    EXPECT_TRUE(Shown(CARD + "Bar/Points"));
    EXPECT_EQ(TextAt(CARD + "Bar/Points"), "600/1000") << "the card comes back after the last claim";
    UIPVPRanking* screen = Find("Canvas")->GetComponent<UIPVPRanking>();
    // Called directly because the button is hidden by now; the method itself has to refuse when
    // nothing is left to claim.
    screen->ClaimRewardRank();
    EXPECT_EQ(GoldInapp::gold, start + paid) << "a second tap pays nothing";

    // The points fall below the levels and rise again: nothing is offered twice.
    Points(0);
    // The screen is opened at each value, so it gets the chance to react to the drop as well as to
    // the rise.
    OpenRanking();
    Points(600);
    OpenRanking();
    EXPECT_FALSE(Shown(CARD + "RewardRank"));
    // The next level's crystal, shown as x1.
    Points(1500);
    OpenRanking();
    ASSERT_TRUE(Shown(CARD + "RewardRank"));
    EXPECT_EQ(TextAt(CARD + "RewardRank/Amount"), "x1");
    EXPECT_EQ(Sprite(CARD + "RewardRank/Picture"), "reward_crystal");
}

TEST_F(PvPRanking, ChestRewardsGoToTheChestsAndTheRewardPopupShowsThem) {
    Points(15000); // level 10
    // Leaves level 10 as the one reward on offer, so the chest is not queued behind the gold and
    // crystals of lower levels.
    ClaimedUpTo(9);
    OpenRanking();
    ASSERT_TRUE(Shown(CARD + "RewardRank"));
    EXPECT_EQ(Sprite(CARD + "RewardRank/Picture"), "reward_chest");
    int chests = ItemManager::Instance()->GetNormalChest();
    ASSERT_TRUE(Tap(CLAIM));
    Frames(5);
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), chests + 1);
    EXPECT_FALSE(RewardList().empty());
}

// ------------------------------------------------------------------ a game killed at the claim

namespace {

constexpr int START_GOLD = 500;

// Runs in a child process and reports by exit code: 3 if the screen did not open, 5 if the claim
// could not be pressed, 0 after a normal claim. The inner block closes the saved game before that
// last exit, since _exit runs no destructors.
[[noreturn]] void ClaimAndDie(const std::string& dir, bool killed) {
    {
        SavedGame game(dir);
        engine::Prefs::SetInt("firstTutorialPass", 1);
        engine::Prefs::SetInt("Gold", START_GOLD);
        engine::Prefs::SetInt("RankPoint", 60);
        SavedGame::Frames(2);
        if (!SavedGame::Open("PvPRanking")) _exit(3);
        // Ends the process when this text is logged, so it has to match the message the claim
        // writes at payment. It is added after the screen opens, just ahead of the press.
        if (killed) engine::Log::Get().sinks().push_back(std::make_shared<KillAt>("the rank reward of level 2 is paid"));
        if (!SavedGame::Press(CLAIM)) _exit(5);
        SavedGame::Frames(3);
    }
    _exit(0);
}

} // namespace

// The parent opens the directory the child left behind, as a restarted game would. The run without
// a kill shows that the same steps also hold when nothing goes wrong.
TEST(PvPRankingKill, ARankRewardKilledBetweenPaymentAndRecordIsPaidOnce) {
    int n = 0;
    for (bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed at the payment" : "saved");
        std::string dir = ScratchDir("rank-kill-" + std::to_string(n++)).string();
        ASSERT_EQ(ExitOfChild([&] { ClaimAndDie(dir, killed); }), killed ? 9 : 0);

        SavedGame again(dir);
        SavedGame::Frames(2);
        int gold = engine::Prefs::GetInt("Gold");
        int flag = engine::Prefs::GetInt("RewardPVPRank2");
        // Gold and record have to be saved together: 500 with no flag, or 1,500 with it. Paid
        // without the flag would pay twice, and the flag without the gold would lose the reward.
        EXPECT_TRUE((gold == START_GOLD && flag == 0) || (gold == START_GOLD + 1000 && flag == 1)) << gold << " " << flag;
        ASSERT_TRUE(SavedGame::Open("PvPRanking"));
        for (int attempt = 0; attempt < 2; ++attempt) {
            // The result of the press is ignored, because after a claim that was saved there is no
            // button to press. Two attempts cover both a reward still due and a repeated claim.
            SavedGame::Press(CLAIM);
            SavedGame::Frames(30);
        }
        EXPECT_EQ(engine::Prefs::GetInt("Gold"), START_GOLD + 1000) << "paid once";
    }
}
