// The rewards that bring a player back, through the real home screen and its lucky-spin popup:
// chests on their countdowns (on the trusted clock), the wheel's slots and prices, the free and
// bought spins, the achievements and their tiers, the booster panel's give-back and the crystal
// exchange.
#include "EconomyRun.h"

#include "core/DialogConfirm.h"
#include "core/UnbiasedTime.h"
#include "economy/AchivementController.h"
#include "economy/AchivermentManager.h"
#include "economy/ConvertCrystal.h"
#include "economy/DialogItemManager.h"
#include "economy/SpinController.h"
#include "economy/UIChestController.h"
#include "screens/frontend/HomeController.h"
#include "hangar/loadout/StartShips.h"
#include "helpers/LogCapture.h"
#include "screens/Boosters.h"
#include "state/GameContext.h"

#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <map>

namespace {

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

const std::string SPIN = "[PopupManager]/Parent/SpinController/";
// Both paths end in a slash so that child names can be appended directly; a lookup of the panel
// itself has to cut the slash off.
const std::string CHEST = SPIN + "PanelChest/";

class RewardsTest : public EconomyRun {
protected:
    void OpenChests() {
        Open("Home");
        ASSERT_TRUE(Tap("Canvas/Chest"));
        Seconds(0.5);
        ASSERT_TRUE(Shown(SPIN + "PanelChest")) << "the home screen's chest button opens the chest tab";
    }
    void OpenSpin() {
        Open("Home");
        ASSERT_TRUE(Tap("Canvas/Spin"));
        Seconds(0.5);
        ASSERT_TRUE(Shown(SPIN + "PanelSpin"));
    }
    // The reward popup's result, as the player closes it.
    void DismissReward() {
        // 1.3 seconds outlast the fly-in, so the result panel is up if there is one. With no
        // reward showing, the tap is skipped and the helper only lets time pass.
        Seconds(1.3);
        if (RewardResultShown()) Tap("UIRewardAll/Result/Panel/Claim");
        Seconds(0.5);
    }
    static UIChestController* Chests() {
        // Drops the trailing slash of CHEST to find the panel object itself. The result is null
        // until the chest popup exists, so tests call OpenChests first.
        engine::SceneObject* o = Find(CHEST.substr(0, CHEST.size() - 1));
        return o ? o->GetComponent<UIChestController>() : nullptr;
    }
    // A missing object or one without a Button counts as not interactable, so a false result alone
    // does not tell a locked button from an absent one.
    static bool Interactable(const std::string& path) {
        engine::SceneObject* o = Find(path);
        engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->interactable;
    }
    static void HoldNormalChests(int n) {
        // AddNormalChest takes a difference, so the target is reached from any stock: holding 5
        // and asking for 2 adds -3.
        ItemManager::Instance()->AddNormalChest(n - ItemManager::Instance()->GetNormalChest());
    }
    // The player's holdings the chest cards pay into.
    static int Holdings() {
        // Gold and crystals are left out because the tests measure them separately. The boosters
        // come from ItemManager's static counters, the tickets of ships 2 to 10 from the stored
        // keys.
        ItemManager* items = ItemManager::Instance();
        int tickets = 0;
        for (int ship = 2; ship <= 10; ++ship) tickets += Prefs::GetInt("NumSpaceship" + std::to_string(ship), 0);
        return ItemManager::numPower + ItemManager::numSuper + ItemManager::numLife + ItemManager::numBoom + ItemManager::numShield +
               tickets + items->GetPiece();
    }
};

// ---------------------------------------------------------------- chests

TEST_F(RewardsTest, ChestCountdownsFollowTheSubscriptionAndVipAndTheirTextsFollowTheKind) {
    struct Case {
        int legendary, vip;
        float hours;
    };
    // VIP 11 removes the wait and wins over the subscription, while VIP 10 changes nothing. The
    // subscription alone cuts six hours to 0.25, a quarter of an hour. These floats are exact in
    // binary, so EXPECT_EQ is sound here.
    for (Case c : {Case{0, 0, 6}, Case{1, 0, 0.25f}, Case{0, 10, 6}, Case{0, 11, 0}, Case{1, 11, 0}}) {
        Prefs::SetInt("Legendary_Subscription", c.legendary);
        Prefs::SetInt("Vip", c.vip);
        EXPECT_EQ(UIChestController::CooldownHours(TypeChest::NormalChest, 6), c.hours) << c.legendary << " " << c.vip;
    }
    // One second short of six hours gives 05:59:59: hours, minutes and seconds are each padded to
    // two digits.
    EXPECT_EQ(UIChestController::CountdownText(TimeSpan::FromHours(6) - TimeSpan::FromSeconds(1)), "05:59:59");
    EXPECT_EQ(UIChestController::CountdownText(TimeSpan::FromMinutes(15)), "00:15:00");
    struct Amount {
        TypeChest kind;
        int amount;
        const char* text;
    };
    // Small amounts get an "x" for both kinds, while 3000 stands without one. Only the normal
    // chest groups it as "3,000"; the epic chest writes "3000".
    for (Amount a : {Amount{TypeChest::NormalChest, 3000, "3,000"}, Amount{TypeChest::EpicChest, 3000, "3000"},
                     Amount{TypeChest::NormalChest, 1, "x1"}, Amount{TypeChest::EpicChest, 3, "x3"}})
        EXPECT_EQ(UIChestController::AmountText(a.kind, a.amount), a.text);
}

TEST_F(RewardsTest, EachCardPaysFromItsOwnTable) {
    ItemManager* items = ItemManager::Instance();
    struct Case {
        int slot, r, picture, amount;
    };
    // Pictures: 0 power .. 4 life, 5 crystals, 6 gold, 7..13 tickets of ships 4..10, 14 a piece.
    const Case cases[] = {{1, 1, 0, 1}, {1, 4, 3, 1}, {1, 5, 4, 1}, {2, 1, 7, 1}, {2, 5, 11, 1}, {3, 3, 6, 3000},
                          {3, 5, 14, 1}, {4, 1, 9, 1}, {4, 5, 13, 1}, {5, 2, 5, 2}, {5, 4, 14, 1}, {5, 5, 14, 1}};
    for (const Case& c : cases) {
        // The payments pile up over the loop, so all three balances are taken again before each
        // card.
        int gold = Prefs::GetInt("Gold"), crystals = Prefs::GetInt("TotalCrystal"), held = Holdings();
        UIChestController::Card card = UIChestController::Credit(c.slot, c.r);
        EXPECT_EQ(card.picture, c.picture) << c.slot << "/" << c.r;
        EXPECT_EQ(card.amount, c.amount) << c.slot << "/" << c.r;
        EXPECT_EQ(card.piece, c.picture == 14);
        // Adding the three differences catches a payment into the wrong place as well as a double
        // one. For slot 3, roll 3, gold rises by 3000 and the rest by 0, so the sum must be the
        // 3000 on the card.
        int paid = (Prefs::GetInt("Gold") - gold) + (Prefs::GetInt("TotalCrystal") - crystals) + (Holdings() - held);
        EXPECT_EQ(paid, c.amount) << "card " << c.slot << "/" << c.r << " pays exactly what it shows";
    }
    // Only slot 4, roll 5 (picture 13) pays a ship 10 ticket, and three rows have picture 14,
    // hence 1 ticket and 3 pieces. Both totals count on a player who starts with none.
    EXPECT_EQ(Prefs::GetInt("NumSpaceship10"), 1);
    EXPECT_EQ(items->GetPiece(), 3);
    int held = Holdings();
    EXPECT_EQ(UIChestController::Credit(6, 2).amount, 0) << "no sixth table";
    EXPECT_EQ(Holdings(), held);
}

TEST_F(RewardsTest, ANormalChestOpensOnceAndLocksTheNextForSixHours) {
    // Two chests are held so that the countdown, and not an empty stock, is what refuses the
    // second open.
    HoldNormalChests(2);
    OpenChests();
    EXPECT_EQ(TextAt(CHEST + "Normal/Count"), "2");
    ASSERT_TRUE(Interactable(CHEST + "Normal/Open"));
    int held = Holdings(), gold = Prefs::GetInt("Gold");
    ASSERT_TRUE(Tap(CHEST + "Normal/Open"));
    // All three cards are paid with the chest; they show one a second.
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 1);
    EXPECT_EQ(Chests()->PendingCards().size(), 3u);
    // Only a rise is asked for, not a fixed sum, since the test does not set which cards come.
    // Crystals are not part of this sum.
    EXPECT_GT(Holdings() + Prefs::GetInt("Gold") - gold, held);
    // Six hours less this one second is the 05:59:59 read below. The frames let the panel redraw
    // its text and button.
    MoveClock(TimeSpan::FromSeconds(1));
    Frames(2);
    EXPECT_EQ(TextAt(CHEST + "Normal/Time/Text"), "05:59:59");
    EXPECT_FALSE(Interactable(CHEST + "Normal/Open"));
    // The tap goes to a locked button, so its result is ignored. The direct call then passes the
    // button by and shows that the handler checks the countdown itself.
    Tap(CHEST + "Normal/Open");
    Chests()->ClickOpenNormal();
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 1) << "a second open before the countdown ends takes nothing";
    // Three cards at one a second are all out after 4.5 seconds; by then IsClose() is true and the
    // cards can be closed.
    Seconds(4.5);
    EXPECT_TRUE(Chests()->IsClose());
    EXPECT_FALSE(TextAt(CHEST + "CardsNormal/Card3/Number").empty());
    ASSERT_TRUE(Tap(CHEST + "CloseCards"));
    EXPECT_FALSE(Shown(CHEST + "CardsNormal"));

    // Clock moves add up: with the second moved earlier the total is 6 h 1 s, just past the
    // countdown.
    MoveClock(TimeSpan::FromHours(6));
    Frames(3);
    EXPECT_TRUE(Interactable(CHEST + "Normal/Open"));
    EXPECT_EQ(TextAt(CHEST + "Normal/Open/Label"), "Free");
    ASSERT_TRUE(Tap(CHEST + "Normal/Open"));
    // Two chests less two opens leaves 0, so the refused attempts in between took none.
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 0);
}

