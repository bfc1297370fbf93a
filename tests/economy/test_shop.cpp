// The shop, its offers and VIP through the real scenes, as a player taps them: buying gold from the
// home screen (and the store refusing), a pack of each tab, the day's sale pack, a starter pack,
// a VIP level's reward, and the wallet's buttons that open the shop's tabs.
#include "EconomyRun.h"

#include "core/AdvertisementController.h"
#include "core/BaseCode.h"
#include "core/SimulatedAdNetwork.h"
#include "economy/DailyQuestManager.h"
#include "economy/DialogInapp.h"
#include "economy/InappButton.h"
#include "economy/SalePacks.h"
#include "economy/StarterPacks.h"
#include "economy/VipController.h"
#include "hangar/ships/ShipCatalogue.h"

#include "engine/ui/Button.h"

#include <functional>
#include <map>

namespace {

using engine::Prefs;

const std::string SHOP = "[PopupManager]/Parent/DialogInapp/";

// A player who watches every video to the end.
class WatchedVideo : public AdNetworkView {
public:
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    // Both callbacks run inside the call itself, so no time passes between showing an ad and its
    // end. The true given to finished means that the video was watched through.
    void ShowInterstitial(const std::string&, std::function<void()> closed) override { closed(); }
    void ShowRewarded(const std::string&, std::function<void(bool)> finished) override { finished(true); }
};

class ShopTest : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        // The level is set before the scene opens, so the home screen is built for it. It also
        // fixes the free gold's range at 100 to 200, which the video test relies on.
        SetCampaignLevel(10);
        Open("Home");
    }
    void OpenShop() {
        ASSERT_TRUE(Tap("Canvas/Row/Shop"));
        Seconds(0.4);
        ASSERT_TRUE(Shown(SHOP + "Coins"));
    }
    // The reward popup's list, once it shows, and then taken away.
    std::vector<std::pair<std::string, std::string>> Rewards() {
        Seconds(1.3);
        // The list is read before the tap, because claiming closes the panel that holds it. Tests
        // also call this only to clear the popup out of the way of the next tap.
        auto list = RewardList();
        if (RewardResultShown()) Tap("UIRewardAll/Result/Panel/Claim");
        return list;
    }
    void CloseDialog() {
        // Does nothing but wait when no confirm dialog is on top.
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) d->OnClickOk();
        Seconds(0.4);
    }
};

TEST_F(ShopTest, APlayerBuysGoldFromTheHomeScreen) {
    OpenShop();
    EXPECT_EQ(TextAt(SHOP + "Coins/Tier1/Price/Label"), "1.99$") << "the price the store charges";
    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap(SHOP + "Coins/Tier1"));
    WaitForStore();
    EXPECT_EQ(GoldInapp::gold, gold + 4000);
    // One purchase brings 20 VIP points, which is enough for level 5, and counts once for the
    // daily quest.
    EXPECT_EQ(Prefs::GetInt("PointVip"), 20);
    EXPECT_EQ(Prefs::GetInt("Vip"), 5);
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::PVP, 20), 1);
    EXPECT_EQ(Rewards(), (std::vector<std::pair<std::string, std::string>>{{"reward_gold", "4,000"}}));
    // The extra two seconds would let a late second grant come in before the balance is read
    // again.
    Seconds(2);
    EXPECT_EQ(GoldInapp::gold, gold + 4000) << "granted once";

    // Cancel, failure and a store that is not ready all look the same to the player: one dialog,
    // and no change to the gold, the VIP points or the quest count.
    for (StoreOutcome outcome : {StoreOutcome::Cancel, StoreOutcome::Fail, StoreOutcome::NotReady}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        StoreAnswers(outcome);
        ASSERT_TRUE(Tap(SHOP + "Coins/Tier1"));
        WaitForStore();
        EXPECT_EQ(DialogText(), Localized("msg_payment_fail"));
        CloseDialog();
        EXPECT_EQ(GoldInapp::gold, gold + 4000);
        EXPECT_EQ(Prefs::GetInt("PointVip"), 20);
        EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::PVP, 20), 1);
    }
}

