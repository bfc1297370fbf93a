// The pause menu and the hub's back key in the real play scene: the pause button and Escape freeze
// the level and mute it, the back key resumes (one step a press, and no ad over the run), an ad
// that covers the run pauses it, the switches store the settings, and the menu button leaves the
// level with the run's extras dropped.
#include "ScreenRun.h"
#include "helpers/HeldAd.h"

#include "core/BaseCode.h"
#include "core/SimulatedAdNetwork.h"
#include "core/SoundManager.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIPause.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioSource.h"

#include <string>

namespace {

using engine::Prefs;
using engine::Time;

const std::string PAUSE_BUTTON = "Canvas/Hud/TopBar/BtnPause";

class PauseTest : public ScreenRun {
protected:
    void SetUp() override { StartLevel(1); }
    static bool Paused() {
        return Time::timeScale() == 0 && ItemManager::isPause && engine::AudioListener::volume() == 0 &&
               TopPopup<UIPause>() != nullptr;
    }
    static bool Running() { return Time::timeScale() == 1 && !ItemManager::isPause && engine::AudioListener::volume() == 1; }
};

TEST_F(PauseTest, ThePauseButtonFreezesTheLevelAndTheBackKeyResumesIt) {
    run.fingerDown = true;
    Seconds(3);
    ASSERT_TRUE(Tap(PAUSE_BUTTON));
    Seconds(0.5);
    ASSERT_TRUE(Paused());
    // Nothing moves while paused: the play-time counter stands still.
    TimeController* clock = TimeController::Instance();
    int played = clock->timebonus;
    double gameTime = Time::timeAsDouble();
    Seconds(3);
    EXPECT_EQ(clock->timebonus, played);
    EXPECT_EQ(Time::timeAsDouble(), gameTime);
    Back();
    Seconds(0.5);
    EXPECT_TRUE(Running());
    EXPECT_EQ(TopPopup<UIPause>(), nullptr);
    // Escape in play pauses as the button does.
    Back();
    Seconds(0.5);
    EXPECT_TRUE(Paused());
    ASSERT_TRUE(Tap(PopupPath("UIPause") + "/Resume"));
    Seconds(0.5);
    EXPECT_TRUE(Running());
}

TEST_F(PauseTest, TheSwitchesStoreSoundAndMusic) {
    ASSERT_TRUE(Tap(PAUSE_BUTTON));
    Seconds(0.5);
    ASSERT_TRUE(Paused());
    EXPECT_EQ(TextAt(PopupPath("UIPause") + "/Sound/Switch/Label"), "ON");
    EXPECT_EQ(TextAt(PopupPath("UIPause") + "/Music/Switch/Label"), "ON");
    ASSERT_TRUE(Tap(PopupPath("UIPause") + "/Sound/Switch"));
    ASSERT_TRUE(Tap(PopupPath("UIPause") + "/Music/Switch"));
    EXPECT_EQ(TextAt(PopupPath("UIPause") + "/Sound/Switch/Label"), "OFF");
    EXPECT_EQ(TextAt(PopupPath("UIPause") + "/Music/Switch/Label"), "OFF");
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
    EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
    // The next pause reads them back.
    ASSERT_TRUE(Tap(PopupPath("UIPause") + "/Resume"));
    Seconds(0.5);
    ASSERT_TRUE(Tap(PAUSE_BUTTON));
    Seconds(0.5);
    EXPECT_EQ(TextAt(PopupPath("UIPause") + "/Sound/Switch/Label"), "OFF");
    EXPECT_EQ(TextAt(PopupPath("UIPause") + "/Music/Switch/Label"), "OFF");
}

TEST_F(PauseTest, LeavingDropsTheRunsExtrasAndGoesHome) {
    ItemManager::activeBoom = ItemManager::activeInvi = ItemManager::life = true;
    ItemManager::powerUp = ItemManager::superPower = true;
    ItemManager::shipTryNow = 3;
    GameManager::difficultLevelCampaign = 2;
    ASSERT_TRUE(Tap(PAUSE_BUTTON));
    Seconds(0.5);
    ASSERT_TRUE(Tap(PopupPath("UIPause") + "/Menu"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Home"; }, 5));
    EXPECT_TRUE(Running());
    for (bool flag : {ItemManager::activeBoom, ItemManager::activeInvi, ItemManager::life, ItemManager::powerUp,
                      ItemManager::superPower})
        EXPECT_FALSE(flag);
    EXPECT_EQ(ItemManager::shipTryNow, 0);
    EXPECT_EQ(GameManager::difficultLevelCampaign, 0);
}

TEST_F(PauseTest, NoPauseOutsidePlay) {
    // The win fly-off.
    GameManager::state = GameManager::State::WaitWin;
    Back();
    Hub().ClickPause();
    Seconds(0.3);
    EXPECT_TRUE(Running());
    // A lost ship.
    GameManager::state = GameManager::State::Die;
    UIPause::PauseActive();
    EXPECT_TRUE(Running());
    GameManager::state = GameManager::State::Playing;
    // The tutorial.
    GameContext::Instance()->isTutorial = true;
    Back();
    Hub().ClickPause();
    Seconds(0.3);
    EXPECT_TRUE(Running());
    GameContext::Instance()->isTutorial = false;
}

TEST_F(PauseTest, GoingToTheBackgroundPausesThePlay) {
    engine::Application::NotifyPause(true);
    Seconds(0.5);
    EXPECT_TRUE(Paused());
    engine::Application::NotifyPause(false);
    Seconds(0.5);
    EXPECT_TRUE(Paused()) << "coming back leaves the menu up";
}

TEST_F(PauseTest, OnePressOfTheBackKeyIsOneStepAndNoAdComesOverTheRun) {
    // The scene's back button and the hub both hear the key; the press does one thing, and while
    // the run goes on (playing or paused) no interstitial is asked for.
    BaseCode* ads = BaseCode::Instance();
    const engine::DateTime never = ads->lastTimeShow;
    run.fingerDown = true;
    Seconds(2);
    struct Step {
        const char* what;
        bool pausedAfter;
    };
    for (const Step& step : {Step{"playing: pauses", true}, Step{"paused: resumes", false}, Step{"again: pauses", true},
                             Step{"again: resumes", false}}) {
        SCOPED_TRACE(step.what);
        Back();
        Seconds(0.5);
        EXPECT_EQ(Paused(), step.pausedAfter);
        if (!step.pausedAfter) {
            EXPECT_TRUE(Running());
        }
        EXPECT_EQ(TopPopup<UIPause>() != nullptr, step.pausedAfter) << "one pause menu, or none";
        EXPECT_EQ(ads->lastTimeShow, never) << "no ad was asked for";
        EXPECT_EQ(SimulatedAdNetwork::Instance().showsRequested, 0);
    }
}

TEST_F(PauseTest, AnAdOverThePlayPausesItAndOnlyThePlayerResumes) {
    HeldAd screen;
    SimulatedAdNetwork::Instance().SetView(&screen);
    run.fingerDown = true;
    Seconds(2);
    struct Ad {
        const char* kind;
        SimAdKind type;
    };
    for (const Ad& ad : {Ad{"interstitial", SimAdKind::Interstitial}, Ad{"rewarded video", SimAdKind::Rewarded}}) {
        SCOPED_TRACE(ad.kind);
        ASSERT_TRUE(Running());
        bool ended = false;
        SimulatedAdNetwork::Instance().Show(ad.type, "unit", [&ended](SimShowResult, const std::string&) { ended = true; });
        Seconds(0.5);
        EXPECT_TRUE(Paused()) << "the run stops behind the ad";
        TimeController* clock = TimeController::Instance();
        int played = clock->timebonus;
        Back();
        Seconds(3);
        EXPECT_TRUE(Paused()) << "the back key behind the ad is the ad's";
        EXPECT_EQ(clock->timebonus, played) << "the level's clock stands still";
        screen.Close();
        Seconds(0.5);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(Paused()) << "the ad's end leaves the pause menu up";
        Back();
        Seconds(0.5);
        EXPECT_TRUE(Running()) << "the player resumes";
    }
    SimulatedAdNetwork::Instance().SetView(nullptr);
}

} // namespace