TEST_F(RewardsTest, AMovedDeviceClockOpensNoChestEarly) {
    // The trusted clock runs on its own: the device clock is moved under it.
    DateTime trusted = DateTime::UtcNow();
    Prefs::SetInt(TimeFromToGoogle::PREF_DECISION, 1);
    TimeFromToGoogle::isUsingUnbiasedTime = true;
    // The lambda holds a reference to the local variable, so assigning to trusted later moves the
    // trusted clock at once. MoveClock does not touch it.
    UnbiasedTime::SetOverride([&trusted] { return trusted; });
    HoldNormalChests(3);
    OpenChests();
    ASSERT_TRUE(Tap(CHEST + "Normal/Open"));
    Seconds(4.5);
    Tap(CHEST + "CloseCards");
    // The moves add up, so the device clock stands 30 hours behind, then 23 hours behind, then 399
    // days and 1 hour ahead. The stock must stay at 2 and the button locked each time, because the
    // trusted clock has not moved.
    for (TimeSpan by : {TimeSpan::FromHours(-30), TimeSpan::FromHours(7), TimeSpan::FromDays(400)}) {
        MoveClock(by);
        Frames(3);
        Chests()->ClickOpenNormal();
        EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 2) << "moved by " << by.TotalHours() << " h";
        EXPECT_FALSE(Interactable(CHEST + "Normal/Open"));
    }
    // One second past the six hours leaves no doubt at the boundary. The device clock keeps its
    // wrong time, so only the trusted one can have opened this chest.
    trusted = trusted + TimeSpan::FromHours(6) + TimeSpan::FromSeconds(1);
    Frames(3);
    Chests()->ClickOpenNormal();
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 1) << "the trusted six hours open the next one";
}