TEST_F(ShopTest, EveryTabSells) {
    OpenShop();
    struct Case {
        const char* tab;
        const char* button;
        std::function<bool()> got;
    };
    int crystals = GoldInapp::crystal;
    // Each check runs after its purchase. The crystal count is captured by value beforehand, so it
    // compares with the balance before the first tab. The first pack is known by ships 4 and 7
    // together with the stored Pack6 key.
    const Case cases[] = {
            {"Tabs/Packs", "Packs/Pack1", [] { return ShipCatalogue::Owned(4) && ShipCatalogue::Owned(7) && Prefs::GetInt("Pack6") == 1; }},
            {"Tabs/Items", "Items/Item1", [] { return Prefs::GetInt("NumPower") == 10; }},
            {"Tabs/Crystals", "Crystals/Crystal1", [crystals] { return GoldInapp::crystal == crystals + 4; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Tap(SHOP + c.tab));
        ASSERT_TRUE(Tap(SHOP + c.button));
        WaitForStore();
        EXPECT_TRUE(c.got());
        // Called for its side effect: the reward popup has to be gone before the next tab is
        // tapped.
        Rewards();
    }
    // One request for each case, so no button asked the store twice.
    EXPECT_EQ(LocalStore().purchasesRequested, 3);
}

TEST_F(ShopTest, TheWalletsButtonsOpenTheShopsTabs) {
    ASSERT_TRUE(Tap("TopBar/Bar/Content/Gold"));
    Seconds(0.4);
    EXPECT_TRUE(Shown(SHOP + "Coins"));
    Tap(SHOP + "Close");
    Seconds(0.4);
    ASSERT_TRUE(Tap("TopBar/Bar/Content/Crystal"));
    Seconds(0.4);
    EXPECT_TRUE(Shown(SHOP + "Crystals"));
    EXPECT_FALSE(Shown(SHOP + "Coins"));
}

TEST_F(ShopTest, TheDaysSalePackSellsAtItsSalePrice) {
    // The pack and today's day number are stored together before the tap, so the popup takes
    // FlowShip as the choice for today.
    Prefs::SetInt("ItemSale", static_cast<int>(SalePackType::FlowShip));
    Prefs::SetInt("TimeSale", engine::DateTime::Now().DayOfYear());
    ASSERT_TRUE(Tap("Canvas/Sale"));
    Seconds(0.4);
    const std::string PACK = "[PopupManager]/Parent/DialogSaleItem/Packs/Pack5/";
    ASSERT_TRUE(Shown(PACK + "Buy"));
    EXPECT_EQ(TextAt("[PopupManager]/Parent/DialogSaleItem/Countdown"), "11:59:59") << "to the end of the local day";
    EXPECT_EQ(TextAt(PACK + "Normal"), "1.99$");
    EXPECT_EQ(TextAt(PACK + "Paid"), "0.99$");
    EXPECT_TRUE(Shown(PACK + "Strike"));
    ASSERT_TRUE(Tap(PACK + "Buy"));
    WaitForStore();
    EXPECT_TRUE(ShipCatalogue::Owned(4));
    // The full-price tier at 1.99$ gave 20 points, so this 1 shows that the points go by the
    // product sold and not by the pack's normal price.
    EXPECT_EQ(Prefs::GetInt("PointVip"), 1) << "the sale product's own points";
    Seconds(0.4);
    EXPECT_EQ(DialogSaleItem::Existing(), nullptr) << "the popup closes once bought";
}

TEST_F(ShopTest, AStarterPackIsSoldOnce) {
    ASSERT_TRUE(Tap("Canvas/StarterPack"));
    Seconds(0.4);
    const std::string ROW = "[PopupManager]/Parent/StartPackController/Packs/Pack1/";
    ASSERT_TRUE(Shown(ROW + "Buy"));
    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap(ROW + "Buy"));
    WaitForStore();
    EXPECT_EQ(GoldInapp::gold, gold + 5000);
    EXPECT_TRUE(StarterPacks::Bought(1));
    Rewards();
    EXPECT_TRUE(Shown(ROW + "Bought"));
    // The request count is taken after the first purchase. The second tap must end in the dialog
    // with the count unchanged, which means that the check comes before the store is called.
    int asked = LocalStore().purchasesRequested;
    ASSERT_TRUE(Tap(ROW + "Buy"));
    Seconds(0.2);
    EXPECT_EQ(DialogText(), Localized("msg_have_got_this"));
    EXPECT_EQ(LocalStore().purchasesRequested, asked) << "a bought pack never reaches the store";
    CloseDialog();
    // Opening the scene again makes a new popup, so "Bought" has to come from stored state and not
    // from the old row.
    Open("Home");
    ASSERT_TRUE(Tap("Canvas/StarterPack"));
    Seconds(0.4);
    EXPECT_TRUE(Shown(ROW + "Bought")) << "still bought after the screen is made anew";
}

