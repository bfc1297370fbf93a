/*
 * Exercises the gold and crystal wallet through GoldInapp, whose static calls change balances held
 * in Prefs and mirror them in the static gold and crystal fields. Tests seed Prefs directly, call
 * the wallet, then compare the stored number, the cached number, the reports collected in calls
 * and the daily quest counts. Tests of the visible bar build one with MakeBar, which enables it
 * after its fields are set, and step it with Frames. Flags on GameManager, ItemManager, GAMESTATE
 * and GameContext are shared by the whole process, so a test that changes one puts it back before
 * it ends.
 */
#include "state/StateTest.h"

#include "state/GameContext.h"

#include "battle/GameManager.h"
#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "screens/frontend/HomeController.h"
#include "screens/ingame/UIGameplay.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Prefs;

namespace {

// Fixture for the wallet tests; calls and Frames come from the base fixture.
class WalletTest : public StateTest {
protected:
    // Resets the two run globals even when a check failed half way through the play scene test, so
    // the next test starts in level 1 with the run playing.
    void TearDown() override {
        GameManager::levelScene = 1;
        GameManager::state = GameManager::State::Playing;
        StateTest::TearDown();
    }

    // A top bar with both labels and buttons, as a scene would hold it.
    GoldInapp* MakeBar(bool inGame = false, bool notUpdate = false) {
        auto* go = engine::SceneObject::Create("TopBar");
        // The object stays inactive while the component is added and wired, because enabling the
        // bar reads notUpdate, fills the labels and binds the buttons.
        go->SetActive(false);
        auto* bar = go->AddComponent<GoldInapp>();
        bar->inGame = inGame;
        bar->notUpdate = notUpdate;
        auto child = [go](const char* name) { return engine::World::Instance().CreateObject(name, go->transform()); };
        bar->txtGold = child("GoldText")->AddComponent<engine::Text>();
        bar->txtCrystal = child("CrystalText")->AddComponent<engine::Text>();
        bar->btnGold = child("GoldButton")->AddComponent<engine::Button>();
        bar->btnCrystal = child("CrystalButton")->AddComponent<engine::Button>();
        // Enabling happens inside this call, so the labels can be checked right after MakeBar
        // returns, without stepping a frame.
        go->SetActive(true);
        return bar;
    }
};

TEST_F(WalletTest, GainsAndSpendsCarryTheirReasons) {
    Prefs::SetInt("Gold", 1000);
    Prefs::SetInt("TotalCrystal", 50);
    EXPECT_TRUE(GoldInapp::UpdateGold(250, CollectGold::BossReward));
    EXPECT_TRUE(GoldInapp::UpdateGold(-300, SpendGold::Card));
    EXPECT_TRUE(GoldInapp::UpdateCrystal(5, CollectCrystal::DailyGift));
    EXPECT_TRUE(GoldInapp::UpdateCrystal(-20, SpendCrystal::Relife));
    // 1000 + 250 - 300 = 950 for gold, and 50 + 5 - 20 = 35 for crystals; the stored and the
    // cached number must agree.
    EXPECT_EQ(Prefs::GetInt("Gold"), 950);
    EXPECT_EQ(GoldInapp::gold, 950);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 35);
    EXPECT_EQ(GoldInapp::crystal, 35);
    // The middle number is the reason as an integer. A spend is reported under its own event name
    // with a positive amount, so -300 arrives as 300.
    std::vector<Call> expected = {
        {"CollectGold", 15, 250}, {"SpendGold", 6, 300}, {"CollectCrystal", 9, 5}, {"SpendCrystal", 10, 20},
    };
    EXPECT_EQ(calls, expected);
    // Spending counts toward the daily quests of gold spent (18) and crystals spent (17).
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::ENDLESS, 18), 300);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::ENDLESS, 17), 20);
}

TEST_F(WalletTest, SpendBeyondTheBalanceIsRefusedAndChangesNothing) {
    Prefs::SetInt("Gold", 300);
    Prefs::SetInt("TotalCrystal", 4);
    EXPECT_FALSE(GoldInapp::UpdateGold(-500, SpendGold::Card));
    // 301 is one more than the 300 held. The reason here is a gain reason, so the refusal depends
    // on the sign of the amount and not on the kind of reason.
    EXPECT_FALSE(GoldInapp::UpdateGold(-301, CollectGold::Campaign));
    EXPECT_FALSE(GoldInapp::UpdateCrystal(-5, SpendCrystal::BuyShip));
    // The pickup path, which takes no reason, has to apply the same limit.
    EXPECT_FALSE(GoldInapp::ShowGoldUp(-400));
    EXPECT_EQ(Prefs::GetInt("Gold"), 300);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 4);
    EXPECT_TRUE(calls.empty()) << "a refused spend is reported nowhere";
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::ENDLESS, 18), 0);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::ENDLESS, 17), 0);

    // Spending everything leaves exactly 0.
    EXPECT_TRUE(GoldInapp::UpdateGold(-300, SpendGold::Card));
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
}