TEST_F(RewardsTest, BuyingAChestTakesItsCrystalsOrOffersTheShop) {
    OpenChests();
    // UpdateCrystal adds a difference, so this sets the balance to exactly 7, one below the price.
    // The single crystal added later makes 8, and the purchase must bring that to 0.
    GoldInapp::UpdateCrystal(7 - Prefs::GetInt("TotalCrystal"), CollectCrystal::IAP);
    ASSERT_TRUE(Tap(CHEST + "Normal/Buy"));
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_crystal"));
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 0);
    // The dialog is closed before the second attempt, so that the tap can reach the Buy button
    // again.
    TopPopup<DialogConfirm>()->OnClickNo();
    Seconds(0.5);
    GoldInapp::UpdateCrystal(1, CollectCrystal::IAP);
    ASSERT_TRUE(Tap(CHEST + "Normal/Buy"));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 0);
    EXPECT_EQ(ItemManager::Instance()->GetNormalChest(), 1);
}

// ---------------------------------------------------------------- lucky spin

TEST_F(RewardsTest, TheRollPicksTheSlotAndTheSlotItsAngle) {
    struct Case {
        int roll, slot;
    };
    // Slots count from 1, and 0 means that the roll lies outside 0 to 321. The pairs sit on the
    // borders: 9 is the last roll of slot 1 and 10 the first of slot 2, 30 and 31 part slots 3 and
    // 4, 164 and 165 part slots 8 and 9.
    for (Case c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{30, 3}, Case{31, 4}, Case{164, 8}, Case{165, 9}, Case{321, 14},
                   Case{322, 0}, Case{-1, 0}})
        EXPECT_EQ(SpinController::SlotOfRoll(c.roll), c.slot) << c.roll;
    struct Angle {
        int slot;
        float degrees;
    };
    // The angle is (slot - 1) times 25.714, a rounded fourteenth of the circle. Slot 8 gives 7 x
    // 25.714 = 179.998; an exact 180 would miss by 0.002, more than the tolerance of 0.001.
    for (Angle a : {Angle{1, 0}, Angle{2, 25.714f}, Angle{8, 179.998f}, Angle{14, 334.282f}})
        EXPECT_NEAR(SpinController::AngleOfSlot(a.slot), a.degrees, 1e-3) << a.slot;
    // Every roll once: how often each reward comes up in 322.
    std::map<int, int> kinds;
    // Slots() is indexed from 0 and slots from 1, hence the - 1. The loop stays inside the valid
    // rolls, so slot 0, which would turn into a huge index here, cannot come up.
    for (int r = 0; r < SpinController::ROLLS; ++r) ++kinds[SpinController::Slots()[static_cast<size_t>(SpinController::SlotOfRoll(r) - 1)].kind];
    using K = TypeRewardAll;
    // The counts add up to 322, so each is the chance of its reward: gold comes 86 times in 322,
    // about 27 percent, life 12 times. Comparing whole maps also fails if another kind turns up on
    // the wheel.
    EXPECT_EQ(kinds, (std::map<int, int>{{int(K::GOLD), 86}, {int(K::CRYSTAL), 22}, {int(K::ITEM_POWER), 60}, {int(K::ITEM_SUPER), 72},
                                         {int(K::ITEM_SHIELD), 35}, {int(K::ITEM_LIFE), 12}, {int(K::ITEM_MISSILE), 35}}));
}

