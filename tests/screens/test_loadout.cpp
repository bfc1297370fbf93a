// The loadout popup before a run and its start-ship chooser, opened from the level map: the
// difficulty gates and gold preview, the boosters taken and handed back (with the VIP exemptions
// and the buy dialog), the record that the next opening restores, the endless start, the hints.
#include "FrontRun.h"

#include "core/DialogConfirm.h"
#include "economy/DialogInapp.h"
#include "economy/UIDialogBuyItem.h"
#include "hangar/UpgradeWP.h"
#include "hangar/loadout/StartShips.h"
#include "hangar/loadout/UIChooseSpaceship.h"
#include "hangar/loadout/UICustomItem.h"
#include "screens/ScreenText.h"
#include "screens/map/LevelItem.h"
#include "screens/map/UIChooseLevel.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"

#include <algorithm>
#include <vector>

namespace {

using engine::Prefs;

// PopupChild joins these popup names with a child path to find a widget, so they must match the
// names the popups are opened under.
const char* const LOADOUT = "UICustomItem";
const char* const SHIPS = "UIChooseSpaceship";

// The stored level 13 set in SetUp means that levels 1 to 12 are cleared and 13 is the first open
// one. Tests that need another position call SetCampaignLevel again before they open the map.
class LoadoutTest : public FrontRun {
protected:
    void SetUp() override {
        FrontRun::SetUp();
        SetCampaignLevel(13);
    }
    // Dereferences the popup without a check, so it may be called only while the loadout is open,
    // which OpenLoadout asserts.
    UICustomItem& Loadout() { return *UICustomItem::Existing(); }
    // Opens the map and the loadout of a level, as its node would.
    void OpenLoadout(int level) {
        Open("ChoseLevel");
        // Levels count from 1 and the list from 0: level 12 is entry 11.
        UIChooseLevel::instance()->listLevel[static_cast<size_t>(level - 1)]->ClickLevel();
        Seconds(0.5);
        // A fatal assertion needs a void function and ends only this helper, not the test that
        // called it.
        ASSERT_NE(UICustomItem::Existing(), nullptr);
    }
    bool TapLoadout(const std::string& child) { return Tap(PopupChild(LOADOUT, child)); }
    // With no confirm dialog on top this only waits, so a test checks the dialog's text first to
    // know that there was something to answer.
    void Answer(bool yes) {
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) yes ? d->OnClickYes() : d->OnClickNo();
        Seconds(0.4);
    }
    // A shown amount without its thousands separators.
    int Number(const std::string& path) {
        std::string text = TextAt(path);
        // stoi stops at the first character that is not a digit: "12,500" would read as 12 with
        // its comma and reads as 12500 without it. An empty label makes stoi throw.
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::stoi(text);
    }
    // The VIP level as the player state reads it when a scene opens.
    static void SetVip(int level) {
        Prefs::SetInt("Vip", level);
        Prefs::SetInt("vipUpdate1", 1); // the level is not worked out again from VIP points
        // The stored level serves the next scene that opens, the static whatever reads the level
        // before that.
        ItemManager::vip = level;
    }
    void SetStock(const char* key, int n) {
        Prefs::SetInt(key, n);
        ItemManager* items = ItemManager::Instance();
        // The key may belong to any of the boosters, so all five counters are refreshed whichever
        // one was written.
        items->UpdateNumPower(true);
        items->UpdateNumSuper(true);
        items->UpdateNumLife(true);
        items->UpdateNumBoom(true);
        items->UpdateNumShield(true);
    }
};

