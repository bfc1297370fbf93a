// The on-screen ad overlay driven headless on real time: the rewarded video pays only when its
// countdown runs out, the interstitial's close stays locked for its delay, the banner shows and
// hides, and the network's shows end through it.
#include "BuildPaths.h"
#include "CoreTest.h"

#include "core/AdOverlayView.h"

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"

#include <optional>

class AdOverlayTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Resources::SetDataDir(NR_SOURCE_DIR "/resources");
        overlay = AdOverlayView::Instance();
        ASSERT_NE(overlay, nullptr);
        ASSERT_TRUE(overlay->interstitialClose && overlay->rewardedClose);
        Frames(1);
    }
    // Real seconds (headless, real time follows unscaled frames).
    static void Real(double s) {
        double end = engine::Time::RealTime() + s;
        while (engine::Time::RealTime() + 1e-9 < end) engine::World::Instance().Step();
    }
    AdOverlayView* overlay = nullptr;
};

TEST_F(AdOverlayTest, RewardedPaysOnlyWhenTheCountdownRunsOut) {
    engine::Time::SetTimeScale(0); // ads play while the game is paused
    struct Case {
        double watch;
        bool closeEarly;
        std::optional<bool> expected;
    };
    const double length = overlay->rewardedSeconds;
    for (Case c : {Case{2.0, true, false}, Case{length - 0.5, true, false}, Case{length + 1.0, false, true}}) {
        int calls = 0;
        bool completed = false;
        overlay->ShowRewarded("unit", [&](bool done) {
            ++calls;
            completed = done;
        });
        ASSERT_TRUE(overlay->IsRewardedShown());
        Real(c.watch);
        if (c.closeEarly) {
            EXPECT_TRUE(overlay->IsRewardedShown());
            EXPECT_GT(overlay->RewardedSecondsLeft(), 0);
            overlay->rewardedClose->Press();
        }
        Real(1.0);
        overlay->OnCloseRewarded(); // a late press after the end changes nothing
        EXPECT_FALSE(overlay->IsRewardedShown());
        EXPECT_EQ(calls, 1) << "watched " << c.watch;
        EXPECT_EQ(completed, *c.expected) << "watched " << c.watch;
    }
    engine::Time::SetTimeScale(1);
}

TEST_F(AdOverlayTest, InterstitialClosesOnlyAfterItsDelay) {
    int closed = 0;
    overlay->ShowInterstitial("unit", [&] { ++closed; });
    ASSERT_TRUE(overlay->IsInterstitialShown());
    Real(overlay->interstitialCloseDelay - 0.5);
    EXPECT_FALSE(overlay->interstitialClose->IsInteractable());
    overlay->interstitialClose->Press();
    overlay->OnCloseInterstitial();
    EXPECT_TRUE(overlay->IsInterstitialShown());
    EXPECT_EQ(closed, 0);
    Real(1.0);
    ASSERT_TRUE(overlay->interstitialClose->IsInteractable());
    overlay->interstitialClose->Press();
    overlay->interstitialClose->Press();
    EXPECT_FALSE(overlay->IsInterstitialShown());
    EXPECT_EQ(closed, 1);
}

TEST_F(AdOverlayTest, ANewFullScreenAdEndsTheOneStillUp) {
    int interClosed = 0, rewards = 0, skips = 0;
    overlay->ShowInterstitial("a", [&] { ++interClosed; });
    overlay->ShowRewarded("b", [&](bool done) { ++(done ? rewards : skips); });
    EXPECT_EQ(interClosed, 1);
    EXPECT_FALSE(overlay->IsInterstitialShown());
    overlay->ShowRewarded("c", [&](bool done) { ++(done ? rewards : skips); });
    EXPECT_EQ(skips, 1);
    Real(overlay->rewardedSeconds + 0.5);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(skips, 1);
}

TEST_F(AdOverlayTest, BannerShowsAndHidesThroughTheNetwork) {
    SimulatedAdNetwork& net = SimulatedAdNetwork::Instance();
    net.SetView(overlay);
    net.ShowBanner("banner-1", nullptr);
    EXPECT_TRUE(overlay->IsBannerShown());
    net.HideBanner();
    EXPECT_FALSE(overlay->IsBannerShown());
}

TEST_F(AdOverlayTest, NetworkShowsEndThroughTheOverlay) {
    SimulatedAdNetwork& net = SimulatedAdNetwork::Instance();
    net.SetView(overlay);
    std::vector<SimShowResult> results;
    auto record = [&](SimShowResult r, const std::string&) { results.push_back(r); };
    net.Show(SimAdKind::Rewarded, "reward-1", record);
    Frames(2);
    EXPECT_TRUE(results.empty()); // waits for the player, not the outcome setting
    overlay->OnCloseRewarded();
    net.Show(SimAdKind::Rewarded, "reward-1", record);
    Real(overlay->rewardedSeconds + 0.5);
    net.Show(SimAdKind::Interstitial, "inter-1", record);
    Real(overlay->interstitialCloseDelay + 0.1);
    overlay->OnCloseInterstitial();
    EXPECT_EQ(results, (std::vector<SimShowResult>{SimShowResult::Skipped, SimShowResult::Completed, SimShowResult::Completed}));
}

TEST_F(AdOverlayTest, HeadlessScreenshotShowsTheOverlay) {
    overlay->ShowBanner("banner-1");
    overlay->ShowRewarded("unit", nullptr);
    Real(4.0);
    std::string file = ::testing::TempDir() + "ad-overlay-rewarded.png";
    EXPECT_TRUE(engine::Screen::Capture(file));
    overlay->OnCloseRewarded();
    overlay->ShowInterstitial("unit", nullptr);
    Real(1.0);
    EXPECT_TRUE(engine::Screen::Capture(::testing::TempDir() + "ad-overlay-interstitial.png"));
    overlay->HideBanner();
}