TEST_F(RewardsTest, TheSpinsPriceAndFreeTurnFollowTheVipLevel) {
    struct Case {
        int vip, cost, wait;
    };
    // The two benefits start at different levels: the free turn's wait halves from VIP 2, the
    // price drops from VIP 5. Levels 1 and 4 stand just below those steps.
    for (Case c : {Case{0, 2500, 3600}, Case{1, 2500, 3600}, Case{2, 2500, 1800}, Case{4, 2500, 1800}, Case{5, 2000, 1800}, Case{12, 2000, 1800}}) {
        EXPECT_EQ(SpinController::CostSpin(c.vip), c.cost) << c.vip;
        EXPECT_EQ(SpinController::FreeSpinSeconds(c.vip), c.wait) << c.vip;
    }
    struct Text {
        int seconds;
        const char* text;
    };
    // Minutes are not carried into hours, so a full hour reads "60:00". Both parts are padded to
    // two digits: 545 s is 9 min 5 s, "09:05".
    for (Text t : {Text{545, "09:05"}, Text{750, "12:30"}, Text{5, "00:05"}, Text{600, "10:00"}, Text{3600, "60:00"}})
        EXPECT_EQ(SpinController::FreeCountdownText(t.seconds), t.text) << t.seconds;
}

TEST_F(RewardsTest, OneFreeSpinAndOneBoughtSpinEachPayOnce) {
    OpenSpin();
    SpinController* spin = SpinController::Existing();
    ASSERT_TRUE(spin);
    EXPECT_EQ(TextAt(SPIN + "PanelSpin/Gold/Price"), "2,500");
    EXPECT_EQ(TextAt(SPIN + "PanelSpin/Free/Label"), Localized("btn_free"));
    int turns = AchivermentManager::timesRollLuckySpin;

    ASSERT_TRUE(Tap(SPIN + "PanelSpin/Free"));
    EXPECT_TRUE(HomeController::Existing()->isSpinning);
    EXPECT_EQ(TextAt(SPIN + "PanelSpin/NumSpin"), "x0") << "the free spin is spent at once";
    // The tap's result is ignored because closing is meant to be refused. The pointer compared
    // below is the one taken before the spin, so a popup closed and made anew would not pass.
    Tap(SPIN + "Close");
    Seconds(0.5);
    ASSERT_EQ(SpinController::Existing(), spin) << "nothing closes the popup while the wheel turns";
    ASSERT_TRUE(spin->IsShowed());
    // With the half second above this makes 5.2 seconds, enough for the wheel to stop. The bought
    // spin below waits the same time in one go.
    Seconds(4.7);
    EXPECT_FALSE(HomeController::Existing()->isSpinning);
    // fmod keeps the sign of its first argument, so a wheel turned backwards would give a negative
    // angle. Adding a turn and taking the remainder again brings any rotation into 0 to 360: -30
    // becomes 330, and 750 becomes 30.
    float rest = std::fmod(std::fmod(spin->bgSpin->localRotation(), 360.0f) + 360.0f, 360.0f);
    EXPECT_NEAR(rest, SpinController::AngleOfSlot(spin->indexQuay), 0.01f) << "the drawn slot stands under the pointer";
    EXPECT_EQ(AchivermentManager::timesRollLuckySpin, turns + 1);
    EXPECT_EQ(Prefs::GetInt("timesRollLuckySpin"), turns + 1);
    // The default is 1, so a key that was never written would read as 1; the 0 proves that the
    // spent free turn was stored.
    EXPECT_EQ(Prefs::GetInt("CheckFreeNew", 1), 0);
    DismissReward();
    EXPECT_EQ(TextAt(SPIN + "PanelSpin/Free/Countdown"), "60:00");
    // Calls the handler directly, past the state of the button; an unchanged turn count shows that
    // it refuses by itself.
    spin->ClickFree();
    EXPECT_EQ(AchivermentManager::timesRollLuckySpin, turns + 1) << "the free spin comes back only after its hour";

    // A bought spin: the gold goes down by the price once, whatever the taps during the turn.
    GoldInapp::UpdateGold(10000 - Prefs::GetInt("Gold"), CollectGold::IAP);
    ASSERT_TRUE(Tap(SPIN + "PanelSpin/Gold"));
    // The slot is already drawn when the tap returns, before the wheel stops, so the prize can be
    // read here.
    int slot = spin->indexQuay;
    // A gold prize goes into the same balance as the price. Were 1,000 gold drawn, 10000 - 2500 +
    // 1000 = 8500 would be left; any other kind adds 0.
    int won = SpinController::Slots()[static_cast<size_t>(slot - 1)].kind == int(TypeRewardAll::GOLD) ? spin->LastAmount() : 0;
    // Both handlers are called while the wheel turns. Neither may charge the price again or start
    // another turn, which the gold and the turn count below would show.
    spin->ClickGold();
    spin->ClickSpin();
    Seconds(5.2);
    EXPECT_EQ(Prefs::GetInt("Gold"), 10000 - 2500 + won);
    EXPECT_EQ(Prefs::GetInt("NumSpin"), 0);
    EXPECT_EQ(AchivermentManager::timesRollLuckySpin, turns + 2);

    // The hour passes on the clock: the free spin is back.
    MoveClock(TimeSpan::FromSeconds(3601));
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("CheckFreeNew"), 1);
    EXPECT_TRUE(Interactable(SPIN + "PanelSpin/Free"));
}

