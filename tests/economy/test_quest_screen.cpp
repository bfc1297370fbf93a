// The quest screen, the daily tasks and the login calendar through the real scenes, as a player
// taps them: a campaign quest moved by a won level and claimed with its milestone, the go buttons,
// the daily tasks' claims and their new day, and the calendar's days one login day apart.
#include "EconomyRun.h"

#include "battle/GameManager.h"
#include "core/TimeFromToGoogle.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyQuestManager.h"
#include "economy/DailyTaskManager.h"
#include "economy/DialogInapp.h"
#include "economy/UIDailyGiftNew.h"
#include "screens/frontend/HomeController.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace {

using engine::Prefs;

// The trailing slash lets a child's name be appended directly. TASKS is built from this string, so
// QUESTS has to stay above it: objects in one source file are initialised in the order they are
// written.
const std::string QUESTS = "Canvas/DailyQuests/";
const std::string TASKS = QUESTS + "Tasks/";
const std::string CALENDAR = "[PopupManager]/Parent/UIDailyGiftNew/";

// Slots are counted from 1, so Row(1) gives "Canvas/DailyQuests/Rows/Quest1/".
std::string Row(int slot) { return QUESTS + "Rows/Quest" + std::to_string(slot) + "/"; }

// The helpers look their object up afresh by path on each call and keep no pointer, so they can be
// used again after Open has loaded another scene.
class QuestScreenTest : public EconomyRun {
protected:
    static engine::Button* ButtonAt(const std::string& path) {
        engine::SceneObject* go = Find(path);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }
    // An object that is missing or has no Button counts as not pressable, so a false result says
    // nothing about whether the path exists.
    static bool Pressable(const std::string& path) {
        engine::Button* b = ButtonAt(path);
        return b && b->interactable;
    }
    // Returns -1 when there is no image. An empty bar is 0.0, so a wrong path cannot pass as an
    // empty bar.
    static float Bar(const std::string& path) {
        engine::SceneObject* go = Find(path);
        engine::Image* i = go ? go->GetComponent<engine::Image>() : nullptr;
        return i ? i->fillAmount : -1;
    }
    static std::string Face(const std::string& path) {
        engine::SceneObject* go = Find(path);
        engine::Image* i = go ? go->GetComponent<engine::Image>() : nullptr;
        return i ? i->sprite : "";
    }
    // The day's campaign quest as a draw gives it, with the progress made today.
    void CampaignQuest(int id, int progress) {
        // Both values are stored before the home screen is opened, so the screens opened
        // afterwards show this quest and not the one drawn earlier.
        Prefs::SetInt("ItemQuestId1", id);
        Prefs::SetInt("ItemQuestProgress1", progress);
        Open("Home");
    }
    void TakeRewardPopup() {
        // The reward needs time to reach its result panel before Claim can be tapped. When no
        // panel is up the tap is skipped, and the last wait lets the popup go before the caller
        // taps what lies beneath it.
        Seconds(1.3);
        if (RewardResultShown()) Tap("UIRewardAll/Result/Panel/Claim");
        Seconds(0.3);
    }
};

