// The revive offer in the real play scene: a lost ship counts down five seconds, skip or the end
// of the countdown shows the loss, gold and crystals are charged as the price tables say (and as
// the labels show), a failed payment changes nothing, and a video pays only when watched to the end.
#include "ScreenRun.h"

#include "battle/ReviveGold.h"
#include "core/AdvertisementController.h"
#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "core/SimulatedAdNetwork.h"
#include "economy/AchivermentManager.h"
#include "screens/ingame/DialogPauseAds.h"
#include "screens/ingame/UISaveMe.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Prefs.h"

namespace {

using State = GameManager::State;
using engine::Prefs;

const std::string OFFER = "Canvas/DialogSaveMe";
const std::string BUTTONS = OFFER + "/Panel/Buttons/";

class ReviveTest : public ScreenRun {
protected:
    // A player past the free revives (stored level 5) with money in the wallet.
    void SetUp() override {
        // The campaign level follows the levels passed.
        Prefs::SetInt("Level", 5);
        AchivermentManager::LoadData();
        Prefs::SetInt("Gold", 100000);
        Prefs::SetInt("TotalCrystal", 50);
        // The facade is there from the start, so a video is loaded by the time the ship is lost.
        BaseCode::Instance();
        StartLevel(1);
    }
    static UISaveMe& Offer() { return *UISaveMe::instance(); }
    static int Countdown() { return std::stoi(TextAt(OFFER + "/Panel/Count/Seconds")); }
    // Waits for the resume popup and taps its button.
    void Resume() {
        ASSERT_TRUE(run.RunUntil([] { return TopPopup<DialogPauseAds>() != nullptr; }, 2)) << "no resume popup";
        EXPECT_TRUE(GAMESTATE::isPauseAds);
        Seconds(0.5);
        ASSERT_TRUE(Tap(PopupPath("DialogPauseAds") + "/Resume"));
        Seconds(0.5);
        EXPECT_FALSE(GAMESTATE::isPauseAds);
        EXPECT_EQ(GameManager::state, State::Playing);
        EXPECT_TRUE(GameManager::Instance()->player->activeSelf());
    }
};

TEST_F(ReviveTest, TheCountdownRunsFiveSecondsThenTheLossShowsWithoutATap) {
    LoseTheShip();
    ASSERT_TRUE(Shown(OFFER));
    EXPECT_EQ(Countdown(), 5);
    // Gold, video and crystals are offered; the free revive is long gone at level 5.
    EXPECT_FALSE(Shown(BUTTONS + "Free"));
    EXPECT_TRUE(Shown(BUTTONS + "Gold"));
    EXPECT_TRUE(Shown(BUTTONS + "Crystal"));
    EXPECT_TRUE(Shown(BUTTONS + "Video"));
    EXPECT_FALSE(Shown(OFFER + "/Panel/Skip"));
    Seconds(1.05);
    EXPECT_EQ(Countdown(), 4);
    EXPECT_FALSE(Shown(OFFER + "/Panel/Skip"));
    // The skip button shows once fewer than two seconds are left.
    Seconds(2.1);
    EXPECT_TRUE(Shown(OFFER + "/Panel/Skip"));
    EXPECT_FALSE(Shown(Hub().dialogLose));
    Seconds(2);
    EXPECT_FALSE(Shown(OFFER));
    EXPECT_TRUE(Shown(Hub().dialogLose));
}

TEST_F(ReviveTest, SlowMotionDoesNotStretchTheCountdown) {
    LoseTheShip();
    ASSERT_TRUE(Shown(OFFER));
    // The lifted finger's slow motion: the countdown still ends five real seconds later.
    engine::Time::SetTimeScale(0.1f);
    Seconds(3);
    EXPECT_EQ(Countdown(), 2);
    Seconds(2.1);
    EXPECT_TRUE(Shown(Hub().dialogLose));
}

TEST_F(ReviveTest, TheCountdownReadsTheRealClockWhateverTheFramesDo) {
    // In the window the five seconds are real seconds, however many steps the frames ran in them:
    // frames as slow as two steps of real time each (capped catch-up) or as fast as half a step.
    bool first = true;
    for (double realPerStep : {2.0, 0.5}) {
        SCOPED_TRACE(realPerStep);
        if (!first) {
            // The next case plays the level afresh.
            run.Start(1, 0);
            ASSERT_TRUE(run.RunUntil([] { return SceneName() != "Level"; }, 5));
            ASSERT_TRUE(run.RunUntil(InLevel, 10));
            ASSERT_TRUE(run.RunUntil([] { return GameManager::countMove >= 2; }, 10));
        }
        first = false;
        LoseTheShip();
        ASSERT_TRUE(Shown(OFFER));
        double real = engine::Time::unscaledTimeAsDouble();
        engine::Time::UseWallClock(true);
        engine::Time::SetWallClockOverride([&real] { return real; });
        int steps = 0;
        while (Shown(OFFER) && steps < 2000) {
            real += realPerStep * engine::Time::STEP;
            Frames(1);
            ++steps;
        }
        engine::Time::SetWallClockOverride(nullptr);
        engine::Time::UseWallClock(false);
        EXPECT_TRUE(Shown(Hub().dialogLose));
        EXPECT_NEAR(steps * realPerStep * engine::Time::STEP, UISaveMe::COUNTDOWN_SECONDS, 0.05) << steps << " steps";
    }
}

TEST_F(ReviveTest, SkipShowsTheLossAndTheBackKeySkipsToo) {
    LoseTheShip();
    Seconds(3.5);
    ASSERT_TRUE(Tap(OFFER + "/Panel/Skip"));
    EXPECT_FALSE(Shown(OFFER));
    EXPECT_TRUE(Shown(Hub().dialogLose));
}

TEST_F(ReviveTest, TheBackKeyClosesAnOpenPopupFirstThenSkips) {
    Prefs::SetInt("Gold", 0);
    GoldInapp::gold = 0;
    LoseTheShip();
    ASSERT_TRUE(Tap(BUTTONS + "Gold"));
    ASSERT_NE(TopPopup<DialogConfirm>(), nullptr);
    Back();
    Seconds(0.5);
    EXPECT_EQ(TopPopup<DialogConfirm>(), nullptr);
    EXPECT_TRUE(Shown(OFFER)) << "one press closes only the popup";
    Back();
    EXPECT_FALSE(Shown(OFFER));
    EXPECT_TRUE(Shown(Hub().dialogLose));
}

TEST_F(ReviveTest, AGoldReviveChargesTheTablesPriceAndResumesTheRun) {
    LoseTheShip();
    const int price = ReviveGold().CampainReviveGold(1, 0);
    ASSERT_GT(price, 0);
    EXPECT_EQ(TextAt(BUTTONS + "Gold/Label"), engine::FormatNumber(price, 0));
    const int before = GoldInapp::gold;
    ASSERT_TRUE(Tap(BUTTONS + "Gold"));
    EXPECT_EQ(GoldInapp::gold, before - price);
    EXPECT_EQ(Prefs::GetInt("Gold", 0), before - price);
    EXPECT_FALSE(Shown(OFFER));
    Resume();
    EXPECT_TRUE(GameManager::relifeInlevel);
    // The next loss in the level offers the same price again.
    LoseTheShip();
    EXPECT_EQ(TextAt(BUTTONS + "Gold/Label"), engine::FormatNumber(price, 0));
}

TEST_F(ReviveTest, NotEnoughGoldStopsTheCountdownAndChangesNothing) {
    Prefs::SetInt("Gold", 10);
    GoldInapp::gold = 10;
    LoseTheShip();
    ASSERT_TRUE(Tap(BUTTONS + "Gold"));
    DialogConfirm* dialog = TopPopup<DialogConfirm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(Offer().isActiveAround);
    float left = Offer().timeRun;
    Seconds(3);
    EXPECT_FLOAT_EQ(Offer().timeRun, left);
    EXPECT_EQ(GoldInapp::gold, 10);
    // No: the countdown goes on where it stood.
    ASSERT_TRUE(Tap(PopupPath("DialogConfirm") + "/No"));
    Seconds(0.5);
    EXPECT_TRUE(Offer().isActiveAround);
    EXPECT_LT(Offer().timeRun, left);
}

// VIP level, crystal revives already taken and whether it is the boss revive; the label and the
// charge agree, the level's first crystal revive costing one whatever the VIP.
TEST_F(ReviveTest, TheCrystalLabelShowsThePriceThatIsCharged) {
    struct Case {
        int vip, taken, boss;
        int price;
    };
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 1, 0, 1}, {0, 2, 0, 1},    // VIP 0-4: always one
        {5, 0, 0, 1}, {5, 1, 0, 2}, {5, 2, 0, 2},    // VIP 5-11: one, then two
        {12, 0, 0, 1}, {12, 1, 0, 2}, {12, 2, 0, 4}, // VIP 12 and above: one, two, then four
        {3, 1, 12, 2}, {3, 0, 12, 1},                // boss 12's revive, unless it is the level's first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("vip " + std::to_string(c.vip) + ", taken " + std::to_string(c.taken) + ", boss " + std::to_string(c.boss));
        ItemManager::vip = c.vip;
        Hub().countRelife = c.taken;
        GameManager::Instance()->dieByBossCampaign = c.boss;
        Hub().ShowSaveMe();
        EXPECT_EQ(TextAt(BUTTONS + "Crystal/Label"), "x" + std::to_string(c.price));
        EXPECT_EQ(Hub().CrystalReviveCharge(), c.price);
        const int crystals = GoldInapp::crystal;
        Hub().ClickRelifeCrystal();
        EXPECT_EQ(GoldInapp::crystal, crystals - c.price);
        EXPECT_EQ(Hub().countRelife, c.taken + 1);
        Hub().HideSaveMe();
        if (DialogPauseAds* resume = TopPopup<DialogPauseAds>()) resume->ClickResume();
        Seconds(0.5);
    }
}