TEST_F(RewardsTest, WithoutGoldOrSpinsTheWheelAsksInstead) {
    OpenSpin();
    // One gold below the VIP 0 price of 2500, the closest balance that must still be refused.
    GoldInapp::UpdateGold(2499 - Prefs::GetInt("Gold"), CollectGold::IAP);
    SpinController* spin = SpinController::Existing();
    spin->ClickGold();
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_gold"));
    TopPopup<DialogConfirm>()->OnClickNo();
    Seconds(0.5);
    spin->ClickSpin();
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_out_of_turn"));
    EXPECT_EQ(Prefs::GetInt("Gold"), 2499);
}

// ---------------------------------------------------------------- achievements

TEST_F(RewardsTest, TheTableHasSixRisingTiersForEachOfTwentyFiveAchievements) {
    // The table is flat, six rows for each of 25 achievements, so tier t of achievement a (both
    // from 0) is at 6 * a + t. A second load that appended its rows would make 300.
    ASSERT_EQ(AchivermentManager::GetIds().size(), 150u);
    AchivermentManager::LoadData();
    ASSERT_EQ(AchivermentManager::GetIds().size(), 150u) << "a second load reads the table once";
    const auto& targets = AchivermentManager::GetNumMax();
    for (int a = 0; a < 25; ++a) {
        EXPECT_EQ(AchivermentManager::GetIds()[static_cast<size_t>(6 * a)], "Archiverment" + std::to_string(a));
        // Each target must be above the one before it within the same achievement; t starts at 1
        // so that the last tier of the previous achievement is never compared. Achievement 4, for
        // example, starts at index 24 with 10 victories and ends at index 29 with 400.
        for (int t = 1; t < 6; ++t) EXPECT_GT(targets[static_cast<size_t>(6 * a + t)], targets[static_cast<size_t>(6 * a + t - 1)]) << a;
        // The search relies on a missing key giving a text with "not found" in it, so this checks
        // that each achievement's title key exists.
        std::string title = Localized(AchivermentManager::GetContent()[static_cast<size_t>(6 * a)], 1);
        EXPECT_EQ(title.find("not found"), std::string::npos) << a;
    }
}