TEST_F(QuestScreenTest, AWonLevelMovesTheCampaignQuestWhichIsClaimedWithItsMilestoneOnce) {
    SetCampaignLevel(1);
    Open("Home");
    // The draw decides which quest comes up, so the test asks only that some quest was set, then
    // replaces it with a known one.
    EXPECT_GE(DailyQuestManager::campain_Quest, 1) << "the day's set is drawn on the first visit";
    // Win three campaign levels, two of them won already today.
    CampaignQuest(2, 2);
    Open("DailyTask");
    EXPECT_EQ(TextAt(Row(1) + "Name"), "Win 3 campaign levels");
    EXPECT_FLOAT_EQ(Bar(Row(1) + "Progress/Fill"), 2.0f / 3.0f);
    EXPECT_EQ(TextAt(Row(1) + "Button/Caption"), "Go");
    EXPECT_FALSE(Shown("Canvas/Tabs/Daily/Noti"));

    StartLevel(1);
    // The finger is held down for the whole level and lifted once the win dialog shows, so that it
    // does not disturb the taps that follow.
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return Shown(UIGameplay::instance()->dialogWin); }, 400)) << "level 1 was not won";
    run.fingerDown = false;
    Frames(2);
    EXPECT_EQ(DailyQuestManager::campain_Value, 3);
    // 1 marks a quest that is finished but not yet claimed. The milestone test below stores 2 for
    // one that is already claimed.
    EXPECT_EQ(Prefs::GetInt("ClaimItemQuest1"), 1);

    Open("DailyTask");
    EXPECT_EQ(TextAt(Row(1) + "Button/Caption"), "Claim");
    EXPECT_FLOAT_EQ(Bar(Row(1) + "Progress/Fill"), 1.0f);
    EXPECT_TRUE(Shown("Canvas/Tabs/Daily/Noti"));
    EXPECT_FALSE(Pressable(QUESTS + "Milestones/Step1/Claim")) << "no quest claimed yet";
    // Both payments are measured from this amount: 500 for the quest brings it to +500, and 500
    // for the first milestone to +1000.
    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap(Row(1) + "Button"));
    EXPECT_EQ(GoldInapp::gold, gold + 500);
    TakeRewardPopup();
    EXPECT_EQ(TextAt(Row(1) + "Button/Caption"), "Done");
    EXPECT_FALSE(Pressable(Row(1) + "Button"));
    EXPECT_EQ(TextAt(QUESTS + "Done/Count"), "Quests completed: 1");
    // The result of this tap is not checked, since the button is no longer pressable. What counts
    // is that the gold stays the same.
    Tap(Row(1) + "Button");
    EXPECT_EQ(GoldInapp::gold, gold + 500) << "a claimed quest pays once";

    EXPECT_TRUE(Pressable(QUESTS + "Milestones/Step1/Claim"));
    // One claimed quest opens the first milestone but not the third.
    EXPECT_FALSE(Pressable(QUESTS + "Milestones/Step3/Claim"));
    ASSERT_TRUE(Tap(QUESTS + "Milestones/Step1/Claim"));
    EXPECT_EQ(GoldInapp::gold, gold + 1000);
    TakeRewardPopup();
    EXPECT_EQ(TextAt(QUESTS + "Milestones/Step1/Claim/Caption"), "Done");
    Tap(QUESTS + "Milestones/Step1/Claim");
    EXPECT_EQ(GoldInapp::gold, gold + 1000) << "a milestone pays once";
    // The badge was lit while the quest could be claimed. It goes out once the quest and its
    // milestone are both taken.
    EXPECT_FALSE(Shown("Canvas/Tabs/Daily/Noti"));

    // Back in the screen later: the same states.
    Open("DailyTask");
    EXPECT_EQ(TextAt(Row(1) + "Button/Caption"), "Done");
    EXPECT_FALSE(Pressable(QUESTS + "Milestones/Step1/Claim"));
}

// VIP 9 and VIP 10 are the two sides of the limit: the same milestone pays 500 at 9 and 1000 at
// 10.
TEST_F(QuestScreenTest, TheMilestonesPayDoubleFromVipTen) {
    struct Case {
        int vip;
        int gold;
    };
    for (Case c : {Case{9, 500}, Case{10, 1000}}) {
        SCOPED_TRACE(c.vip);
        // The first pass claims this milestone, so its record is cleared for the second. Quest 1
        // is stored as claimed, which is what opens the milestone without playing a level.
        Prefs::SetInt("ClaimDailyQuest1", 0);
        Prefs::SetInt("ClaimItemQuest1", 2);
        ItemManager::vip = c.vip;
        Open("DailyTask");
        int gold = GoldInapp::gold;
        ASSERT_TRUE(Tap(QUESTS + "Milestones/Step1/Claim"));
        EXPECT_EQ(GoldInapp::gold, gold + c.gold);
        TakeRewardPopup();
    }
}

