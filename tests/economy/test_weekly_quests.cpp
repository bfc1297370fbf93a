// The weekly quests: the table as written (numbers or texts), broken or short tables, the countdown
// texts, and the quest box of the loadout popup: the week starting, a quest claimed once, the next
// one waiting out its cooldown on the trusted clock.
#include "EconomyRun.h"

#include "economy/WeekyQuestPanel.h"
#include "hangar/loadout/UICustomItem.h"
#include "screens/map/LevelItem.h"
#include "screens/map/UIChooseLevel.h"

namespace {

using engine::Prefs;
using engine::TimeSpan;

TEST(WeeklyQuestTable, NumbersMayBeTextsAndABrokenEntryEndsTheList) {
    // Reading stops at the third entry, whose target "eight" is no number. The fourth is well
    // formed but comes after it, so it is dropped too and two entries remain.
    auto table = WeekyQuestManager::Parse(R"([{"questID": 1, "questName": "Stars", "target": "5", "reward1": 1, "reward2": "2000"},
                                               {"questID": "2", "questName": "Moons", "target": 8, "reward1": "2", "reward2": 3000},
                                               {"questID": 3, "questName": "Suns", "target": "eight", "reward1": 2, "reward2": 3000},
                                               {"questID": 4, "questName": "Comets", "target": 9, "reward1": 2, "reward2": 3000}])");
    // An ASSERT, because the lines below index the table and would read past its end if it were
    // shorter.
    ASSERT_EQ(table.size(), 2u) << "the entries before the broken one stay";
    EXPECT_EQ(table[0].questName, "Stars");
    EXPECT_EQ(table[0].target, 5);
    EXPECT_EQ(table[0].reward2, 2000);
    EXPECT_EQ(table[1].reward1, 2);
    // An object in place of the array, an element that is no object, missing fields and a target
    // of 0 each give an empty table and no exception.
    for (const char* broken : {"", "{}", "[1]", R"([{"questID": 1}])", R"([{"questID": 1, "questName": "A", "target": 0, "reward1": 1, "reward2": 1}])"})
        EXPECT_TRUE(WeekyQuestManager::Parse(broken).empty()) << broken;
}

TEST(WeeklyQuestTable, CountdownTextsShowDaysOnlyWhenADayIsLeft) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // The first case is 93,784 s: one day of 86,400 s, then 2 h, 3 min and 4 s. 86,399 s is one
    // second short of a day, so the day part is left out altogether. The word stays "Days" even
    // for one.
    const Case cases[] = {{TimeSpan::FromSeconds(((24 + 2) * 60 + 3) * 60 + 4), "1 Days  02:03:04"},
                          {TimeSpan::FromSeconds(5 * 60 + 6), "00:05:06"},
                          {TimeSpan::FromSeconds(86399), "23:59:59"},
                          {TimeSpan::FromDays(6), "6 Days  00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(WeekyQuestPanel::CountdownText(c.left), c.text);
}

class WeeklyQuestTest : public EconomyRun {
protected:
    // The quest list is static and outlives a test, so it is emptied to keep entries from one test
    // out of the next. Level 13 is the one OpenLoadout clicks, at index 12.
    void SetUp() override {
        EconomyRun::SetUp();
        SetCampaignLevel(13);
        WeekyQuestManager::listWeekyQuest.clear();
    }
    void OpenLoadout() {
        Open("ChoseLevel");
        UIChooseLevel::instance()->listLevel[12]->ClickLevel();
        Seconds(0.5);
        ASSERT_NE(UICustomItem::Existing(), nullptr);
    }
    // The quest box shows its state through its children: Enable for an open quest, Claim once it
    // is finished, Disable while the next one waits.
    static std::string Box(const std::string& child) { return PopupChild("UICustomItem", "Quest/" + child); }
    static int Tickets() { return ItemManager::Instance()->GetTicketMiniship(); }
    static int CurrentQuest() { return ItemManager::Instance()->GetCurrentWeekyQuest(); }
    // The reward popup of a claim, taken away.
    void TakeRewards() {
        // The wait lets the reward popup reach its result before the tap, and the second wait lets
        // it go before the box beneath is read.
        Seconds(1.3);
        if (RewardResultShown()) Tap("UIRewardAll/Result/Panel/Claim");
        Seconds(0.3);
    }
};

TEST_F(WeeklyQuestTest, AFinishedQuestPaysOnceAndTheNextWaitsOutItsCooldown) {
    OpenLoadout();
    // No week stored yet: one starts at once, week 1, quest 1, unlocked.
    EXPECT_EQ(ItemManager::Instance()->GetCurrentWeek(), 1);
    EXPECT_EQ(CurrentQuest(), 1);
    EXPECT_TRUE(Shown(Box("Enable/Require")));
    EXPECT_EQ(TextAt(Box("Enable/Require/Target")), "0/5");
    EXPECT_EQ(TextAt(Box("Enable/Require/Task")), Localized("txt_collect_weeky") + " <Color=#13FF00FF>Pink Gifts</Color>");
    EXPECT_EQ(TextAt(Box("Enable/Require/Rewards/Ticket")), "x1");
    EXPECT_EQ(TextAt(Box("Enable/Require/Rewards/Coin")), "2,000");
    EXPECT_FALSE(Shown(Box("Claim")));

    // Seven collected against a target of 5: the text stops at "5/5". The popup is hidden and
    // opened again so that the box reads the new count.
    ItemManager::Instance()->SetItemWeekyQuest(7);
    UICustomItem::Existing()->Hide();
    Seconds(0.5);
    OpenLoadout();
    EXPECT_EQ(TextAt(Box("Enable/Require/Target")), "5/5");
    ASSERT_TRUE(Shown(Box("Claim")));
    // Both are read before the tap, because the claim pays at once, ahead of the reward popup.
    int gold = Prefs::GetInt("Gold"), tickets = Tickets();
    ASSERT_TRUE(Tap(Box("Claim")));
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 2000);
    EXPECT_EQ(Tickets(), tickets + 1);
    // The count starts again from zero; the two items beyond the target are not carried into quest
    // 2.
    EXPECT_EQ(ItemManager::Instance()->GetItemWeekyQuest(), 0);
    TakeRewards();
    // A second tap that got through pays nothing.
    UICustomItem::Existing()->GetComponentInChildren<WeekyQuestPanel>(true)->ClaimWeekyQuest();
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 2000);
    // Quest 1 has no cooldown: quest 2 is open at once, and its own 600 s cooldown starts.
    EXPECT_EQ(CurrentQuest(), 2);
    EXPECT_TRUE(Shown(Box("Enable/Require")));
    EXPECT_EQ(TextAt(Box("Enable/Require/Target")), "0/8");

    // Quest 2 finished 100 s later: quest 3 waits until 600 s after quest 2 opened.
    MoveClock(TimeSpan::FromSeconds(100));
    ItemManager::Instance()->SetItemWeekyQuest(8);
    // The popup stays open this time, so the panel is told directly to look at the new count;
    // without this the Claim child would not be up to date for the tap.
    UICustomItem::Existing()->GetComponentInChildren<WeekyQuestPanel>(true)->CheckCurrentQuest();
    ASSERT_TRUE(Tap(Box("Claim")));
    // 2,000 from quest 1 and 3,000 from quest 2.
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 5000);
    EXPECT_EQ(CurrentQuest(), 3);
    TakeRewards();
    EXPECT_TRUE(Shown(Box("Disable")));
    EXPECT_FALSE(Shown(Box("Enable")));
    // 600 - 100 = 500 s, which is 8 min 20 s. TakeRewards has just let 1.6 s of game time run and
    // the text has not lost them, so the countdown follows the clock that MoveClock shifts.
    EXPECT_EQ(TextAt(Box("Disable/Time")), "00:08:20");
    // 500 - 499 leaves one second. The next step of 2 s goes past the end, and the frames after
    // each move give the panel time to redraw.
    MoveClock(TimeSpan::FromSeconds(499));
    Frames(2);
    EXPECT_EQ(TextAt(Box("Disable/Time")), "00:00:01");
    MoveClock(TimeSpan::FromSeconds(2));
    Frames(3);
    EXPECT_TRUE(Shown(Box("Enable/Require")));
    EXPECT_EQ(TextAt(Box("Enable/Require/Target")), "0/10");
}