TEST_F(RewardsTest, TheCampaignLevelAnotherFeatureWroteStands) {
    // An award wrote level 10 while the counter still held 3 passed levels.
    AchivermentManager::LoadData();
    Prefs::SetInt("Level", 10);
    ++AchivermentManager::coutChickenKill;
    AchivermentManager::UpdateData();
    EXPECT_EQ(Prefs::GetInt("Level"), 10) << "a kill report leaves the level alone";
    // The level moves by the counter's rise and is not overwritten with the counter: 10 and one
    // more clear make 11.
    ++AchivermentManager::levelPassCampaignMode;
    AchivermentManager::UpdateData();
    EXPECT_EQ(Prefs::GetInt("Level"), 11) << "a first clear moves on from the stored level";
    // The counter has not risen since the last update, so there is no rise to add and the stored 4
    // must survive.
    Prefs::SetInt("Level", 4);
    AchivermentManager::UpdateData();
    EXPECT_EQ(Prefs::GetInt("Level"), 4) << "a restore to an earlier level stands too";
    GameContext::Instance()->isTutorial = true;
    // Both counters rise in one update, which shows that the tutorial holds back only the level:
    // the boss kills are still stored.
    ++AchivermentManager::levelPassCampaignMode;
    ++AchivermentManager::timesKillboss;
    AchivermentManager::UpdateData();
    // The flag lives in the shared context, so it is cleared before the checks and does not stay
    // set after them.
    GameContext::Instance()->isTutorial = false;
    EXPECT_EQ(Prefs::GetInt("Level"), 4) << "nothing goes to the level during the tutorial";
    EXPECT_EQ(Prefs::GetInt("timesKillboss"), AchivermentManager::timesKillboss);
}

