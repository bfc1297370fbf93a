#include "state/StateTest.h"

#include "state/GameContext.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using engine::Prefs;

namespace {

class WalletTest : public StateTest {
protected:
    // A top bar with both labels and buttons, as a scene would hold it.
    GoldInapp* MakeBar(bool inGame = false, bool notUpdate = false) {
        auto* go = engine::SceneObject::Create("TopBar");
        go->SetActive(false);
        auto* bar = go->AddComponent<GoldInapp>();
        bar->inGame = inGame;
        bar->notUpdate = notUpdate;
        auto child = [go](const char* name) { return engine::World::Instance().CreateObject(name, go->transform()); };
        bar->txtGold = child("GoldText")->AddComponent<engine::Text>();
        bar->txtCrystal = child("CrystalText")->AddComponent<engine::Text>();
        bar->btnGold = child("GoldButton")->AddComponent<engine::Button>();
        bar->btnCrystal = child("CrystalButton")->AddComponent<engine::Button>();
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
    EXPECT_EQ(Prefs::GetInt("Gold"), 950);
    EXPECT_EQ(GoldInapp::gold, 950);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 35);
    EXPECT_EQ(GoldInapp::crystal, 35);
    // The quest hears of spending first (gold quest 18, crystal quest 17, both of the ENDLESS kind).
    std::vector<Call> expected = {
        {"collectGold", 15, 250}, {"quest", 18, 300, 3},       {"spendGold", 6, 300},
        {"collectCrystal", 9, 5}, {"quest", 17, 20, 3},         {"spendCrystal", 10, 20},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(WalletTest, SpendBeyondTheBalanceIsRefusedAndChangesNothing) {
    Prefs::SetInt("Gold", 300);
    Prefs::SetInt("TotalCrystal", 4);
    EXPECT_FALSE(GoldInapp::UpdateGold(-500, SpendGold::Card));
    EXPECT_FALSE(GoldInapp::UpdateGold(-301, CollectGold::Campaign));
    EXPECT_FALSE(GoldInapp::UpdateCrystal(-5, SpendCrystal::BuyShip));
    EXPECT_FALSE(GoldInapp::ShowGoldUp(-400));
    EXPECT_EQ(Prefs::GetInt("Gold"), 300);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 4);
    EXPECT_TRUE(calls.empty()) << "a refused spend is reported nowhere";

    // Spending everything leaves exactly 0.
    EXPECT_TRUE(GoldInapp::UpdateGold(-300, SpendGold::Card));
    EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
}

TEST_F(WalletTest, BalancesNeverOverflow) {
    Prefs::SetInt("Gold", INT32_MAX - 10);
    EXPECT_TRUE(GoldInapp::UpdateGold(100, CollectGold::IAP));
    EXPECT_EQ(Prefs::GetInt("Gold"), INT32_MAX);
    EXPECT_TRUE(GoldInapp::ShowGoldUp(INT32_MAX));
    EXPECT_EQ(GoldInapp::gold, INT32_MAX);
    Prefs::SetInt("TotalCrystal", 5);
    EXPECT_FALSE(GoldInapp::UpdateCrystal(INT32_MIN, SpendCrystal::Card));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 5);
    // A damaged negative balance counts from 0 again on a gain.
    Prefs::SetInt("TotalCrystal", -40);
    EXPECT_TRUE(GoldInapp::UpdateCrystal(10, CollectCrystal::Chest));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 0);
}

TEST_F(WalletTest, ZeroGainRewritesTheBalanceAndReportsIt) {
    Prefs::SetInt("Gold", 77);
    EXPECT_TRUE(GoldInapp::UpdateGold(0, CollectGold::Campaign));
    EXPECT_EQ(Prefs::GetInt("Gold"), 77);
    EXPECT_EQ(calls, (std::vector<Call>{{"collectGold", 0, 0}}));
}

TEST_F(WalletTest, AffordabilityReadsTheCache) {
    EXPECT_FALSE(GoldInapp::CheckGold(1)); // nothing loaded yet
    EXPECT_TRUE(GoldInapp::CheckGold(0));
    Prefs::SetInt("Gold", 500); // written directly, as the cloud restore does
    EXPECT_FALSE(GoldInapp::CheckGold(500));
    GoldInapp::UpdateTxtGold();
    EXPECT_TRUE(GoldInapp::CheckGold(500));
    EXPECT_FALSE(GoldInapp::CheckGold(501));
    Prefs::SetInt("TotalCrystal", 9);
    GoldInapp::UpdateCrystal(0, CollectCrystal::Achievement);
    EXPECT_TRUE(GoldInapp::CheckCrystal(9));
}

TEST_F(WalletTest, RunPickupsChangeTheBalanceQuietly) {
    GoldInapp* bar = MakeBar();
    Frames(1);
    calls.clear();
    Prefs::SetInt("Gold", 10);
    EXPECT_TRUE(GoldInapp::ShowGoldUp(15));
    EXPECT_EQ(Prefs::GetInt("Gold"), 25);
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
    EXPECT_EQ(calls, (std::vector<Call>{{"collectCrystal", 0, 0}}));

    // A change afterwards reaches the bar's labels.
    GoldInapp::UpdateGold(-567, SpendGold::Ship);
    EXPECT_EQ(bar->txtGold->text, "1,234,000");
    GoldInapp::UpdateCrystal(1000, CollectCrystal::Chest);
    EXPECT_EQ(bar->txtCrystal->text, "5,321");
}

