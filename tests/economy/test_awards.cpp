// Server awards and gift codes: an award is checked whole before any of it is granted, its progress
// never goes backwards, the gift screen grants the rest once; gift codes come from their settings
// file, match exactly and are redeemed once per save. The feeds are filled from a fixture.
#include "EconomyRun.h"

#include "BuildPaths.h"
#include "core/GameSettings.h"
#include "economy/BestSale.h"
#include "economy/GiftCodes.h"
#include "economy/HandleAward.h"
#include "economy/ManagerGift.h"
#include "economy/OfferFeeds.h"
#include "economy/UILiveOps.h"
#include "hangar/ships/ShipCatalogue.h"
#include "screens/frontend/UIService.h"
#include "state/GAMESTATE.h"

#include "engine/ui/InputField.h"

namespace {

using engine::Prefs;

// Plays server awards, gift codes and timed offers through the running game and compares what ends
// up in the save. An award enters through HandleAward::Handle, which either refuses it or raises
// GAMESTATE::IsGift and keeps its grants waiting in lists; opening Home then brings up
// ManagerGift, which pays them out and clears them. Tests that use the fixture feeds call UseFeeds
// before opening Home, because Home is where the feeds take effect. The feeds setting is global,
// so TearDown empties it again for the next test.
class AwardTest : public EconomyRun {
protected:
    void UseFeeds() { GameSettings::Set(GameSettings::OFFER_FEEDS, NR_TEST_DIR "/economy/feeds"); }
    void TearDown() override {
        GameSettings::Set(GameSettings::OFFER_FEEDS, "");
        EconomyRun::TearDown();
    }
};

TEST_F(AwardTest, AnAwardIsCheckedWholeBeforeAnythingIsGranted) {
    struct Case {
        const char* set1;
        const char* set2;
        const char* set3;
        bool taken;
    };
    // The first row passes even with an amount of 0. The next rows are refused for a single bad
    // entry: in the second, "Diamonds" sinks the valid 500 coins beside it. The last four show
    // that all three sets are checked together: Data 25 in the second set and 40 in the third
    // pass, while 26 or 41 refuses the whole award, including the 5 coins in the first set.
    const Case cases[] = {{R"({"coin": 500, "B": 0, "Heart": 2})", "{}", "{}", true},
                          {R"({"coin": 500, "Diamonds": 3})", "{}", "{}", false},
                          {R"({"coin": -1})", "{}", "{}", false},
                          {R"({"DanB": 100001})", "{}", "{}", false},
                          {R"({"level": 69})", "{}", "{}", false},
                          {R"({"Vip": 13, "VipPoint": 5})", "{}", "{}", false},
                          {R"({"SungDo": 2})", "{}", "{}", false},
                          {R"({"coin": "500"})", "{}", "{}", false},
                          {"[1, 2]", "{}", "{}", false},
                          {R"({"coin": 5})", R"({"Data": 26})", "{}", false},
                          {R"({"coin": 5})", R"({"Data": 25})", R"({"Data": 41})", false},
                          {R"({"coin": 5})", R"({"Data": 25, "Extra": 1})", "{}", false},
                          {R"({"coin": 5})", R"({"Data": 25})", R"({"Data": 40})", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set1 + std::string(" ") + c.set2 + " " + c.set3);
        // Clears what the preceding row left waiting: the first row is accepted and leaves IsGift
        // at 1, while the second expects 0.
        HandleAward::Done();
        int gold = Prefs::GetInt("Gold");
        EXPECT_EQ(HandleAward::Handle({"t", c.set1, c.set2, c.set3}), c.taken);
        EXPECT_EQ(GAMESTATE::IsGift, c.taken ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("Gold"), gold) << "gold waits for the gift screen";
    }
    HandleAward::Done();
    ASSERT_TRUE(HandleAward::Handle({"t", R"({"coin": 500, "B": 0, "Heart": 2})", "{}", "{}"}));
    // Three keys give two entries, because "B" with 0 is left out of the list; coin is entered
    // under id 1 and Heart under id 5.
    ASSERT_EQ(HandleAward::ID_Set1.size(), 2u);
    EXPECT_EQ(HandleAward::ID_Set1[0].id, 1);
    EXPECT_EQ(HandleAward::ID_Set1[0].data, 500);
    EXPECT_EQ(HandleAward::ID_Set1[1].id, 5);
    EXPECT_EQ(HandleAward::ID_Set1[1].data, 2);
}

TEST_F(AwardTest, ProgressFromAnAwardNeverGoesBackwards) {
    SetCampaignLevel(20);
    // After the award, levels 1 and 3 must hold 1 while this 3 stays, so a better result is never
    // overwritten by the award's own.
    Prefs::SetInt("PassCampaign2", 3);
    Prefs::SetInt("PointVip", 60);
    ItemManager::Instance()->SetVip(6, 12);
    // Level, VIP and points are all lower than what the player has. These keys act inside Handle
    // itself: the checks below read the save without a gift screen, unlike coin, which waits in
    // ID_Set1.
    ASSERT_TRUE(HandleAward::Handle({"t", R"({"level": 3, "Vip": 2, "VipPoint": 5, "Drone3": 1, "eventCoin": 250})", "{}", "{}"}));
    EXPECT_EQ(Prefs::GetInt("Level"), 20) << "a level already reached stays";
    EXPECT_EQ(Prefs::GetInt("PassCampaign1"), 1);
    EXPECT_EQ(Prefs::GetInt("PassCampaign2"), 3) << "a 3-star result keeps its stars";
    EXPECT_EQ(Prefs::GetInt("PassCampaign3"), 1);
    EXPECT_EQ(Prefs::GetInt("Vip"), 6);
    EXPECT_EQ(Prefs::GetInt("PointVip"), 60);
    EXPECT_EQ(Prefs::GetInt("MiniShip3"), 1);
    EXPECT_EQ(Prefs::GetInt("coin" + GAMESTATE::nameEvent), 250);
}

TEST_F(AwardTest, TheFeedsAwardIsGrantedOnceOnTheGiftScreen) {
    UseFeeds();
    Prefs::SetInt("CardDamage", 1);
    // Read before Home opens, since opening it pays the award; the checks below compare against
    // these balances.
    int gold = GoldInapp::gold, lives = ItemManager::numLife;
    Open("Home");
    Seconds(0.5);
    ManagerGift* gift = ManagerGift::Existing();
    ASSERT_NE(gift, nullptr) << "the award waiting opens the gift screen";
    EXPECT_EQ(TextAt("[PopupManager]/Parent/ManagerGift/Tit"), "Welcome back");
    EXPECT_EQ(GoldInapp::gold, gold + 500);
    EXPECT_EQ(ItemManager::numLife, lives + 2);
    EXPECT_EQ(Prefs::GetInt("CardDamage"), 2) << "the second set's card level";
    EXPECT_TRUE(ShipCatalogue::Owned(4)) << "the third set's ship";
    EXPECT_TRUE(HandleAward::ID_Set1.empty()) << "a granted list is cleared";
    EXPECT_EQ(GAMESTATE::IsGift, 0);
    ASSERT_TRUE(Tap("[PopupManager]/Parent/ManagerGift/Ok"));
    // The feeds are still set on this second visit, so the gold would stand at gold + 1000 if the
    // award were paid again.
    Open("Home");
    Seconds(0.5);
    EXPECT_EQ(GoldInapp::gold, gold + 500) << "the next visit grants it no second time, nor the broken ones";
}

TEST_F(AwardTest, AnAwardKeptForTheGiftScreenIsGrantedAfterARestart) {
    ASSERT_TRUE(HandleAward::Handle({"t", R"({"coin": 700})", "{}", "{}"}));
    // A start of the game: the award's list in memory is gone, the save keeps it.
    HandleAward::ID_Set1.clear();
    // With the list and the flag both gone, only the PREF_PENDING entry in the save can bring the
    // award back. Paying it must also remove that entry, or the next start would find it again.
    GAMESTATE::IsGift = 0;
    int gold = GoldInapp::gold;
    Open("Home");
    Seconds(0.5);
    EXPECT_EQ(GoldInapp::gold, gold + 700);
    EXPECT_FALSE(Prefs::HasKey(HandleAward::PREF_PENDING));
}

TEST_F(AwardTest, AGiftCodeIsMatchedExactlyAndRedeemedOnce) {
    Open("Home");
    // Takes the player's route to the code popup and then waits out the check. An ASSERT in here
    // ends the lambda only, not the test, and needs its void return type.
    auto enter = [this](const std::string& code) {
        UIService::Show();
        Seconds(0.4);
        ASSERT_TRUE(Tap("[PopupManager]/Parent/UIService/Grid/Gift"));
        Seconds(0.4);
        UIDialogGiftCode* popup = UIDialogGiftCode::Existing();
        ASSERT_NE(popup, nullptr);
        popup->_InputFiled->text = code;
        ASSERT_TRUE(Tap("[PopupManager]/Parent/UIDialogGiftCode/Ok"));
        Seconds(UIDialogGiftCode::CHECK_SECONDS + 0.6);
    };
    int gold = GoldInapp::gold, crystals = GoldInapp::crystal;
    enter("HBLUFQ");
    EXPECT_EQ(GoldInapp::gold, gold + 5000);
    EXPECT_EQ(GoldInapp::crystal, crystals + 20);
    EXPECT_EQ(Prefs::GetInt("FirtTimeGiftCode"), 1);
    if (ManagerGift* gift = ManagerGift::Existing()) gift->Hide();
    Seconds(0.4);

    enter("HBLUFQ");
    EXPECT_EQ(GoldInapp::gold, gold + 5000) << "once per save";
    EXPECT_TRUE(Shown("[PopupManager]/Parent/UIDialogGiftCode/Error"));
    EXPECT_EQ(TextAt("[PopupManager]/Parent/UIDialogGiftCode/Error"), Localized("msg_gift_code_used"));
    // A used code leaves the popup open with its error line, so it is dismissed before the next
    // entry. An unknown code is answered in a separate dialog instead, which is why the last check
    // reads DialogText.
    ASSERT_TRUE(Tap("[PopupManager]/Parent/UIDialogGiftCode/Ok"));
    Seconds(0.4);

    enter("hblufq");
    EXPECT_EQ(DialogText(), Localized("msg_gift_code_invalid")) << "capitals count; the online check knows no other code";
    EXPECT_EQ(GoldInapp::gold, gold + 5000);
}

TEST_F(AwardTest, TheCodesFileIsChecked) {
    auto codes = GiftCodes::Parse(R"({"codes": [
        {"code": "GOOD1", "reward": {"coin": 10}},
        {"code": "GOOD1", "reward": {"coin": 20}},
        {"code": "bad code", "reward": {"coin": 10}},
        {"code": "NOREWARD"},
        {"code": "GREEDY", "reward": {"coin": 99999999}},
        {"code": "KEYED", "redeemedKey": "Gold", "reward": {"B": 1}},
        {"code": "MARKED", "redeemedKey": "GiftCode_Spring", "reward": {"B": 1}}]})",
                                  "codes");
    // Only the first GOOD1 and MARKED survive. The repeated code, the code with a space, the
    // missing reward and the oversized amount are dropped, and so is KEYED, whose mark would be
    // the very key that holds the player's gold.
    ASSERT_EQ(codes.size(), 2u) << "a code's mark never names another key";
    EXPECT_EQ(codes[0].code, "GOOD1");
    // With no redeemedKey in the entry, the mark is built from the code itself behind "GiftCode_".
    EXPECT_EQ(codes[0].redeemedKey, "GiftCode_GOOD1");
    EXPECT_EQ(codes[1].code, "MARKED");
}