TEST_F(ShopTest, AVipLevelsRewardIsClaimedOnce) {
    OpenShop();
    ASSERT_TRUE(Tap(SHOP + "Coins/Tier1"));
    WaitForStore();
    Rewards();
    ASSERT_EQ(Prefs::GetInt("Vip"), 5);
    ASSERT_TRUE(Tap(SHOP + "Banner/Vip"));
    // The scene's name is tested first and the controller second, because both are needed before
    // the rewards can be looked up; the wait gives up after 5 seconds.
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Vip" && VipController::instance(); }, 5));
    Frames(3);
    const std::string REWARD = "Canvas/Rewards/Reward5/";
    ASSERT_TRUE(Shown(REWARD + "Claim")) << "the player's own level's reward waits";
    int gold = GoldInapp::gold, crystals = GoldInapp::crystal;
    ASSERT_TRUE(Tap(REWARD + "Claim"));
    EXPECT_EQ(GoldInapp::gold, gold + 10000);
    EXPECT_EQ(GoldInapp::crystal, crystals + 10);
    // State 2 stands for a claimed level.
    EXPECT_EQ(Vip::State(5), 2);
    EXPECT_EQ(Rewards(), (std::vector<std::pair<std::string, std::string>>{{"reward_gold", "10,000"}, {"reward_crystal", "x10"}}));
    // The tap itself succeeds, since the button stays in place with the label "Done"; the refusal
    // is seen in the unchanged gold.
    ASSERT_TRUE(Tap(REWARD + "Claim"));
    EXPECT_EQ(GoldInapp::gold, gold + 10000) << "a second claim is refused";
    EXPECT_EQ(TextAt(REWARD + "Claim/Label"), Localized("btn_done"));
    // Level 6 needs 50 points and the purchase gave 20, so 30 are missing, the same 30 as in the
    // text below.
    EXPECT_EQ(TextAt("Canvas/Header/Bar/Progress"), "20 / 50");
    EXPECT_EQ(TextAt("Canvas/Required"), Localized("msg_you_need_more_vip_point", 30, 6));
}