TEST_F(ReviveTest, AFailedCrystalPaymentLeavesTheCountAndThePrice) {
    ItemManager::vip = 12;
    Hub().countRelife = 1;
    Prefs::SetInt("TotalCrystal", 1);
    GoldInapp::crystal = 1;
    LoseTheShip();
    EXPECT_EQ(TextAt(BUTTONS + "Crystal/Label"), "x2");
    ASSERT_TRUE(Tap(BUTTONS + "Crystal"));
    EXPECT_NE(TopPopup<DialogConfirm>(), nullptr);
    EXPECT_EQ(Hub().countRelife, 1);
    EXPECT_EQ(GoldInapp::crystal, 1);
    EXPECT_EQ(Hub().CrystalReviveCharge(), 2);
}

// The video network's face, holding a video open until the test ends it.
class HeldVideo : public AdNetworkView {
public:
    std::function<void(bool)> finish;
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowInterstitial(const std::string&, std::function<void()> closed) override { closed(); }
    void ShowRewarded(const std::string&, std::function<void(bool)> finished) override { finish = std::move(finished); }
};

TEST_F(ReviveTest, AVideoPaysOnlyWhenWatchedToTheEndAndTheCountdownWaitsForIt) {
    HeldVideo view;
    SimulatedAdNetwork::Instance().SetView(&view);
    LoseTheShip();
    ASSERT_TRUE(Shown(BUTTONS + "Video"));
    ASSERT_TRUE(AdvertisementController::instance && AdvertisementController::instance->isLoadedReward);

    // Skipped: no revive, and the countdown goes on from where it stood.
    ASSERT_TRUE(Tap(BUTTONS + "Video"));
    ASSERT_TRUE(view.finish);
    float left = Offer().timeRun;
    Seconds(8);
    EXPECT_TRUE(Shown(OFFER)) << "the countdown ran out while the video played";
    EXPECT_FLOAT_EQ(Offer().timeRun, left);
    view.finish(false);
    view.finish = nullptr;
    Frames(2);
    EXPECT_TRUE(Shown(OFFER));
    EXPECT_EQ(TopPopup<DialogPauseAds>(), nullptr);
    EXPECT_TRUE(Offer().isActiveAround);

    // Watched to the end, long after the countdown would have run out: the revive comes.
    ASSERT_TRUE(run.RunUntil([] { return AdvertisementController::instance->isLoadedReward; }, 3));
    ASSERT_TRUE(Tap(BUTTONS + "Video"));
    ASSERT_TRUE(view.finish);
    Seconds(6);
    view.finish(true);
    SimulatedAdNetwork::Instance().SetView(nullptr);
    EXPECT_FALSE(Shown(Hub().dialogLose));
    Resume();
}