TEST_F(WalletTest, BalancesNeverOverflow) {
    Prefs::SetInt("Gold", INT32_MAX - 10);
    // Only 10 below the limit, a gain of 100 stops at INT32_MAX instead of wrapping to a negative
    // balance, and it still counts as a success.
    EXPECT_TRUE(GoldInapp::UpdateGold(100, CollectGold::IAP));
    EXPECT_EQ(Prefs::GetInt("Gold"), INT32_MAX);
    EXPECT_TRUE(GoldInapp::ShowGoldUp(INT32_MAX));
    EXPECT_EQ(GoldInapp::gold, INT32_MAX);
    Prefs::SetInt("TotalCrystal", 5);
    // INT32_MIN has no positive counterpart in 32 bits, so a limit check that simply negates the
    // amount would overflow; the call must refuse and keep the 5.
    EXPECT_FALSE(GoldInapp::UpdateCrystal(INT32_MIN, SpendCrystal::Card));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 5);
    // A damaged negative balance counts from 0 again on a gain.
    Prefs::SetInt("TotalCrystal", -40);
    // -40 + 10 would be -30; the balance ends at 0, not at -30 and not at 10.
    EXPECT_TRUE(GoldInapp::UpdateCrystal(10, CollectCrystal::Chest));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 0);
}

// A change of 0 takes the gain path: it succeeds, leaves 77 in place and sends one report with
// amount 0. Callers can therefore use it to refresh the cache and labels, at the price of that
// report.
TEST_F(WalletTest, ZeroGainRewritesTheBalanceAndReportsIt) {
    Prefs::SetInt("Gold", 77);
    EXPECT_TRUE(GoldInapp::UpdateGold(0, CollectGold::Campaign));
    EXPECT_EQ(Prefs::GetInt("Gold"), 77);
    EXPECT_EQ(calls, (std::vector<Call>{{"CollectGold", 0, 0}}));
}

// CheckGold and CheckCrystal compare with the static cache, not with Prefs. Code that writes Prefs
// directly has to refresh the cache before it asks.
TEST_F(WalletTest, AffordabilityReadsTheCache) {
    EXPECT_FALSE(GoldInapp::CheckGold(1)); // nothing loaded yet
    EXPECT_TRUE(GoldInapp::CheckGold(0));
    Prefs::SetInt("Gold", 500); // written directly, as the cloud restore does
    EXPECT_FALSE(GoldInapp::CheckGold(500));
    // Copies the stored 500 into the cache; from here a price equal to the balance passes and 501
    // does not.
    GoldInapp::UpdateTxtGold();
    EXPECT_TRUE(GoldInapp::CheckGold(500));
    EXPECT_FALSE(GoldInapp::CheckGold(501));
    Prefs::SetInt("TotalCrystal", 9);
    // The crystal cache is refreshed through a gain of 0.
    GoldInapp::UpdateCrystal(0, CollectCrystal::Achievement);
    EXPECT_TRUE(GoldInapp::CheckCrystal(9));
}

TEST_F(WalletTest, RunPickupsChangeTheBalanceQuietly) {
    GoldInapp* bar = MakeBar();
    Frames(1);
    // Enabling the bar already sent a report, so the list is emptied to leave room for what the
    // pickup itself might send.
    calls.clear();
    Prefs::SetInt("Gold", 10);
    EXPECT_TRUE(GoldInapp::ShowGoldUp(15));
    EXPECT_EQ(Prefs::GetInt("Gold"), 25);
    // The label still reads the 0 it got on enabling, although 10 + 15 = 25 is stored: ShowGoldUp
    // changes the balance without redrawing the bar or reporting.
    EXPECT_EQ(bar->txtGold->text, "0");
    EXPECT_TRUE(calls.empty());
}

TEST_F(WalletTest, EnabledBarShowsTheStoredBalances) {
    Prefs::SetInt("Gold", 1234567);
    Prefs::SetInt("TotalCrystal", 4321);
    GoldInapp* bar = MakeBar();
    EXPECT_EQ(bar->txtGold->text, "1,234,567");
    EXPECT_EQ(bar->txtCrystal->text, "4,321");
    EXPECT_EQ(GoldInapp::gold, 1234567);
    EXPECT_EQ(GoldInapp::crystal, 4321);
    // The bar loads crystals through a gain of 0, which leaves this one report; loading gold
    // leaves none.
    EXPECT_EQ(calls, (std::vector<Call>{{"CollectCrystal", 0, 0}}));

    // A change afterwards reaches the bar's labels.
    GoldInapp::UpdateGold(-567, SpendGold::Ship);
    EXPECT_EQ(bar->txtGold->text, "1,234,000");
    GoldInapp::UpdateCrystal(1000, CollectCrystal::Chest);
    EXPECT_EQ(bar->txtCrystal->text, "5,321");
}

