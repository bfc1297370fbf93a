// The level map in its real scene: where it scrolls to, the next level it opens after a first
// clear, its tabs and pending requests, the weekly-quest box and countdown, the tournament gates,
// the culling of nodes off the screen, and the restore offer after a reinstall.
#include "FrontRun.h"

#include "core/DialogConfirm.h"
#include "core/LanguageSetting.h"
#include "core/LocalizationManager.h"
#include "core/TimeFromToGoogle.h"
#include "economy/DailyQuestManager.h"
#include "hangar/loadout/UICustomItem.h"
#include "screens/map/LevelItem.h"
#include "screens/map/UIChooseLevel.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "screens/ScreenText.h"
#include "state/SavedGamePopup.h"

#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Device.h"

#include <cmath>

namespace {

using engine::Prefs;
using engine::TimeSpan;

// Drives the real map scene. Tests write the campaign level and static flags before OpenMap, so
// that the map starts with them, then let time run and read positions, groups and popups from the
// live instance. Map and HeightOf dereference that instance unchecked, so a test has to open the
// map first.
class LevelMapTest : public FrontRun {
protected:
    static UIChooseLevel& Map() { return *UIChooseLevel::instance(); }
    // Takes a zero-based index: level n is at index n - 1, so HeightOf(39) is where the map stands
    // for level 40.
    static float HeightOf(int index) { return UIChooseLevel::TargetHeight(Map().listLevel[static_cast<size_t>(index)].Get()); }
    // Opens the map and returns the height it starts from (after its first frame).
    float OpenMap() {
        // A test may open the map twice. The old instance is remembered because a wait for just
        // any instance would end at once on the map being replaced.
        UIChooseLevel* before = UIChooseLevel::instance();
        WaitScene::Instance()->LoadScene("ChoseLevel");
        EXPECT_TRUE(run.RunUntil([before] { return UIChooseLevel::instance() && UIChooseLevel::instance() != before; }, 5));
        Frames(1);
        return Map().LevelHeight();
    }
    // The default outlasts the two-second scroll of a first visit.
    void Settle(double seconds = 2.5) { Seconds(seconds); }
};

TEST_F(LevelMapTest, TheMapHoldsOneNodePerLevelInOrderAndTheMissionNodes) {
    OpenMap();
    ASSERT_EQ(Map().maxLevel, 68);
    for (int i = 0; i < 68; ++i) {
        // An empty reference has to stop the test here, since the next line dereferences it.
        ASSERT_TRUE(Map().listLevel[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Map().listLevel[static_cast<size_t>(i)]->level, i + 1);
        if (i > 0) {
            // The target height falls as the level rises, so a smaller value means a node higher
            // up the map.
            EXPECT_LT(HeightOf(i), HeightOf(i - 1)) << "level " << i + 1 << " lies above level " << i;
        }
    }
    EXPECT_EQ(Map().listLevelSpecial.size(), 10u);
}

TEST_F(LevelMapTest, FirstVisitJumpsThirtyBackThenScrollsToTheLevel) {
    // Indexes are zero-based. The jump goes to stored - 30: 40 gives 10 (the node of level 11) and
    // 68 gives 38. The scroll ends at stored - 1, which is 39 for level 40, but the last level
    // stops at 66 instead of 67.
    struct Case {
        int stored, jumpIndex, scrollIndex;
    };
    // Level 40 jumps to the node of index 10 and scrolls to 39; the last level scrolls to 66.
    for (Case c : {Case{40, 10, 39}, Case{68, 38, 66}}) {
        SCOPED_TRACE(c.stored);
        // Set again for each case, so the second opening counts as a first visit too.
        GAMESTATE::scrollLevelFirstTime = true;
        Prefs::SetInt("Level", c.stored);
        float start = OpenMap();
        float jump = HeightOf(c.jumpIndex), target = HeightOf(c.scrollIndex);
        // One frame of the scroll may already have run when the start is read, so 5% of the whole
        // distance is allowed.
        EXPECT_NEAR(start, jump, std::fabs(target - jump) * 0.05f) << "the first frame starts from the jump";
        Seconds(1);
        EXPECT_NE(Map().LevelHeight(), target) << "the scroll takes two seconds";
        // With the second above this makes 2.5 s, past the end of the scroll.
        Settle(1.5);
        EXPECT_NEAR(Map().LevelHeight(), target, 0.01f);
    }
}

TEST_F(LevelMapTest, LaterVisitsGoBackToTheLevelLastPlayed) {
    GAMESTATE::scrollLevelFirstTime = false;
    GAMESTATE::recordlevelPlay = 12;
    SetCampaignLevel(13);
    float start = OpenMap();
    // With level 12 played last, the map starts at index 8 (level 9) and ends at index 12 (level
    // 13), a run of four nodes that is over within 1.2 s.
    EXPECT_NEAR(start, HeightOf(8), 0.5f);
    Settle(1.2);
    EXPECT_NEAR(Map().LevelHeight(), HeightOf(12), 0.01f) << "the node of the level after the one played";
}

TEST_F(LevelMapTest, BelowLevelFiveTheMapNeitherJumpsNorScrolls) {
    SetCampaignLevel(4);
    float start = OpenMap();
    Settle();
    // The height is compared with the map's own start, so even a short scroll would show.
    EXPECT_FLOAT_EQ(Map().LevelHeight(), start);
    EXPECT_TRUE(Shown(Map().questObject)) << "the weekly box shows above level 3";
    SetCampaignLevel(3);
    OpenMap();
    EXPECT_FALSE(Shown(Map().questObject));
}

TEST_F(LevelMapTest, NodesOffTheScreenAreSwitchedOffAsTheMapScrolls) {
    GAMESTATE::scrollLevelFirstTime = true;
    SetCampaignLevel(40);
    OpenMap();
    // Nodes are switched by where the view is, so the scroll has to end at level 40 before they
    // are looked at.
    Settle();
    EXPECT_TRUE(Map().listLevel[39]->object()->activeSelf());
    EXPECT_FALSE(Map().listLevel[0]->object()->activeSelf()) << "level 1 lies far below the view";
    EXPECT_FALSE(Map().listLevel[67]->object()->activeSelf());
}

TEST_F(LevelMapTest, AFirstClearOpensTheNextLevelsLoadoutUnlessATabIsAskedFor) {
    SetCampaignLevel(2);
    ItemManager::isPassCampaign = true;
    OpenMap();
    // The two waits stand on either side of the 1.2 s delay: nothing may be open after 1.0 s, and
    // the loadout must be there after 1.5 s.
    Seconds(1.0);
    EXPECT_EQ(UICustomItem::Existing(), nullptr) << "the node opens after 1.2 s";
    Seconds(0.5);
    ASSERT_NE(UICustomItem::Existing(), nullptr);
    EXPECT_EQ(GameManager::levelScene, 2);

    // The first loadout has to be gone, or the check for none after the second opening would find
    // it.
    UICustomItem::Existing()->Hide();
    Seconds(1);
    // isPassCampaign is still set from the first half, so both requests are pending and the
    // endless one has to win. It is used up by this visit, while the other flag stays.
    DailyQuestManager::isGoEndless = true;
    OpenMap();
    Seconds(2);
    EXPECT_EQ(UICustomItem::Existing(), nullptr) << "only the endless tab opens";
    EXPECT_TRUE(Shown(Map().groupEndless));
    EXPECT_FALSE(Shown(Map().groupCampaign));
    EXPECT_FALSE(DailyQuestManager::isGoEndless);
    EXPECT_TRUE(ItemManager::isPassCampaign) << "the flag waits for the next run";
}

TEST_F(LevelMapTest, TabsShowOneContentAndClearTheShipRecommendation) {
    OpenMap();
    // A value other than 0 before the tap, so that the 0 read afterwards proves the reset.
    ItemManager::shipRecommend = 5;
    ASSERT_TRUE(Tap("Canvas/Tabs/Boss"));
    EXPECT_TRUE(Shown(Map().groupBoss));
    EXPECT_FALSE(Shown(Map().groupCampaign));
    EXPECT_EQ(ItemManager::shipRecommend, 0);
    ASSERT_TRUE(Tap("Canvas/Tabs/Campaign"));
    EXPECT_TRUE(Shown(Map().groupCampaign));
    EXPECT_FALSE(Shown(Map().groupBoss));
}

TEST_F(LevelMapTest, TheBossTabNamesTheBossInTheLanguageShown) {
    OpenMap();
    ASSERT_TRUE(Tap("Canvas/Tabs/Boss"));
    Frames(2);
    EXPECT_EQ(TextAt("Canvas/Boss/Name"), "Iron Bastion");
    // The boss list reads its names from the map's list: level 4k is boss k.
    EXPECT_EQ(Map().BossName(8), Localized("boss_name_2"));
    // 140 = 4 x 35, so this asks for boss 35, far past the map's 68 levels. A name without a text
    // would come back as its key.
    EXPECT_NE(Map().BossName(140), "boss_name_35") << "every name has its text";
    EXPECT_EQ(Map().BossName(2), "") << "level 2 has no boss";

    Localization::LocalizationManager::Instance()->ChangeLaguage(Localization::LanguageSetting::Japanese);
    OpenMap();
    ASSERT_TRUE(Tap("Canvas/Tabs/Boss"));
    Frames(2);
    EXPECT_EQ(TextAt("Canvas/Boss/Name"), "鉄壁要塞");
    EXPECT_EQ(Map().BossName(4), "鉄壁要塞");
}

TEST_F(LevelMapTest, TheTournamentNeedsLevelElevenAndTheNetwork) {
    SetCampaignLevel(11);
    engine::Device::SetReachabilitySetting(false);
    OpenMap();
    ASSERT_TRUE(Tap("Canvas/Header/Tournament"));
    Seconds(0.5);
    EXPECT_EQ(DialogText(), Localized("msg_check_internet"));
    // The first message is closed so that the next DialogText reads the level refusal and not this
    // one.
    TopPopup<DialogConfirm>()->OnClickOk();
    Seconds(0.5);
    // The map stays open while the level and the network change, so the gate has to judge both at
    // the tap.
    SetCampaignLevel(10);
    engine::Device::SetReachabilitySetting(true);
    ASSERT_TRUE(Tap("Canvas/Header/Tournament"));
    Seconds(0.5);
    EXPECT_EQ(DialogText(), Localized("msg_pass_x_lv_campaign_first", 10));
    EXPECT_EQ(SceneName(), "ChoseLevel");
    // Device settings outlive the test, so the override is taken back for those that follow.
    engine::Device::SetReachabilitySetting(std::nullopt);
}

TEST(LevelMapCountdown, ARemainingDayIsShown) {
    // The week's or the wait's remainder: from one whole day on, the days are named.
    auto span = [](int d, int h, int m, int s) { return TimeSpan::FromSeconds(((d * 24 + h) * 60 + m) * 60.0 + s); };
    EXPECT_EQ(UIChooseLevel::CountdownText(span(0, 3, 5, 9)), "03:05:09");
    std::string oneDay = UIChooseLevel::CountdownText(span(1, 3, 5, 9));
    // The clock part 03:05:09 holds no "01", so a match can only come from the day. The word
    // around the number is left open.
    EXPECT_NE(oneDay.find("01"), std::string::npos);
    EXPECT_NE(oneDay, "03:05:09") << "1 day 3 h is not 3 h";
    EXPECT_NE(oneDay.find(" 03:05:09"), std::string::npos);
    EXPECT_NE(UIChooseLevel::CountdownText(span(3, 4, 0, 1)).find(" 04:00:01"), std::string::npos);
}

TEST_F(LevelMapTest, TheWeeklyWaitBlocksTheBoxUntilItRunsOut) {
    SetCampaignLevel(8);
    engine::DateTime now = TimeFromToGoogle::Now();
    // 27 h 5 min 9 s is 1 day and 03:05:09.
    ItemManager::WriteTimestamp("TimeWaittingQuest", now.AddSeconds((27 * 60 + 5) * 60 + 9));
    OpenMap();
    Frames(2);
    EXPECT_FALSE(ItemManager::isQuestAvaiable);
    EXPECT_TRUE(Shown(Map().questDisable));
    EXPECT_FALSE(Shown(Map().rewardQuest));
    std::string shown = TextAt("Canvas/Quest/Time");
    // The wait runs on while the map loads, so the last digit of the minutes and the seconds are
    // not fixed.
    EXPECT_NE(shown.find(" 03:0"), std::string::npos) << shown;
    EXPECT_NE(shown.find("01"), std::string::npos) << "the wait of 1 day 3 h names its day: " << shown;
}

TEST_F(LevelMapTest, TheRestoreOfferRunsTheMigrationWhetherOkIsTappedOrNot) {
    OpenMap();
    bool applied = false;
    auto snapshot = std::make_shared<SyncData>();
    snapshot->level = 20;
    // The callback receives the player's choice and writes to a local by reference, so the offer
    // has to be answered before this test returns.
    Map().OnCheckSyncCallback(snapshot, true, [&](bool restore) { applied = restore; });
    Seconds(0.5);
    SavedGamePopup* offer = TopPopup<SavedGamePopup>();
    ASSERT_NE(offer, nullptr);
    offer->OnClickRestore();
    Seconds(0.5);
    EXPECT_TRUE(applied);
    ASSERT_NE(TopPopup<DialogConfirm>(), nullptr) << "the restart message";
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Nobody taps Ok: the game still migrates before it quits.
    Seconds(5);
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(MissingOwner::Count("SwipPrefShip::CheckSwipShip"), 0) << "the migration has its owner";
    // The quit request is global and would otherwise still stand in the next test.
    engine::Application::Reset();
}

} // namespace