TEST_F(LoadoutTest, TheStarGatesOfALevel) {
    // Level 12 with a stored level of 13: 12 levels cleared on easy, one star each.
    OpenLoadout(12);
    EXPECT_EQ(Loadout().index, 1) << "a level cleared on easy opens on medium";
    EXPECT_TRUE(Shown(PopupChild(LOADOUT, "Campaign/StarRequire")));
    EXPECT_EQ(TextAt(PopupChild(LOADOUT, "Campaign/StarRequire/Need")), "30");
    ASSERT_TRUE(TapLoadout("Campaign/Mode/Next"));
    EXPECT_EQ(TextAt(PopupChild(LOADOUT, "Campaign/StarRequire/Need")), "50");
    ASSERT_TRUE(TapLoadout("Start"));
    Seconds(0.4);
    // Twelve stars are also short of the 50 asked for here, so this message shows that the missing
    // clear of the difficulty below is checked before the stars.
    EXPECT_EQ(DialogText(), Localized("msg_pass_hard_mode_first"));
    Answer(true);
    ASSERT_TRUE(TapLoadout("Campaign/Mode/Back"));
    ASSERT_TRUE(TapLoadout("Start"));
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_star")) << "12 stars are not the 30 medium needs";
    Answer(true);
    ASSERT_TRUE(TapLoadout("Campaign/Mode/Back"));
    EXPECT_FALSE(Shown(PopupChild(LOADOUT, "Campaign/StarRequire"))) << "easy never needs stars";
    // Easy is the first difficulty, so there is no step back from it.
    EXPECT_FALSE(Shown(PopupChild(LOADOUT, "Campaign/Mode/Back")));
}

TEST_F(LoadoutTest, AReplayOfAClearedDifficultyPreviewsATenthOfTheGold) {
    OpenLoadout(5);
    // Level 5 is cleared on easy: easy is a replay, medium a first clear.
    Loadout().index = 0;
    Loadout().UpdateUI();
    int replay = Number(PopupChild(LOADOUT, "Campaign/Gold/Amount"));
    Loadout().index = 1;
    Loadout().UpdateUI();
    int first = Number(PopupChild(LOADOUT, "Campaign/Gold/Amount"));
    // The two amounts belong to different difficulties, so the bound is looser than ten times.
    // With an easy reward of 1,000 the replay shows 100, and medium has to show more than 500.
    EXPECT_GT(first, replay * 5) << "medium is not cleared yet: the full reward";
    EXPECT_EQ(TextAt(PopupChild(LOADOUT, "Campaign/Gold/Bonus")), "");
    Prefs::SetInt("Golden_Subscription", 1);
    Loadout().UpdateUI();
    // The subscription's fifth is shown beside the amount, not added into it, and the cast drops
    // the fraction: 1,234 gold gives 246.8 and the label "+246".
    EXPECT_EQ(TextAt(PopupChild(LOADOUT, "Campaign/Gold/Bonus")), "+" + engine::FormatNumber(static_cast<int>(first * 0.2), 0));
}

TEST_F(LoadoutTest, BoostersAreTakenFromTheStockAndHandedBackOnClose) {
    // VIP 5 does not make the bomb free, so the stock has to move in this test.
    SetVip(5);
    SetStock("NumBoom", 2);
    OpenLoadout(13);
    ASSERT_TRUE(TapLoadout("Boosters/Bomb"));
    EXPECT_TRUE(ItemManager::activeBoom);
    // The bomb leaves the stock when the slot is switched on, not when the run starts. That is why
    // closing has to hand it back. The default of -1 tells a missing key from a stored number.
    EXPECT_EQ(Prefs::GetInt("NumBoom", -1), 1);
    EXPECT_EQ(TextAt(PopupChild(LOADOUT, "Boosters/Bomb/Count")), "x1");
    EXPECT_EQ(Prefs::GetInt("IsUsedItemBomb", 0), 1);
    ASSERT_TRUE(TapLoadout("Close"));
    Seconds(0.5);
    EXPECT_FALSE(ItemManager::activeBoom);
    EXPECT_EQ(Prefs::GetInt("NumBoom", -1), 2);
    EXPECT_EQ(SceneName(), "ChoseLevel") << "closing on the map stays on the map";
}

TEST_F(LoadoutTest, AFreeBoosterNeverTouchesTheStock) {
    SetVip(9);
    SetStock("NumSuper", 0);
    OpenLoadout(13);
    // With an empty stock, a slot that is not free would open the buy dialog instead of switching
    // on. Three rounds make a wrong return add up: handing back a booster that was never taken
    // would leave 3 in the stock instead of 0.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapLoadout("Boosters/Super"));
        EXPECT_TRUE(ItemManager::superPower);
        ASSERT_TRUE(TapLoadout("Boosters/Super"));
        EXPECT_FALSE(ItemManager::superPower);
    }
    EXPECT_EQ(Prefs::GetInt("NumSuper", 0), 0);
}