TEST_F(QuestScreenTest, AnOpenQuestsButtonLeadsWhereItCanBeDone) {
    SetCampaignLevel(5);
    Open("Home");
    // The purchase quest opens the shop over the screen; the campaign quest leads to the map.
    Open("DailyTask");
    ASSERT_TRUE(Tap(Row(4) + "Button"));
    Seconds(0.4);
    EXPECT_TRUE(Shown("[PopupManager]/Parent/DialogInapp/Coins"));
    // The shop is a popup over the quest screen, so the active scene does not change. The campaign
    // quest, in contrast, loads another scene, which is why the test waits for it below.
    EXPECT_EQ(SceneName(), "DailyTask");
    ASSERT_TRUE(Tap("[PopupManager]/Parent/DialogInapp/Close"));
    Seconds(0.5);
    ASSERT_TRUE(Tap(Row(1) + "Button"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel"; }, 5));
}

TEST_F(QuestScreenTest, TheDailyTasksPayEachStepOnceAndStartAgainOnANewDay) {
    SetCampaignLevel(5);
    Open("DailyTask");
    // The 1500 campaign points are cut to 1000 and the 300 endless points count in full, so the
    // day's sum is 1300.
    DailyTaskManager::UpdateData(1500, 300, 0, 0); // a won campaign level and an endless run
    EXPECT_EQ(DailyTaskManager::Total(DailyTaskManager::CAMPAIGN), 1000) << "a mode counts up to 1000";
    Open("Home");
    EXPECT_TRUE(Shown("Canvas/Row/DailyTask/Noti"));

    Open("DailyTask");
    EXPECT_FLOAT_EQ(Bar(TASKS + "Campaign/Bar/Fill"), 1.0f);
    // Each bar is measured against the 1000 a mode can reach: 300 / 1000 = 0.3.
    EXPECT_FLOAT_EQ(Bar(TASKS + "Endless/Bar/Fill"), 0.3f);
    EXPECT_EQ(Face(TASKS + "Step1/Claim"), "button_green");
    EXPECT_EQ(Face(TASKS + "Step2/Claim"), "button_gray") << "1300 does not reach the second step";
    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap(TASKS + "Step1/Claim"));
    EXPECT_EQ(GoldInapp::gold, gold + 500);
    // Neither tap may pay: step 1 has just been claimed, and step 2 needs more than the 1300
    // reached.
    Tap(TASKS + "Step1/Claim");
    Tap(TASKS + "Step2/Claim");
    EXPECT_EQ(GoldInapp::gold, gold + 500) << "a step pays once; a locked one not at all";
    Open("DailyTask");
    EXPECT_EQ(TextAt(TASKS + "Step1/Claim/Caption"), "Done");
    Tap(TASKS + "Step1/Claim");
    EXPECT_EQ(GoldInapp::gold, gold + 500);
    // The locked second step does not light the notification; with step 1 claimed there is nothing
    // left to take.
    EXPECT_FALSE(DailyTaskManager::GetNotifiCation());

    // The next day the sums and the claims start afresh.
    MoveClock(engine::TimeSpan::FromDays(1));
    Open("DailyTask");
    EXPECT_FLOAT_EQ(Bar(TASKS + "Campaign/Bar/Fill"), 0.0f);
    EXPECT_EQ(TextAt(TASKS + "Step1/Claim/Caption"), "Claim");
    // ClickOne holds the claim of step 1, so it has to be back at 0 before the step can pay again.
    EXPECT_EQ(Prefs::GetInt("ClickOne"), 0);
    DailyTaskManager::UpdateData(1000, 0, 0, 0);
    Open("DailyTask");
    ASSERT_TRUE(Tap(TASKS + "Step1/Claim"));
    // Counted from the first day's starting gold: 500 claimed then and 500 claimed now.
    EXPECT_EQ(GoldInapp::gold, gold + 1000);
}

TEST_F(QuestScreenTest, TheCalendarGivesDayOneThenDayTwoOnlyAfterMidnight) {
    SetCampaignLevel(5);
    Open("Home");
    Open("Home"); // the first day of the login cycle is counted
    ASSERT_EQ(HomeController::dayReturn, 1);
    EXPECT_TRUE(Shown("Canvas/DailyGift/Ready"));
    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap("Canvas/DailyGift"));
    Seconds(0.5);
    // Of the first two days, just the current login day can be pressed.
    EXPECT_TRUE(Pressable(CALENDAR + "Days/Day1"));
    EXPECT_FALSE(Pressable(CALENDAR + "Days/Day2"));
    ASSERT_TRUE(Tap(CALENDAR + "Days/Day1"));
    EXPECT_EQ(GoldInapp::gold, gold + 1000);
    // A second tap lands on the reward's fly-in, which it skips to the list.
    Tap(CALENDAR + "Days/Day1");
    TakeRewardPopup();
    EXPECT_EQ(GoldInapp::gold, gold + 1000) << "a day pays once";
    EXPECT_FALSE(Shown("Canvas/DailyGift/Ready"));

    // Later that day the calendar only shows: day 1 is covered, day 2 is not yet.
    ASSERT_TRUE(Tap("Canvas/DailyGift"));
    Seconds(0.5);
    EXPECT_TRUE(Shown(CALENDAR + "Days/Day1/Cover"));
    EXPECT_FALSE(Pressable(CALENDAR + "Days/Day1"));
    EXPECT_FALSE(Pressable(CALENDAR + "Days/Day2"));
    ASSERT_TRUE(Tap(CALENDAR + "Close"));
    Seconds(0.5);
    Open("Home");
    // Another visit on the same date does not move the login cycle on.
    EXPECT_EQ(HomeController::dayReturn, 1);

    // Past midnight the next login day brings day 2: three power boosters.
    SetClock(engine::DateTime(2026, 3, 11, 0, 0, 5));
    Open("Home");
    ASSERT_EQ(HomeController::dayReturn, 2);
    int power = ItemManager::numPower;
    ASSERT_TRUE(Tap("Canvas/DailyGift"));
    Seconds(0.5);
    ASSERT_TRUE(Tap(CALENDAR + "Days/Day2"));
    EXPECT_EQ(ItemManager::numPower, power + 3);
    // Gold is still at day 1's +1000, so day 2 paid its boosters and no gold.
    EXPECT_EQ(GoldInapp::gold, gold + 1000);
}