TEST_F(ReviveTest, AVideoThatCannotShowGivesTheCountdownBack) {
    SimulatedAdNetwork::Instance().SetOutcome(AdOutcome::Fail);
    LoseTheShip();
    ASSERT_TRUE(Tap(BUTTONS + "Video"));
    Frames(3);
    SimulatedAdNetwork::Instance().SetOutcome(std::nullopt);
    EXPECT_TRUE(Shown(OFFER));
    EXPECT_TRUE(Offer().isActiveAround);
    EXPECT_EQ(TopPopup<DialogPauseAds>(), nullptr);
}

// Stored campaign level 1: the first revive of the level is free and alone; the second has no gold.
class NewPlayerReviveTest : public ScreenRun {
protected:
    void SetUp() override {
        Prefs::SetInt("Level", 1);
        StartLevel(1);
    }
};

TEST_F(NewPlayerReviveTest, TheFirstReviveIsFreeAndTheNextHasNoGold) {
    LoseTheShip();
    EXPECT_TRUE(Shown(BUTTONS + "Free"));
    for (const char* paid : {"Gold", "Crystal", "Video"}) EXPECT_FALSE(Shown(BUTTONS + paid)) << paid;
    ASSERT_TRUE(Tap(BUTTONS + "Free"));
    ASSERT_TRUE(run.RunUntil([] { return TopPopup<DialogPauseAds>() != nullptr; }, 2));
    Seconds(0.5);
    ASSERT_TRUE(Tap(PopupPath("DialogPauseAds") + "/Resume"));
    Seconds(0.5);
    ASSERT_EQ(GameManager::state, State::Playing);
    LoseTheShip();
    ASSERT_TRUE(Shown(OFFER));
    EXPECT_FALSE(Shown(BUTTONS + "Free"));
    EXPECT_TRUE(Shown(BUTTONS + "Crystal"));
    EXPECT_FALSE(Shown(BUTTONS + "Gold"));
}

} // namespace