TEST_F(RewardsTest, AchievementTiersAreClaimedOnceEachOnTheirScreen) {
    // The counters are static and are set ahead of the screen, with UpdateData() between, so the
    // rows and the tab's dot are built from them.
    AchivermentManager::timesVictoryCampaign = 10;
    Prefs::SetInt("StarBoss4", 1);
    AchivermentManager::UpdateData();
    Open("Achivement");
    const std::string ROW = "Canvas/Achievements/List/Viewport/Content/Row";
    EXPECT_TRUE(Shown("Canvas/Tabs/Achievement/Noti"));
    EXPECT_EQ(TextAt(ROW + "4/Title"), Localized("msg_get_victory_campaign", 10));
    ASSERT_TRUE(Interactable(ROW + "4/Get"));
    int crystals = Prefs::GetInt("TotalCrystal");
    ASSERT_TRUE(Tap(ROW + "4/Get"));
    // The first tier of row 4 asks for 10 victories and pays 5 crystals. The stored number is the
    // count of claimed tiers, so it goes from 0 to 1 and the bar moves on to 30.
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 5);
    EXPECT_EQ(Prefs::GetInt("Archiverment4"), 1);
    EXPECT_FALSE(Interactable(ROW + "4/Get")) << "the next tier needs 30 victories";
    // Neither the tap nor the direct Claim may pay: 10 victories are below 30, and Claim answers a
    // refusal with 0.
    Tap(ROW + "4/Get");
    EXPECT_EQ(AchivermentManager::Claim(4), 0);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 5);
    EXPECT_EQ(TextAt(ROW + "4/Bar/Current"), "10");
    EXPECT_EQ(TextAt(ROW + "4/Bar/Max"), "/ 30");

    DismissReward();
    // The boss of level 4 won with a star: the first boss-star tier, paid one more at VIP 6.
    ItemManager::vip = 6;
    EXPECT_EQ(TextAt(ROW + "1/Bar/Max"), "/ 1");
    ASSERT_TRUE(Tap(ROW + "1/Get"));
    // 5 from row 4, then 5 + 1 at VIP 6, is 11 above the starting balance. With both open tiers
    // claimed, the dot goes out.
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), crystals + 5 + 6);
    EXPECT_FALSE(Shown("Canvas/Tabs/Achievement/Noti"));

    // Six tiers claimed: done for good.
    Prefs::SetInt("Archiverment4", 6);
    AchivementController::Existing()->UpdateData();
    EXPECT_TRUE(Shown(ROW + "4/Done"));
    EXPECT_FALSE(Shown(ROW + "4/Get"));
    EXPECT_EQ(TextAt(ROW + "4/Bar/Max"), "/ 400");
    EXPECT_EQ(AchivermentManager::Claim(4), 0);

    // The capture starts just before the bad numbers. Valid ones run from 0 to 24, so 25 is the
    // first past the end and -1 the first below; both pay nothing.
    LogCapture log;
    EXPECT_EQ(AchivermentManager::Claim(25), 0);
    EXPECT_EQ(AchivermentManager::Claim(-1), 0);
    EXPECT_TRUE(log.Has("No achievement 25"));
}

TEST_F(RewardsTest, WithEveryAchievementCompleteNoDotShows) {
    for (int a = 0; a < 25; ++a) Prefs::SetInt("Archiverment" + std::to_string(a), 6);
    // The huge kill count shows that a met target is not enough once six tiers are claimed.
    // Setting achievement 10 back to 5 opens its last tier again, and AnyClaimable() must see it.
    AchivermentManager::timesKillboss = 100000;
    EXPECT_FALSE(AchivermentManager::AnyClaimable());
    Prefs::SetInt("Archiverment10", 5);
    EXPECT_TRUE(AchivermentManager::AnyClaimable());
}

// ---------------------------------------------------------------- booster panel and exchange