TEST_F(WeeklyQuestTest, TheLastQuestsPayCrystalsAndTheChainWaitsForTheNextWeek) {
    OpenLoadout();
    // The first opening started week 1, which sets the quest to 1. Values stored before that would
    // have been replaced, so they are written now, with the popup hidden, and read on the second
    // opening.
    UICustomItem::Existing()->Hide();
    Seconds(0.5);
    // Quest 12 reached and finished.
    Prefs::SetInt("CurrentWeekyQuest", 12);
    ItemManager::Instance()->SetItemWeekyQuest(50);
    ItemManager::WriteTimestamp("TimeWaittingQuest", TimeFromToGoogle::Now());
    OpenLoadout();
    int crystals = Prefs::GetInt("TotalCrystal"), gold = Prefs::GetInt("Gold");
    ASSERT_TRUE(Tap(Box("Claim")));
    // This quest pays crystals in place of coins, so the gold must stay as it was.
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 30);
    EXPECT_EQ(Prefs::GetInt("Gold"), gold);
    // After quest 12 the number goes back to 1, but the box stays disabled: the number alone does
    // not open a quest.
    EXPECT_EQ(CurrentQuest(), 1);
    TakeRewards();
    EXPECT_TRUE(Shown(Box("Disable"))) << "the chain waits for the week's end";
    // A week later a new week starts: week 2, quest 1 open.
    MoveClock(TimeSpan::FromDays(7));
    UICustomItem::Existing()->Hide();
    Seconds(0.5);
    OpenLoadout();
    EXPECT_EQ(ItemManager::Instance()->GetCurrentWeek(), 2);
    EXPECT_TRUE(Shown(Box("Enable/Require")));
    // Week 2 asks for another kind of gift than week 1 did, so the task text shows that the week
    // really changed.
    EXPECT_EQ(TextAt(Box("Enable/Require/Task")), Localized("txt_collect_weeky") + " <Color=#13FF00FF>Orange Gifts</Color>");
}

TEST_F(WeeklyQuestTest, AQuestBeyondTheTableIsNeverRead) {
    // A week under way whose stored quest is beyond the table.
    ItemManager::WriteTimestamp("TimeWeekyQuest", TimeFromToGoogle::Now().AddDays(3));
    Prefs::SetInt("CurrentWeekyQuest", 40);
    OpenLoadout();
    EXPECT_FALSE(Shown(Box("Enable")));
    EXPECT_FALSE(Shown(Box("Claim")));
    // No check follows: the call has to return without reading entry 40 of the table.
    UICustomItem::Existing()->GetComponentInChildren<WeekyQuestPanel>(true)->ClaimWeekyQuest();
}

} // namespace