TEST_F(QuestScreenTest, TheCalendarDoublesFromVipNineAndEndsWithASkinACardOrCrystals) {
    SetCampaignLevel(5);
    // gold and crystals are the expected gains, not totals. granted names the saved key that must
    // become 1, or is null when no item is due, and an empty text skips the check of the panel's
    // message.
    struct Case {
        const char* when;
        int day, vip;
        std::vector<const char*> owned;
        int gold, crystals;
        const char* granted;
        std::string text;
    };
    // Sums are written as day reward plus VIP extras. Day 9 gives 2000 + 1000 at VIP 8 and 4000 +
    // 1000 at VIP 9, so the day's reward doubles and the extras do not. On day 28 a single owned
    // skin is enough to pass on to the cards: with Skin12 owned, the next missing card is granted
    // although Skin11 is not owned. With all cards owned too, 20 crystals are paid, plus 1 from
    // the extras.
    const Case cases[] = {
        {"day 9 at VIP 8", 9, 8, {}, 2000 + 1000, 1, nullptr, ""},
        {"day 9 at VIP 9", 9, 9, {}, 4000 + 1000, 1, nullptr, ""},
        {"day 28, nothing owned", 28, 0, {}, 0, 0, "Skin11", "You got Pulse Blast Gain"},
        {"day 28, the skin and the first card owned", 28, 0, {"Skin12", "CardSnowEnemy"}, 0, 0, "CardSnowBullet",
         "You got Bullet Slow (Bronze)"},
        {"day 28, everything owned, VIP 9", 28, 9, {"Skin11", "CardSnowEnemy", "CardSnowBullet", "CardBombDamage"}, 1000, 20 + 1, nullptr,
         "You got x20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // Yesterday was the day before in the login cycle.
        Prefs::SetInt("DayReturn", c.day - 1);
        Prefs::SetInt("ActiveDay", c.day - 1);
        // The stored date is yesterday's, so opening the home screen counts one new login day: a
        // stored 8 becomes day 9.
        Prefs::SetInt("DayNew", engine::DateTime::Now().DayOfYear() - 1);
        Prefs::SetInt("YearNew", engine::DateTime::Now().Year());
        Prefs::SetInt(UIDailyGiftNew::PREF_CLAIMED, 0);
        Prefs::SetInt("Vip", c.vip);
        ItemManager::vip = c.vip;
        // Ownership is wiped before the case's own items are set. Otherwise Skin11, granted by the
        // third case, would still be owned in the fourth.
        for (const char* key : {"Skin11", "Skin12", "Skin13", "CardSnowEnemy", "CardSnowBullet", "CardBombDamage"}) Prefs::SetInt(key, 0);
        for (const char* key : c.owned) Prefs::SetInt(key, 1);
        Open("Home");
        ASSERT_EQ(HomeController::dayReturn, c.day);
        // Read after the home screen has opened and just before the claim, so the differences hold
        // nothing but the calendar's payment.
        int gold = GoldInapp::gold, crystals = GoldInapp::crystal;
        ASSERT_TRUE(Tap("Canvas/DailyGift"));
        Seconds(0.5);
        ASSERT_TRUE(Tap(CALENDAR + "Days/Day" + std::to_string(c.day)));
        EXPECT_EQ(GoldInapp::gold - gold, c.gold);
        EXPECT_EQ(GoldInapp::crystal - crystals, c.crystals);
        if (c.granted) {
            EXPECT_EQ(Prefs::GetInt(c.granted), 1);
        }
        if (!c.text.empty()) {
            EXPECT_EQ(TextAt(CALENDAR + "RewardPanel/Text"), c.text);
        }
        Seconds(3.5);
        if (RewardResultShown()) Tap("UIRewardAll/Result/Panel/Claim");
        Seconds(0.5);
    }
}

// Runs without the scene fixture, because both functions are static and are checked on their
// return values alone.
TEST(CalendarRewards, VipExtrasAndTheDoubledDays) {
    using E = UIDailyGiftNew::Extras;
    struct Case {
        int vip;
        E extras;
    };
    // The levels listed are those where one more extra appears. VIP 12 gets the same as VIP 8, so
    // nothing is added between them.
    const Case cases[] = {{0, E{}},
                          {1, E{1000, 1, 0, 0, 0, 0}},
                          {2, E{1000, 1, 1, 0, 0, 0}},
                          {4, E{1000, 1, 1, 1, 0, 0}},
                          {7, E{1000, 1, 1, 1, 1, 0}},
                          {8, E{1000, 1, 1, 1, 1, 1}},
                          {12, E{1000, 1, 1, 1, 1, 1}}};
    for (const Case& c : cases) EXPECT_EQ(UIDailyGiftNew::VipExtras(c.vip), c.extras) << "VIP " << c.vip;
    struct Day {
        int day;
        TypeRewardAll kind;
        int amount;
    };
    // RewardOfDay takes no VIP level and gives the plain amount: day 9 is 2000 here, and the
    // doubling to 4000 is seen in the calendar test above.
    for (Day d : {Day{1, TypeRewardAll::GOLD, 1000}, Day{7, TypeRewardAll::CRYSTAL, 2}, Day{9, TypeRewardAll::GOLD, 2000},
                  Day{14, TypeRewardAll::CRYSTAL, 2}, Day{26, TypeRewardAll::NUM_SPACE10, 2}, Day{27, TypeRewardAll::EPIC_CHEST, 2}}) {
        UIDailyGiftNew::DayReward r = UIDailyGiftNew::RewardOfDay(d.day);
        EXPECT_EQ(r.kind, static_cast<int>(d.kind)) << "day " << d.day;
        EXPECT_EQ(r.amount, d.amount) << "day " << d.day;
    }
}

TEST_F(QuestScreenTest, TheQuestScreenAndTheAchievementScreenAreOneFrame) {
    const std::string ROW4 = "Canvas/Achievements/List/Viewport/Content/Row4/";
    // Ten victories are set and evaluated before the screen opens, so that the achievement tab
    // already carries its badge while the daily tab is in front.
    AchivermentManager::timesVictoryCampaign = 10;
    AchivermentManager::UpdateData();
    Open("DailyTask");
    EXPECT_TRUE(Shown("Canvas/DailyQuests"));
    EXPECT_FALSE(Shown("Canvas/Achievements"));
    EXPECT_TRUE(Shown("Canvas/Tabs/Achievement/Noti"));
    ASSERT_TRUE(Tap("Canvas/Tabs/Achievement"));
    Frames(2);
    EXPECT_FALSE(Shown("Canvas/DailyQuests"));
    ASSERT_TRUE(Shown(ROW4 + "Title"));
    EXPECT_EQ(TextAt(ROW4 + "Title"), Localized("msg_get_victory_campaign", 10));
    // The crystals are read from the saved value, so the check also shows that the 5 paid were
    // stored.
    int crystals = Prefs::GetInt("TotalCrystal");
    ASSERT_TRUE(Tap(ROW4 + "Get"));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 5);
    // The reward popup has to be gone before the tab under it can be tapped.
    TakeRewardPopup();
    ASSERT_TRUE(Tap("Canvas/Tabs/Daily"));
    Frames(2);
    EXPECT_TRUE(Shown("Canvas/DailyQuests"));

    // The achievement button of the home screen opens the same frame on the achievements.
    Open("Achivement");
    EXPECT_TRUE(Shown(ROW4 + "Title"));
    EXPECT_FALSE(Shown("Canvas/DailyQuests"));
    ASSERT_TRUE(Tap("Canvas/Tabs/Daily"));
    Frames(2);
    EXPECT_TRUE(Shown(Row(1) + "Name"));
}

} // namespace
