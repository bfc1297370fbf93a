// The back key (Escape) of every screen: what lies on top closes first, then the screen is left by
// its type; on the home screen the player is asked whether to quit.
#include "FrontRun.h"

#include "core/DialogConfirm.h"
#include "core/UIWating.h"
#include "economy/UIRewardAll.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/frontend/HomeController.h"
#include "screens/frontend/UISetting.h"
#include "screens/ingame/UIPause.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Application.h"

namespace {

using engine::Prefs;

// Each test opens a real scene, presses Escape through Back() and checks the scene name, the popup
// on top or the flags left behind. Back() runs only two frames, so the waits after it give closing
// popups and scene loads time to finish. Several tests set static game flags first, because those
// flags decide which path the press takes.
class BackButtonTest : public FrontRun {
protected:
    void TearDown() override { engine::Application::Reset(); }
};

TEST_F(BackButtonTest, TheHomeScreenClosesAPopupFirstThenAsksToQuit) {
    Open("Home");
    ASSERT_TRUE(Tap("Canvas/Setting"));
    Seconds(0.4);
    ASSERT_NE(UISetting::Existing(), nullptr);
    Back();
    // The popup must be gone before the second press, or that press would meet the popup again
    // instead of the bare home screen.
    Seconds(0.5);
    EXPECT_EQ(UISetting::Existing(), nullptr) << "the popup closes and the screen stays";
    EXPECT_EQ(SceneName(), "Home");
    Back();
    Seconds(0.4);
    DialogConfirm* ask = TopPopup<DialogConfirm>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->textContent->text, Localized("popup_quit_game"));
    // The answer is given through the handler, so this checks what "yes" does and not where its
    // button is drawn.
    ask->OnClickYes();
    Seconds(0.4);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(BackButtonTest, NothingHappensWhileTheLoginCalendarOrAGoldAnimationIsUp) {
    Open("Home");
    ItemManager::isShowDailyGift = true;
    Back();
    Seconds(0.4);
    EXPECT_EQ(TopPopup<DialogConfirm>(), nullptr);
    // Clearing the first flag leaves the gold animation as the sole reason for the second press to
    // be ignored.
    ItemManager::isShowDailyGift = false;
    ItemManager::isAnimGoldReceive = true;
    Back();
    Seconds(0.4);
    EXPECT_EQ(TopPopup<DialogConfirm>(), nullptr);
}

TEST_F(BackButtonTest, TheSharedRewardPanelClosesBeforeAnyScreenAction) {
    Open("ChoseLevel");
    engine::SceneObject* rewards = engine::SceneObject::Create("Rewards");
    auto* popup = rewards->AddComponent<UIRewardAll>();
    popup->uiReward = engine::SceneObject::Create("Panel");
    Back();
    Seconds(0.4);
    EXPECT_FALSE(popup->uiReward->activeSelf());
    EXPECT_EQ(SceneName(), "ChoseLevel") << "the map is not left";
    Back();
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Home"; }, 5)) << "then the map leads home";
}

TEST_F(BackButtonTest, TheMapAndTheOtherScreensLeadHome) {
    for (const char* screen : {"ChoseLevel", "DailyTask", "Achivement"}) {
        Open(screen);
        Back();
        EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Home"; }, 5)) << screen;
    }
    // The map stays while the hangar is asked to point at a ship.
    Open("ChoseLevel");
    ItemManager::shipRecommend = 3;
    Back();
    // A scene that must not change gives no condition to wait for, so a full second passes before
    // the check.
    Seconds(1);
    EXPECT_EQ(SceneName(), "ChoseLevel");
}

TEST_F(BackButtonTest, TheHangarLeadsBackToWhereThePlayerCameFrom) {
    Open("Upgrade");
    ItemManager::skinTryNow = 2;
    // This flag sends the player to the map instead of home. The other two hold non-default values
    // so that the checks below can see them cleared on leaving.
    ItemManager::isBackSelectLV = true;
    ItemManager::isInUpgrade = true;
    Back();
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "ChoseLevel"; }, 5));
    EXPECT_EQ(ItemManager::skinTryNow, 0);
    EXPECT_FALSE(ItemManager::isInUpgrade);
}

TEST_F(BackButtonTest, APopupScreenWithTheWaitingPopupOnTopStays) {
    Open("ChoseLevel");
    // The map is just the host here: with type 16 the press no longer takes the map's own way
    // home.
    EventBackButton::Instance()->type = 16;
    UIWating::Instance()->Show();
    Seconds(0.3);
    Back();
    Seconds(0.4);
    EXPECT_NE(TopPopup<UIWating>(), nullptr) << "the waiting popup is not closed by the back key";
}

TEST_F(BackButtonTest, InPlayThePauseMenuAndThenTheResultLeadOn) {
    StartLevel(1);
    Back();
    Seconds(0.3);
    ASSERT_NE(TopPopup<UIPause>(), nullptr) << "the hub pauses on the back key";
    Back();
    Seconds(0.3);
    EXPECT_EQ(TopPopup<UIPause>(), nullptr) << "and resumes on the next";
    EXPECT_EQ(GameManager::state, GameManager::State::Playing);
    // The level is won: while its end screen comes up the press waits; once it stands the back key
    // leaves the level for home.
    GameManager::state = GameManager::State::Win;
    // With the state already set to Win, the end screen opens without playing the level through.
    GameManager::Instance()->ShowWin();
    Frames(2);
    ASSERT_TRUE(Shown(Hub().dialogWin));
    Back();
    Seconds(0.1);
    EXPECT_EQ(SceneName(), "Level");
    EXPECT_TRUE(Shown(Hub().dialogWin)) << "the result is not closed under the player";
    Seconds(0.5);
    // The flag marks the end screen as standing. The press at about 0.1 s came before it and was
    // ignored, while the next one leaves the level.
    ASSERT_TRUE(EventBackButton::endGameSuccess);
    Back();
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "Home"; }, 5));
}

} // namespace