TEST_F(ShopTest, ButtonsSellTheDoubledAndTheSaleProducts) {
    struct Case {
        const char* name;
        std::map<std::string, int> prefs;
        const char* button;
        const char* sku;
        bool badge;
    };
    // Each row sets stored keys and names the product that the button must then sell. x2Inapp1
    // doubles Tier1 and x2Inapp2 doubles Tier6, so the fourth row proves that the flags do not
    // mix. With no ItemSale stored, Pack1 is the one on sale.
    const Case cases[] = {
            {"a plain tier", {}, "Coins/Tier1", "cobaltvortex.item199", false},
            {"a doubled tier", {{"x2Inapp1", 1}}, "Coins/Tier1", "gold8000x2", true},
            {"the top tier doubled", {{"x2Inapp2", 1}}, "Coins/Tier6", "gold800000x2", true},
            {"another tier's doubling", {{"x2Inapp2", 1}}, "Coins/Tier1", "cobaltvortex.item199", false},
            {"crystals doubled", {{"x2Crystal", 1}}, "Crystals/Crystal1", "crystal8x2", true},
            {"the day's sale pack", {{"ItemSale", 5}}, "Packs/Pack5", "cobaltvortex.shippack4sale", false},
            {"a pack on another day", {{"ItemSale", 5}}, "Packs/Pack6", "cobaltvortex.pack6", false},
            {"pack 0 on the default day", {}, "Packs/Pack1", "cobaltvortex.gunpacksale", false},
            {"drone tickets on sale", {{"ItemSale", 4}}, "Items/Item6", "cobaltvortex.ticket10sale", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The keys are written before the shop opens, so its buttons are set up with them.
        for (const auto& [key, value] : c.prefs) Prefs::SetInt(key, value);
        OpenShop();
        std::string button = c.button;
        // The tab has the name of the part before the slash: "Coins/Tier1" is reached through
        // "Tabs/Coins".
        ASSERT_TRUE(Tap(SHOP + "Tabs/" + button.substr(0, button.find('/'))));
        InappButton* shopButton = Find(SHOP + button)->GetComponent<InappButton>();
        ASSERT_NE(shopButton, nullptr);
        EXPECT_EQ(shopButton->sku, c.sku);
        EXPECT_EQ(TextAt(SHOP + c.button + "/Price/Label"), InAppManager::GetPrice(c.sku)) << "the price of what it sells";
        // rfind with position 0 is a "starts with" test. The double badge is checked only on the
        // gold and crystal buttons.
        if (button.rfind("Coins", 0) == 0 || button.rfind("Crystals", 0) == 0) {
            EXPECT_EQ(Shown(SHOP + button + "/Double"), c.badge);
        }
        Tap(SHOP + "Close");
        Seconds(0.4);
        // The keys are deleted and not set to 0, so the next row starts from their defaults. A
        // leftover ItemSale of 5 would spoil the row for the default day.
        for (const auto& [key, value] : c.prefs) Prefs::DeleteKey(key);
    }
    // The remove-ads button goes once ads are off.
    Prefs::SetInt("RemoveAds", 1);
    OpenShop();
    Tap(SHOP + "Tabs/Items");
    EXPECT_FALSE(Shown(SHOP + "Items/Item8"));
}

TEST_F(ShopTest, TheFreeGoldWaitsFiveMinutesAfterAVideo) {
    // The stored time is the moment the next free gold is due, here 30 seconds ahead. Moving the
    // clock 10 seconds leaves 20, and 25 more pass the due time, so the label turns to free.
    ItemManager::WriteTimestamp(DialogInapp::PREF_FREE_GOLD, TimeFromToGoogle::Now().AddSeconds(30));
    OpenShop();
    EXPECT_EQ(TextAt(SHOP + "Coins/FreeGold/Watch/Label"), "00:00:30");
    MoveClock(engine::TimeSpan::FromSeconds(10));
    Frames(1);
    EXPECT_EQ(TextAt(SHOP + "Coins/FreeGold/Watch/Label"), "00:00:20");
    MoveClock(engine::TimeSpan::FromSeconds(25));
    Frames(2);
    EXPECT_EQ(TextAt(SHOP + "Coins/FreeGold/Watch/Label"), Localized("btn_free"));
    // A video watched to the end: the gold 3.3 s later, the next one in 300 s.
    WatchedVideo view;
    SimulatedAdNetwork::Instance().SetView(&view);
    // Called for its effect, the result is not used. The tap makes sense only once the ad
    // controller exists and has a rewarded video loaded, so the next line waits for both.
    BaseCode::Instance();
    ASSERT_TRUE(run.RunUntil([] { return AdvertisementController::instance && AdvertisementController::instance->isLoadedReward; }, 5));
    int gold = GoldInapp::gold;
    ASSERT_TRUE(Tap(SHOP + "Coins/FreeGold/Watch"));
    ASSERT_TRUE(run.RunUntil([gold] { return GoldInapp::gold > gold; }, 20)) << "the video's reward";
    // The view is a local object, so the network must let go of it before the test returns.
    SimulatedAdNetwork::Instance().SetView(nullptr);
    int paid = GoldInapp::gold - gold;
    // The amount is not fixed, so the test checks what holds for each draw: within the level 10
    // range, and in steps of ten.
    EXPECT_GE(paid, 100);
    EXPECT_LE(paid, 200);
    EXPECT_EQ(paid % 10, 0);
    EXPECT_EQ((ItemManager::ReadTimestamp(DialogInapp::PREF_FREE_GOLD, engine::DateTime()) - TimeFromToGoogle::Now()).TotalSeconds(), 300);
}

TEST_F(ShopTest, TheFreeGoldRangeFollowsTheCampaignLevel) {
    struct Case {
        int level, gold, min, max;
    };
    // The fixed amount and the range are separate results. At levels 0 and 10 the amount equals
    // the upper end, while at 35 it is 370 within 200 to 400, and at 68 it is 520 within 300 to
    // 600.
    for (Case c : {Case{0, 100, 0, 100}, Case{10, 200, 100, 200}, Case{35, 370, 200, 400}, Case{68, 520, 300, 600}}) {
        DialogInapp::FreeGoldRange r = DialogInapp::FreeGold(c.level, 0);
        EXPECT_EQ(r.gold, c.gold) << c.level;
        EXPECT_EQ(r.min, c.min) << c.level;
        EXPECT_EQ(r.max, c.max) << c.level;
    }
    // The second argument changes the amount at the same level: index 0 gives 200 at level 10, and
    // index 2 gives 400.
    EXPECT_EQ(DialogInapp::FreeGold(10, 2).gold, 400) << "the remote gold index";
}

} // namespace