TEST_F(LoadoutTest, AnEmptyStockOffersTheBoosterForGold) {
    // Enough for the bomb at 4,000 but not for a second booster: the 500 left over make the
    // shield's purchase fail further down.
    Prefs::SetInt("Gold", 4500);
    GoldInapp::UpdateTxtGold();
    OpenLoadout(13);
    ASSERT_TRUE(TapLoadout("Boosters/Bomb"));
    Seconds(0.4);
    UIDialogBuyItem* buy = TopPopup<UIDialogBuyItem>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->gold, 4000);
    buy->OnClickYes();
    Seconds(0.4);
    EXPECT_TRUE(ItemManager::activeBoom);
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 500);
    EXPECT_EQ(Prefs::GetInt("NumBoom", 0), 0) << "bought into the stock and taken from it for the run";

    ASSERT_TRUE(TapLoadout("Boosters/Shield"));
    Seconds(0.4);
    TopPopup<UIDialogBuyItem>()->OnClickYes();
    Seconds(0.4);
    // A failed payment leaves the slot off and the gold as it was.
    EXPECT_FALSE(ItemManager::activeInvi);
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_gold"));
    Answer(true);
    EXPECT_EQ(DialogInapp::TimesShown(0), 1) << "the way to the gold tab of the shop";
    EXPECT_EQ(Prefs::GetInt("Gold", 0), 500);
}