TEST_F(AwardTest, TheBestSaleAndLiveOpsFeedsMakeTheirOffers) {
    UseFeeds();
    Prefs::SetInt("SpaceShip2", 1);
    GoldInapp::UpdateCrystal(100, CollectCrystal::IAP);
    // Read after the 100 crystals are added, so the later difference of 40 is the price of the
    // offer alone.
    int crystals = GoldInapp::crystal;
    Open("Home");
    Seconds(2.5);
    EXPECT_TRUE(GAMESTATE::isBestSale) << "the campaign that runs now; the broken one is left out";
    EXPECT_EQ(ItemManager::packBestSaling, 2);
    EXPECT_TRUE(Shown("Canvas/BestSale"));
    ASSERT_NE(UIBestSale::Existing(), nullptr) << "shown once a run";
    EXPECT_TRUE(Shown("[PopupManager]/Parent/UIBestSale/Packs/Pack2/Buy"));
    ASSERT_TRUE(Tap("[PopupManager]/Parent/UIBestSale/Close"));
    Seconds(0.4);
    ASSERT_NE(UILiveOps::Existing(), nullptr);
    EXPECT_EQ(UILiveOps::Existing()->reference, "Skin21") << "the first offer the player qualifies for";
    EXPECT_EQ(TextAt("[PopupManager]/Parent/UILiveOps/Name"), "Frost Hawk");
    ASSERT_TRUE(Tap("[PopupManager]/Parent/UILiveOps/Buy"));
    Seconds(0.4);
    ASSERT_NE(TopPopup<DialogConfirm>(), nullptr);
    // Buy only opens a confirmation; the skin and the payment are checked after this yes.
    TopPopup<DialogConfirm>()->OnClickYes();
    Seconds(0.6);
    EXPECT_EQ(Prefs::GetInt("Skin21"), 1);
    EXPECT_EQ(GoldInapp::crystal, crystals - 40);
    EXPECT_EQ(GAMESTATE::hasLiveOps, 0);
}

} // namespace
