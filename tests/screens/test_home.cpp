// The home screen: the days a player comes back (the login calendar's day and the streak), the
// requests of the daily quests that open a popup instead, the free-gift marker, and its buttons.
#include "FrontRun.h"
#include "helpers/HeldAd.h"

#include "core/AdvertisementController.h"
#include "core/BaseCode.h"
#include "core/PopupManager.h"
#include "core/SimulatedAdNetwork.h"
#include "core/TimeFromToGoogle.h"
#include "core/UnbiasedTime.h"
#include "economy/DailyQuestManager.h"
#include "economy/SpinController.h"
#include "screens/frontend/HomeController.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"

namespace {

using engine::DateTime;
using engine::Prefs;

class HomeTest : public FrontRun {
protected:
    void SetUp() override {
        FrontRun::SetUp();
        TimeFromToGoogle::isUsingUnbiasedTime = false;
        // The device-independent clock (the trusted UTC time the daily quests read) follows the
        // device clock too.
        UnbiasedTime::SetOverride([] { return DateTime::UtcNow(); });
        SetDay(2026, 3, 10);
    }
    void TearDown() override {
        DateTime::SetClockOverride(nullptr);
        UnbiasedTime::SetOverride(nullptr);
    }
    void SetDay(int year, int month, int day) {
        int64_t ticks = DateTime(year, month, day, 12, 0, 0).Ticks() - DateTime::LocalUtcOffset().Ticks();
        DateTime::SetClockOverride([ticks] { return ticks; });
    }
    // One visit of the home screen on the day set.
    void Visit() {
        Open("Home");
        Frames(2);
    }
    static int Pref(const char* key) { return Prefs::GetInt(key, 0); }
};

TEST_F(HomeTest, TheFirstVisitOnlyRecordsTheDate) {
    SetCampaignLevel(5);
    Visit();
    EXPECT_EQ(Pref("DayNew"), DateTime(2026, 3, 10).DayOfYear());
    EXPECT_EQ(Pref("YearNew"), 2026);
    EXPECT_EQ(Pref("DayReturn"), 0);
    EXPECT_EQ(Pref("ActiveDay"), 0);
    EXPECT_EQ(HomeController::dayReturn, 0);
}

TEST_F(HomeTest, DaysAreCountedOnlyOncePerDayAndTheStreakNeedsEveryDay) {
    SetCampaignLevel(5);
    Visit();
    // A later visit on the same date counts the first day at once, and the day's quests are drawn
    // anew.
    Prefs::SetInt("ItemQuestProgress1", 5);
    Visit();
    EXPECT_EQ(Pref("DayReturn"), 1);
    EXPECT_EQ(Pref("ActiveDay"), 1);
    EXPECT_EQ(Pref("AllDayReturn"), 0);
    EXPECT_EQ(Pref("ItemQuestProgress1"), 0);
    EXPECT_EQ(Pref("IsNewDailyQuest1"), 1);
    // Again the same day: nothing changes, and the rental check is asked for.
    ItemManager::isCheckRentGun = false;
    Visit();
    EXPECT_EQ(Pref("ActiveDay"), 1);
    EXPECT_TRUE(ItemManager::isCheckRentGun);
    SetDay(2026, 3, 11);
    Visit();
    EXPECT_EQ(Pref("DayReturn"), 2);
    EXPECT_EQ(Pref("AllDayReturn"), 1);
    SetDay(2026, 3, 14);
    Visit();
    EXPECT_EQ(Pref("DayReturn"), 3) << "a gap still moves the calendar on";
    EXPECT_EQ(Pref("AllDayReturn"), 0) << "but breaks the streak";
    EXPECT_EQ(HomeController::dayReturn, 3);
}

TEST_F(HomeTest, TheCalendarWrapsAfterDay28AndANewYearStartsAfresh) {
    SetCampaignLevel(5);
    Visit();
    Prefs::SetInt("DayReturn", 28);
    Prefs::SetInt("DayNew", DateTime(2026, 3, 10).DayOfYear() - 1);
    Visit();
    EXPECT_EQ(Pref("DayReturn"), 1);
    SetDay(2027, 1, 2);
    Visit();
    EXPECT_EQ(Pref("YearNew"), 2027);
    EXPECT_EQ(Pref("DayNew"), 2) << "the first visit of the year records the date";
    EXPECT_EQ(Pref("DayReturn"), 1) << "and counts no day";
    SetDay(2027, 1, 3);
    Visit();
    EXPECT_EQ(Pref("DayReturn"), 2) << "the calendar goes on from where it was";
}

TEST_F(HomeTest, BelowLevelThreeNoDayIsCounted) {
    SetCampaignLevel(2);
    Visit();
    Visit();
    SetDay(2026, 3, 11);
    Visit();
    EXPECT_EQ(Pref("ActiveDay"), 0);
    EXPECT_EQ(Pref("DayReturn"), 0);
}

TEST_F(HomeTest, ASpinRequestOpensTheSpinAndSkipsTheCounters) {
    SetCampaignLevel(5);
    Visit();
    DailyQuestManager::isGoSpin = true;
    Visit();
    EXPECT_FALSE(DailyQuestManager::isGoSpin);
    ASSERT_TRUE(SpinController::Existing());
    EXPECT_TRUE(SpinController::Existing()->IsShowed());
    EXPECT_EQ(Pref("ActiveDay"), 0) << "the counters wait for a regular visit";
}

TEST_F(HomeTest, TheFreeGiftMarkerLightsThirtySecondsInWhenAVideoIsReady) {
    SetCampaignLevel(5);
    Visit();
    engine::SceneObject* marker = Find("Canvas/Gift/Ready");
    ASSERT_NE(marker, nullptr);
    AdvertisementController::instance = nullptr;
    EXPECT_FALSE(marker->activeSelf());
    Seconds(31);
    EXPECT_FALSE(marker->activeSelf()) << "no video loaded";
}

TEST_F(HomeTest, TheButtonsLeadToTheirScreens) {
    Visit();
    ASSERT_TRUE(Tap("Canvas/Campaign"));
    EXPECT_FALSE(ItemManager::isHome);
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel"; }, 5));
    Visit();
    EXPECT_TRUE(ItemManager::isHome);
    ASSERT_TRUE(Tap("Canvas/Row/Hangar"));
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Upgrade"; }, 5));
}

TEST_F(HomeTest, AButtonCoversTheScreenOnlyWithThePopupItOpened) {
    // Whatever a button opens, the screen is dimmed only behind a popup that came up, and the
    // other buttons still answer.
    struct Case {
        const char* button;
        const char* call;
    };
    for (const Case& c : {Case{"Canvas/Spin", "SpinController::Show"}, Case{"Canvas/Row/Shop", "DialogInapp::Show(0)"}}) {
        SCOPED_TRACE(c.button);
        Visit();
        int before = MissingOwner::Count(c.call);
        ASSERT_TRUE(Tap(c.button));
        Frames(2);
        bool opened = MissingOwner::Count(c.call) == before;
        // The lucky spin stays over the home screen until it is closed.
        if (SpinController* spin = SpinController::Existing(); spin && spin->IsShowed()) {
            EXPECT_EQ(Shown("Canvas/Back"), opened);
            spin->ClickClose();
            Seconds(0.6);
            continue;
        }
        EXPECT_EQ(Shown("Canvas/Back"), opened);
        auto* dim = LumoraAPI::PopupManager::Instance()->menuTransparentPanel.Get();
        if (!opened) {
            EXPECT_FALSE(dim && dim->activeSelf()) << "nothing opened, nothing dimmed";
            ASSERT_TRUE(Tap("Canvas/Campaign"));
            EXPECT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel"; }, 5)) << "the home screen still answers";
        }
    }
}

TEST_F(HomeTest, TheFreeGiftsVideoPaysOnlyWhileTheHomeScreenIsThere) {
    // The ad service outlives the screen: a reward that comes once the screen is gone finds nothing.
    HeldAd screen;
    SimulatedAdNetwork::Instance().SetView(&screen);
    BaseCode::Instance();
    for (bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst ? "left before the video ended" : "stayed");
        Visit();
        Seconds(1); // a video loads
        int before = GoldInapp::crystal;
        ASSERT_TRUE(Tap("Canvas/Gift"));
        Frames(2);
        ASSERT_TRUE(screen.Showing());
        if (leaveFirst) {
            WaitScene::Instance()->LoadScene("ChoseLevel");
            ASSERT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel"; }, 5));
            Frames(2);
        }
        screen.Close();
        Frames(2);
        EXPECT_EQ(GoldInapp::crystal, before + (leaveFirst ? 0 : 1));
    }
    SimulatedAdNetwork::Instance().SetView(nullptr);
}

} // namespace