TEST_F(LoadoutTest, ABoosterBoughtWithGoldStaysThePlayersWhenItIsNotFlown) {
    // However the bought booster is left behind, it goes back to the stock it was taken from.
    struct Case {
        const char* how;
        // Loadout children tapped in this order after the purchase. Each sequence must end with
        // the slot off or the popup closed.
        std::vector<const char*> taps;
    };
    // In the third case the first tap puts the bomb back (stock 1), the second takes it again
    // without a purchase (0) and the third returns it (1).
    const Case cases[] = {
        {"switched off", {"Boosters/Bomb"}},
        {"popup closed", {"Close"}},
        {"switched off, on and off again", {"Boosters/Bomb", "Boosters/Bomb", "Boosters/Bomb"}},
        {"switched off and the popup closed", {"Boosters/Bomb", "Close"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SetStock("NumBoom", 0);
        // Exactly the bomb's price, so the purchase leaves no gold and a later tap could not
        // quietly buy another one. Stock and gold are set anew because the cases share one test
        // and its stored values.
        Prefs::SetInt("Gold", 4000);
        GoldInapp::UpdateTxtGold();
        OpenLoadout(13);
        ASSERT_TRUE(TapLoadout("Boosters/Bomb"));
        Seconds(0.4);
        ASSERT_NE(TopPopup<UIDialogBuyItem>(), nullptr);
        TopPopup<UIDialogBuyItem>()->OnClickYes();
        Seconds(0.4);
        ASSERT_TRUE(ItemManager::activeBoom);
        EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
        EXPECT_EQ(Prefs::GetInt("NumBoom", -1), 0) << "bought into the stock and taken from it for the run";
        for (const char* tap : c.taps) {
            ASSERT_TRUE(TapLoadout(tap)) << tap;
            Seconds(0.5);
        }
        EXPECT_FALSE(ItemManager::activeBoom);
        EXPECT_EQ(Prefs::GetInt("NumBoom", -1), 1);
        // The live counter has to agree with the stored one.
        EXPECT_EQ(ItemManager::numBoom, 1);
        // Cases that end with "Close" have no popup left. In the others it is still open with the
        // slot off, and closing it now must not return a second bomb.
        if (UICustomItem::Existing()) {
            EXPECT_EQ(TextAt(PopupChild(LOADOUT, "Boosters/Bomb/Count")), "x1");
            ASSERT_TRUE(TapLoadout("Close"));
            Seconds(0.5);
        }
        EXPECT_EQ(Prefs::GetInt("NumBoom", -1), 1) << "nothing is given back twice";
    }
}

TEST_F(LoadoutTest, AStartRecordsTheLoadoutAndTheNextOpeningRestoresIt) {
    SetCampaignLevel(3);
    SetStock("NumPower", 3);
    StartShips::SetStock(7, 2);
    OpenLoadout(2);
    // The loadout opens on medium here. Easy asks for no stars, so the star gate cannot stop the
    // start below.
    ASSERT_TRUE(TapLoadout("Campaign/Mode/Back")) << "level 2 is cleared: easy is a step back";
    ASSERT_TRUE(TapLoadout("Boosters/Bullet"));
    ASSERT_TRUE(TapLoadout("Boosters/Ship"));
    Seconds(0.4);
    ASSERT_TRUE(Tap(PopupChild(SHIPS, "Ships/Ship7")));
    Seconds(0.4);
    // startShip holds the ship's number less one, and 0 stands for no start ship: ship 7 is stored
    // as 6.
    EXPECT_EQ(ItemManager::startShip, 6);
    EXPECT_EQ(StartShips::Stock(7), 1);
    EXPECT_EQ(UIChooseSpaceship::Existing(), nullptr) << "a choice closes the chooser";
    ASSERT_TRUE(TapLoadout("Start"));
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Level"; }, 10));
    EXPECT_EQ(Prefs::GetInt("RecordItemPowerUp", 0), 1);
    EXPECT_EQ(Prefs::GetInt("RecordItemStartShip", 0), 6);
    EXPECT_EQ(GAMESTATE::recordlevelPlay, 2);
    EXPECT_FALSE(GAMESTATE::scrollLevelFirstTime);

    // The run is over; the map is back and the loadout opens again.
    ItemManager::powerUp = false;
    ItemManager::startShip = 0;
    Open("ChoseLevel");
    UIChooseLevel::instance()->listLevel[1]->ClickLevel();
    Seconds(0.5);

    EXPECT_TRUE(ItemManager::powerUp);
    // The power-ups go from 3 to 2 with the first start, to 1 with the restore and back to 2 on
    // closing. The tokens of ship 7 go 2, 1, 0 and back to 1 in the same way.
    EXPECT_EQ(Prefs::GetInt("NumPower", 0), 1) << "the restore takes one again";
    EXPECT_EQ(ItemManager::startShip, 6);
    EXPECT_EQ(StartShips::Stock(7), 0);
    ASSERT_TRUE(TapLoadout("Close"));
    Seconds(0.5);
    EXPECT_EQ(Prefs::GetInt("NumPower", 0), 2);
    EXPECT_EQ(StartShips::Stock(7), 1);
    EXPECT_EQ(ItemManager::startShip, 0);
}

TEST_F(LoadoutTest, TheStartShipChooserHandsBackTheChoiceWhenItOpens) {
    SetVip(3);
    OpenLoadout(13);
    ASSERT_TRUE(TapLoadout("Boosters/Ship"));
    Seconds(0.4);
    // Ship 2 is free above VIP 2: chosen, dropped and chosen again, the stock stays 0.
    ASSERT_TRUE(Tap(PopupChild(SHIPS, "Ships/Ship2")));
    Seconds(0.4);
    EXPECT_EQ(ItemManager::startShip, 1);
    ASSERT_TRUE(TapLoadout("Boosters/Ship"));
    Seconds(0.4);
    EXPECT_EQ(ItemManager::startShip, 0) << "opening the chooser starts from no start ship";
    ASSERT_TRUE(Tap(PopupChild(SHIPS, "Ships/Ship2")));
    Seconds(0.4);
    EXPECT_EQ(ItemManager::startShip, 1);
    // Had dropping the free ship been credited as a token, the stock would be 1 here.
    EXPECT_EQ(StartShips::Stock(2), 0);
    EXPECT_EQ(UIChooseSpaceship::Existing(), nullptr) << "the chooser closed after the choice";
}

TEST_F(LoadoutTest, AStartShipWithoutTokensIsSoldByItsOwnershipPrice) {
    SetVip(5);
    OpenLoadout(13);
    ASSERT_TRUE(TapLoadout("Boosters/Ship"));
    Seconds(0.4);
    ASSERT_TRUE(Tap(PopupChild(SHIPS, "Ships/Ship4")));
    Seconds(0.4);
    ASSERT_NE(TopPopup<UIDialogBuyItem>(), nullptr);
    EXPECT_EQ(TopPopup<UIDialogBuyItem>()->gold, 2000) << "ship 4 not owned";
    TopPopup<UIDialogBuyItem>()->OnClickNo();
    Seconds(0.4);
    // Only the ownership changes between the two taps, and declining left the chooser open, so the
    // new price shows that it is worked out at each tap.
    Prefs::SetInt(UpgradeWP::GetSpaceShipPrefs(4), 1);
    ASSERT_TRUE(Tap(PopupChild(SHIPS, "Ships/Ship4")));
    Seconds(0.4);
    EXPECT_EQ(TopPopup<UIDialogBuyItem>()->gold, 1500) << "ship 4 owned";
    // IsFree follows the static level at once, without a popup being reopened. The two values sit
    // on either side of the limit for ship 10.
    ItemManager::vip = 11;
    EXPECT_FALSE(StartShips::IsFree(10));
    ItemManager::vip = 12;
    EXPECT_TRUE(StartShips::IsFree(10));
}

TEST_F(LoadoutTest, TheEndlessStartWaitsForLevelFourAndOffersToContinue) {
    SetCampaignLevel(3);
    Open("ChoseLevel");
    // Opened directly instead of through a level node, with true for the endless form of the
    // popup.
    UICustomItem::Show(true);
    Seconds(0.5);
    EXPECT_FALSE(Shown(PopupChild(LOADOUT, "Campaign")));
    EXPECT_TRUE(Shown(PopupChild(LOADOUT, "Endless")));
    ASSERT_TRUE(TapLoadout("Start"));
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_pass3_level"));
    Answer(true);
    // The popup stays open while the stored level changes, so the next tap on Start has to read
    // the level afresh.
    SetCampaignLevel(9);
    // These two values together stand for a saved endless run, which makes Start ask before it
    // goes on.
    Prefs::SetInt("SaveLife", 2);
    Prefs::SetInt("SaveGameNew", 1);
    ASSERT_TRUE(TapLoadout("Start"));
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_you_want_continue"));
    // No does not cancel the start: it gives up the saved run and enters the endless scene with a
    // new one.
    Answer(false);
    EXPECT_EQ(Prefs::GetInt("SaveGameNew", -1), 0) << "a new run";
    EXPECT_TRUE(run.RunUntil([] { return SceneName() == "EndLess"; }, 10));
}

TEST_F(LoadoutTest, ASlotIsHintedOnceAfterALossOnThisLevel) {
    Prefs::SetInt("Gold", 1500);
    // The hint is tied to the level last lost, so it has to be the level opened next.
    GAMESTATE::lastLoseLevel = 13;
    OpenLoadout(13);
    EXPECT_TRUE(Shown(PopupChild(LOADOUT, "Boosters/Bullet/Hint")));
    // Showing the hint is enough to set the flag; the slot was never tapped.
    EXPECT_EQ(Prefs::GetInt("IsUsedItemBullet", 0), 1);
    ASSERT_TRUE(TapLoadout("Close"));
    Seconds(0.5);
    // The lost level still matches, so a hint is due again, but the bullet slot has used up its
    // own. The search passes over the super slot, at 2,000 against 1,500 gold, and stops at the
    // ship slot.
    OpenLoadout(13);
    EXPECT_FALSE(Shown(PopupChild(LOADOUT, "Boosters/Bullet/Hint"))) << "hinted once in a lifetime";
    EXPECT_FALSE(Shown(PopupChild(LOADOUT, "Boosters/Super/Hint"))) << "2,000 gold is more than the player has";
    EXPECT_TRUE(Shown(PopupChild(LOADOUT, "Boosters/Ship/Hint"))) << "the first slot the player can pay";
}

} // namespace