TEST_F(WalletTest, BarWithNotUpdateLeavesLabelsAndCaches) {
    Prefs::SetInt("Gold", 999);
    GoldInapp* bar = MakeBar(false, true);
    EXPECT_EQ(bar->txtGold->text, "");
    EXPECT_EQ(GoldInapp::gold, 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(WalletTest, ShopButtons) {
    std::vector<std::string> sounds;
    StateServices::Get().playSoundUI = [&](const std::string& clip) { sounds.push_back(clip); };
    int avatarCalls = 0;
    StateServices::Get().homeCheckShowAvatar = [&](bool isShow) { EXPECT_FALSE(isShow); ++avatarCalls; };
    GoldInapp* bar = MakeBar();
    // Enabled twice: the buttons stay bound once.
    bar->object()->SetActive(false);
    bar->object()->SetActive(true);
    Frames(1);
    calls.clear();
    auto goldClick = [&] { bar->btnGold->Press(); };
    auto crystalClick = [&] { bar->btnCrystal->Press(); };

    goldClick();
    crystalClick();
    EXPECT_EQ(calls, (std::vector<Call>{{"shop", 0, 1}, {"shop", 3, 1}}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"ClickButtonMachine", "ClickButtonMachine"}));

    calls.clear();
    ItemManager::isShowDailyGift = true;
    goldClick();
    ItemManager::isShowDailyGift = false;
    ItemManager::isSpinChest = true;
    StateServices::Get().homeBusy = [] { return true; };
    crystalClick();
    EXPECT_TRUE(calls.empty());
    StateServices::Get().homeBusy = [] { return false; };
    crystalClick(); // spin view open but idle
    ItemManager::isSpinChest = false;
    EXPECT_EQ(calls.size(), 1u);

    ItemManager::isHome = true;
    goldClick();
    ItemManager::isHome = false;
    EXPECT_EQ(avatarCalls, 1);
}

TEST_F(WalletTest, BarFollowsTheRunInAPlayScene) {
    int state = 2;
    StateServices::Get().runLevelScene = [] { return 5; };
    StateServices::Get().runState = [&] { return state; };
    bool questShown = true;
    StateServices::Get().questDisplayShown = [&] { return questShown; };
    StateServices::Get().setQuestDisplay = [&](bool shown) { questShown = shown; };
    Prefs::SetInt("Level", 6);
    ItemManager::isQuestAvaiable = true;
    GoldInapp* bar = MakeBar(true);

    struct Step { int state; bool move; const char* anim; };
    // In view while playing, starting or waiting for the win; out on pause (3) or game over (0).
    for (Step s : {Step{2, false, ""}, {1, false, ""}, {4, false, ""}, {3, true, "TopBarDown"}, {0, true, ""},
                   {1, false, "TopBarUp"}}) {
        state = s.state;
        Frames(1);
        EXPECT_EQ(bar->move, s.move) << s.state;
        EXPECT_EQ(bar->lastAnimState, s.anim) << s.state;
        bar->lastAnimState.clear();
    }
    EXPECT_TRUE(questShown);

    // Tall screens use their own states; the tutorial freezes the bar.
    ItemManager::isIphoneX = true;
    state = 3;
    Frames(1);
    EXPECT_EQ(bar->lastAnimState, "TopBarDownIphoneX");
    ItemManager::isIphoneX = false;
    GameContext::Instance()->isTutorial = true;
    state = 1;
    Frames(1);
    EXPECT_TRUE(bar->move);
}

TEST_F(WalletTest, TallScreenMovesTheBarDown) {
    ItemManager::isIphoneX = true;
    auto* go = engine::SceneObject::Create("TopBar");
    auto* bar = go->AddComponent<GoldInapp>();
    bar->rectTrans = go;
    go->transform()->SetLocalPosition({0, 600, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 540);
    ItemManager::isIphoneX = false;
}

TEST_F(WalletTest, CheatAddsOnEveryFifthPress) {
    GoldInapp* bar = MakeBar();
    calls.clear();
    for (int press = 0; press < 9; ++press) bar->CheatClick(1);
    EXPECT_EQ(bar->clickCount, 10);
    EXPECT_EQ(Prefs::GetInt("Gold"), 2000);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 2000);
}

TEST_F(WalletTest, LoginRewardOnce) {
    std::vector<std::string> dialogs;
    StateServices::Get().showConfirm = [&](const std::string& text) { dialogs.push_back(text); };
    StateServices::Get().localize = [](const std::string&) { return std::string("You got {0} gold"); };
    GoldInapp* bar = MakeBar();
    bar->ReceiveGoldLogin();
    bar->ReceiveGoldLogin();
    EXPECT_EQ(Prefs::GetInt("Gold"), 1000);
    EXPECT_EQ(Prefs::GetInt("FirstLoginFB"), 1);
    EXPECT_TRUE(dialogs.empty());
    ItemManager::isLoginFBInvite = true;
    bar->ReceiveGoldLogin();
    ItemManager::isLoginFBInvite = false;
    EXPECT_EQ(dialogs, (std::vector<std::string>{"You got 1000 gold"}));
}

TEST_F(WalletTest, BestSaleResetsTheDoublingMarks) {
    for (const char* key : {"x2Crystal", "x2Inapp1", "x2Inapp6"}) Prefs::SetInt(key, 1);
    GoldInapp::ActiveSpriteSale();
    EXPECT_EQ(Prefs::GetInt("x2Inapp1"), 1);
    GAMESTATE::isBestSale = true;
    MakeBar(); // enabling a bar with a gold button runs it
    GAMESTATE::isBestSale = false;
    for (const char* key : {"x2Crystal", "x2Inapp1", "x2Inapp6"}) EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;
}

} // namespace