TEST_F(WalletTest, BarWithNotUpdateLeavesLabelsAndCaches) {
    Prefs::SetInt("Gold", 999);
    GoldInapp* bar = MakeBar(false, true);
    // An empty text, not "0", shows that enabling wrote nothing, and the cache stays at 0 although
    // 999 is stored.
    EXPECT_EQ(bar->txtGold->text, "");
    EXPECT_EQ(GoldInapp::gold, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WalletTest, ShopButtons) {
    // The home screen, with the object shown while a popup covers it.
    auto* home = engine::SceneObject::Create("Home")->AddComponent<HomeController>();
    home->backObj = engine::SceneObject::Create("Back");
    home->backObj->SetActive(false);
    GoldInapp* bar = MakeBar();
    // Enabled twice: the buttons stay bound once.
    bar->object()->SetActive(false);
    bar->object()->SetActive(true);
    // Runs the home screen's start before isHome is cleared below; in the other order the start
    // would set the mark again.
    Frames(1);
    // The home screen's start marks it as shown; the checks below set the mark themselves.
    ItemManager::isHome = false;
    auto goldClick = [&] { bar->btnGold->Press(); };
    auto crystalClick = [&] { bar->btnCrystal->Press(); };
    // Shops 0 and 3 are the two these buttons open, so the sum counts shop openings from either
    // button.
    auto shopsOpened = [] { return DialogInapp::TimesShown(0) + DialogInapp::TimesShown(3); };

    goldClick();
    crystalClick();
    // A count of 2 here would mean that enabling the bar again had bound the click a second time.
    EXPECT_EQ(DialogInapp::TimesShown(0), 1);
    EXPECT_EQ(DialogInapp::TimesShown(3), 1);

    // Three presses follow that must open nothing: one under the daily gift flag, then one while
    // spinning and one while a chest opens, both with isSpinChest set. The total therefore stays
    // at 2.
    ItemManager::isShowDailyGift = true;
    goldClick();
    ItemManager::isShowDailyGift = false;
    ItemManager::isSpinChest = true;
    home->isSpinning = true;
    crystalClick();
    home->isSpinning = false;
    home->isOpenChest = true;
    goldClick();
    EXPECT_EQ(shopsOpened(), 2) << "no shop while the calendar is open or the wheel or a chest runs";
    home->isOpenChest = false;
    // With isSpinning and isOpenChest both off, isSpinChest alone does not block, so the total
    // rises to 3.
    crystalClick(); // spin view open but idle
    ItemManager::isSpinChest = false;
    EXPECT_EQ(shopsOpened(), 3);

    EXPECT_FALSE(home->backObj->activeSelf()) << "away from the home screen it is left alone";
    ItemManager::isHome = true;
    goldClick();
    ItemManager::isHome = false;
    EXPECT_TRUE(home->backObj->activeSelf()) << "the shop covers the home screen";
    EXPECT_EQ(shopsOpened(), 4);
}

TEST_F(WalletTest, BarFollowsTheRunInAPlayScene) {
    using State = GameManager::State;
    GameManager::levelScene = 5;
    // The play scene's screen hub with its weekly-quest item display, shown.
    auto* hud = engine::SceneObject::Create("UIGameplay")->AddComponent<UIGameplay>();
    hud->uiQuest = engine::SceneObject::Create("Quest");
    Prefs::SetInt("Level", 6);
    ItemManager::isQuestAvaiable = true;
    // inGame is true here, which is what makes the bar react to the run's state.
    GoldInapp* bar = MakeBar(true);

    // One state of the run with what a single frame in it must leave behind. An empty anim means
    // that no animation was started in that frame.
    struct Step { State state; bool move; const char* anim; bool questShown; };
    // In view while playing, starting or waiting for the win; out on pause or game over, and the
    // quest display with it; back in view, the display shows again (the quest item may drop).
    for (Step s : {Step{State::StartGame, false, "", true}, {State::Playing, false, "", true},
                   {State::WaitWin, false, "", true}, {State::Pause, true, "TopBarDown", false},
                   {State::GameOver, true, "", false}, {State::Playing, false, "TopBarUp", true}}) {
        GameManager::state = s.state;
        // The order of the steps matters, because the animation starts on a change and not on a
        // state: GameOver follows Pause with the bar already out, so move stays true and anim is
        // empty.
        Frames(1);
        EXPECT_EQ(bar->move, s.move) << int(s.state);
        EXPECT_EQ(bar->lastAnimState, s.anim) << int(s.state);
        EXPECT_EQ(hud->uiQuest->activeSelf(), s.questShown) << int(s.state);
        // Clearing the name lets the next step see an animation of its own, not one left over from
        // the step before.
        bar->lastAnimState.clear();
    }

    // Tall screens use their own states; the tutorial freezes the bar.
    ItemManager::isIphoneX = true;
    // The last step left the bar in view, so this pause moves it out again and has to pick the
    // tall screen's animation.
    GameManager::state = State::Pause;
    Frames(1);
    EXPECT_EQ(bar->lastAnimState, "TopBarDownIphoneX");
    ItemManager::isIphoneX = false;
    GameContext::Instance()->isTutorial = true;
    GameManager::state = State::Playing;
    Frames(1);
    // Playing would normally bring the bar back; with the tutorial on, it stays out.
    EXPECT_TRUE(bar->move);
    GameContext::Instance()->isTutorial = false;

    // Outside a loaded level (level 0) the bar does not follow the run.
    GameManager::levelScene = 0;
    GameManager::state = State::Pause;
    Frames(1);
    GameManager::levelScene = 5;
    EXPECT_TRUE(bar->move);
    GameManager::state = State::Playing;
    Frames(1);
    // With level 5 set again, the tutorial off and the run playing, one frame brings the bar back
    // in.
    EXPECT_FALSE(bar->move);
    GameManager::levelScene = 1;
}

TEST_F(WalletTest, TallScreenMovesTheBarDown) {
    ItemManager::isIphoneX = true;
    auto* go = engine::SceneObject::Create("TopBar");
    auto* bar = go->AddComponent<GoldInapp>();
    // rectTrans is assigned after the component was added to an active object, so the shift must
    // come with the first frame and not with the enabling.
    bar->rectTrans = go;
    go->transform()->SetLocalPosition({0, 600, 0});
    Frames(1);
    // 600 - 60 = 540.
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 540);
    ItemManager::isIphoneX = false;
}