TEST_F(RewardsTest, LeavingTheBoosterPanelGivesBackOnlyWhatThePicksTook) {
    Open("Home");
    engine::SceneObject* panel = engine::World::Instance().CreateObject("BoosterPanel", nullptr);
    // The panel is inactive while the component is added and the stocks are set, so its first
    // opening finds them in place. Each later SetActive pair is one visit to the panel.
    panel->SetActive(false);
    panel->AddComponent<DialogItemManager>();
    ItemManager::numPower = 2;
    ItemManager::numBoom = 1;
    StartShips::SetStock(3, 1);
    panel->SetActive(true);
    // The picks take power from 2 to 1 and ship 3's ticket from 1 to 0; closing must restore both.
    // The bomb was not picked and has to stay at 1, so a give-back of everything would fail.
    ASSERT_TRUE(Boosters::TakeFromStock(Booster::Power));
    ASSERT_TRUE(StartShips::Take(3));
    ItemManager::startShip = 2;
    panel->SetActive(false);
    EXPECT_EQ(ItemManager::numPower, 2);
    EXPECT_EQ(ItemManager::numBoom, 1);
    EXPECT_EQ(StartShips::Stock(3), 1);
    EXPECT_FALSE(ItemManager::powerUp);

    // Nothing picked: nothing comes back, no start-ship token out of thin air.
    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_EQ(Prefs::GetInt("NumSpaceship1"), 0);
    EXPECT_EQ(StartShips::Stock(2), 0);
    EXPECT_EQ(ItemManager::numPower, 2);

    // Play started: the picks stay spent.
    panel->SetActive(true);
    ASSERT_TRUE(Boosters::TakeFromStock(Booster::Power));
    // This flag tells the panel that play has begun, so closing it gives nothing back and power
    // stays at 1 instead of returning to 2.
    DialogItemManager::check = true;
    panel->SetActive(false);
    EXPECT_EQ(ItemManager::numPower, 1);

    ItemManager::vip = 8;
    // At VIP 8 bombs and shields are unlimited and their counts are not shown. Super and power
    // still show their stock, with power at the 1 left from the spent pick.
    EXPECT_EQ(DialogItemManager::StockText(int(Booster::Bomb)), "Unlimit");
    EXPECT_EQ(DialogItemManager::StockText(int(Booster::Shield)), "Unlimit");
    EXPECT_EQ(DialogItemManager::StockText(int(Booster::Super)), "X0");
    EXPECT_EQ(DialogItemManager::StockText(int(Booster::Power)), "X1");
}

TEST_F(RewardsTest, TheCrystalExchangeGoesThroughTheWallet) {
    Open("Home");
    // 49 is one short of the 50 asked for. The 11 added later make 60, so the exchange leaves 10.
    // The refused attempt must leave the balance untouched.
    GoldInapp::UpdateCrystal(49 - Prefs::GetInt("TotalCrystal"), CollectCrystal::IAP);
    int gold = Prefs::GetInt("Gold");
    EXPECT_FALSE(ConvertCrystal::Exchange(50));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 49);
    GoldInapp::UpdateCrystal(11, CollectCrystal::IAP);
    EXPECT_TRUE(ConvertCrystal::Exchange(50));
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 10);
    EXPECT_EQ(GoldInapp::crystal, 10) << "the wallet's balance and the store agree";
    EXPECT_EQ(Prefs::GetInt("Gold"), gold + 50 * ConvertCrystal::GOLD_PER_CRYSTAL);
    // An amount of zero is refused and does not count as an exchange that succeeded.
    EXPECT_FALSE(ConvertCrystal::Exchange(0));

    // The button: too few crystals only tell so; without ship 8 it asks first.
    engine::SceneObject* holder = engine::World::Instance().CreateObject("Exchange", nullptr);
    ConvertCrystal* button = holder->AddComponent<ConvertCrystal>();
    // index is the number of crystals the button exchanges: 50 is more than the 10 held, so the
    // shortage is reported. With 10 the balance is just enough and the ship question comes next.
    button->index = 50;
    button->Click();
    Seconds(0.4);
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_crystal"));
    TopPopup<DialogConfirm>()->OnClickNo();
    Seconds(0.5);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 10);
    button->index = 10;
    button->Click();
    Seconds(0.4);
    EXPECT_EQ(DialogText(), "Warning: Pirate King is not unlocked! Exchange?");
    // The crystals stay until the question is answered; only Yes takes them.
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 10);
    TopPopup<DialogConfirm>()->OnClickYes();
    Seconds(0.5);
    EXPECT_EQ(Prefs::GetInt("TotalCrystal"), 0);
}

} // namespace