#ifdef NR_DEVELOPMENT
TEST_F(WalletTest, CheatPaysOnTheFourthPressThenEveryFifth) {
    GoldInapp* bar = MakeBar();
    int paid = 0;
    for (int press = 1; press <= 15; ++press) {
        bar->CheatClick(1);
        // The first payment needs four presses and later ones five, giving 1000 of both currencies
        // at presses 4, 9 and 14, and 3000 after fifteen. Checking after each press also catches
        // an early payment.
        bool pays = press == 4 || press == 9 || press == 14;
        paid += pays ? 1000 : 0;
        EXPECT_EQ(Prefs::GetInt("Gold"), paid) << "press " << press;
        EXPECT_EQ(Prefs::GetInt("TotalCrystal"), paid) << "press " << press;
    }
}
#endif

TEST_F(WalletTest, LoginRewardOnce) {
    GoldInapp* bar = MakeBar();
    bar->ReceiveGoldLogin();
    // The second call adds nothing: gold stays at 1000 and FirstLoginFB at 1.
    bar->ReceiveGoldLogin();
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000);
    EXPECT_EQ(Prefs::GetInt("FirstLoginFB"), 1);
    EXPECT_EQ(DialogConfirm::Existing(), nullptr) << "no dialog without the invite";
    ItemManager::isLoginFBInvite = true;
    // The dialog follows the invite flag, not the payment, so it appears even though the reward
    // was taken earlier.
    bar->ReceiveGoldLogin();
    ItemManager::isLoginFBInvite = false;
    // ASSERT ends the test here on null, before the next line dereferences the pointer.
    ASSERT_NE(DialogConfirm::Existing(), nullptr);
    EXPECT_TRUE(DialogConfirm::Existing()->IsShowed());
}

TEST_F(WalletTest, BestSaleResetsTheDoublingMarks) {
    for (const char* key : {"x2Crystal", "x2Inapp1", "x2Inapp6"}) Prefs::SetInt(key, 1);
    // Without isBestSale the call leaves the marks alone, which gives the second half of the test
    // something to reset.
    GoldInapp::ActiveSpriteSale();
    EXPECT_EQ(Prefs::GetInt("x2Inapp1"), 1);
    GAMESTATE::isBestSale = true;
    MakeBar(); // enabling a bar with a gold button runs it
    GAMESTATE::isBestSale = false;
    // Reading with a default of -1 proves that the marks are stored as 0 and not deleted.
    for (const char* key : {"x2Crystal", "x2Inapp1", "x2Inapp6"}) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
}

} // namespace
