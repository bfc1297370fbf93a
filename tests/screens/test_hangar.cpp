// The hangar headless, reached from the home screen as a player would: ship upgrades and unlocks
// paid from the wallet behind their gates, combat power following every purchase, the badges, the
// wingman tab with its tickets, and a store purchase that is cancelled.
#include "FrontRun.h"

#include "battle/MiniShipController.h"
#include "battle/Player.h"

#include "core/DialogConfirm.h"
#include "core/SimulatedStore.h"
#include "hangar/IconPickUpgrade.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/SpinNewSpaceShip.h"
#include "hangar/ships/UIUpgradeShip.h"
#include "screens/ScreenText.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Random.h"
#include "engine/ui/SkeletonGraphic.h"

namespace {

using engine::Prefs;

// The ship number is appended straight to this prefix, so it ends without a slash, while CONTROLS
// ends with one: STRIP + "4/Unlock" gives "Canvas/Main/Strip/List/Ship4/Unlock".
const std::string STRIP = "Canvas/Main/Strip/List/Ship";
const std::string CONTROLS = "Canvas/Controls/";

class HangarTest : public FrontRun {
protected:
    // Level 5 is the starting point every hangar test relies on. It lies past the level 4 gate of
    // ship 1's second power step and short of the level 12 gate of ship 5, so a test that needs
    // the opposite sets its own level.
    void SetUp() override {
        FrontRun::SetUp();
        SetCampaignLevel(5);
        // The player-state store wakes at start-up and marks the first three ships owned.
        ItemManager::Instance();
        Frames(1);
    }
    // Gold as a won level pays it.
    static void Earn(int gold) { GoldInapp::UpdateGold(gold, CollectGold::Campaign); }
    // Gold, tickets and crystals that the opening screen should show have to be given before this
    // call. The ASSERT macros leave only this helper when they fail, so the calling test runs on
    // with the failure recorded.
    void EnterFromHome() {
        Open("Home");
        ASSERT_TRUE(Tap("Canvas/Row/Hangar"));
        ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Upgrade"; }, 5));
        Frames(3);
        ASSERT_NE(IconPickUpgrade::instance(), nullptr);
    }
    std::string ShownCP() { return TextAt("Canvas/CombatPower/Value"); }
    // Answers No, so closing a dialog takes up none of its offers. Without a DialogConfirm on top
    // it only lets the 0.4 seconds pass.
    void CloseDialog() {
        if (DialogConfirm* d = TopPopup<DialogConfirm>()) d->OnClickNo();
        Seconds(0.4);
    }
    // Brings ship n into view with the arrows, as a player would, and taps it in the strip.
    void SelectShip(int ship) {
        // The arrows are pressed only forward and at most ten times, so an index that never moves
        // ends in the failed check below instead of an endless loop. When the index is already at
        // or beyond the ship, no arrow is pressed and the strip alone does the selecting.
        for (int i = 0; i < 10 && IconPickUpgrade::instance()->index < ship; ++i) ASSERT_TRUE(Tap("Canvas/Main/Next"));
        ASSERT_TRUE(Tap(STRIP + std::to_string(ship)));
        ASSERT_EQ(IconPickUpgrade::instance()->index, ship);
    }
    static std::string PowerButton(int ship) { return CONTROLS + "Unlocked/Ship" + std::to_string(ship) + "/Power/Button"; }
    static std::string LimitButton(int ship) { return CONTROLS + "Unlocked/Ship" + std::to_string(ship) + "/Limit/Button"; }
};

TEST_F(HangarTest, UpgradingShipOneRaisesItsPowerAndTheCombatPower) {
    Earn(20000);
    EnterFromHome();
    EXPECT_TRUE(Shown("Canvas/Main/Ships/Ship1")) << "a player with ships 1 to 3 sees ship 1";
    EXPECT_TRUE(Shown(PowerButton(1)));
    EXPECT_EQ(ShownCP(), engine::FormatNumber(ItemManager::combatPower, 0));
    // Taken after the screen is open and before the purchase, so the comparison below sees only
    // what the purchase changed.
    int before = ItemManager::combatPower;
    EXPECT_EQ(TextAt(PowerButton(1) + "/Price/Amount"), "1,000");

    ASSERT_TRUE(Tap(PowerButton(1)));
    EXPECT_EQ(Prefs::GetInt("PowerUpShip1"), 1);
    EXPECT_EQ(GoldInapp::gold, 19000);
    EXPECT_GT(ItemManager::combatPower, before);
    EXPECT_EQ(ShownCP(), engine::FormatNumber(ItemManager::combatPower, 0));
    EXPECT_EQ(TextAt(PowerButton(1) + "/Price/Amount"), "3,000") << "the next step's price";
    EXPECT_EQ(TextAt(CONTROLS + "Unlocked/Ship1/Power/Bar/Level"), "1");

    // The upgrade effect runs two seconds; a tap meanwhile buys nothing.
    ASSERT_TRUE(Tap(PowerButton(1)));
    // The tap itself lands and 19,000 gold would cover the 3,000 asked, so a count still at 1
    // shows that the running effect held the purchase back.
    EXPECT_EQ(Prefs::GetInt("PowerUpShip1"), 1);
    // Slightly longer than the two-second effect. With a shorter wait the next tap could be
    // swallowed by the effect and the level message would never come up.
    Seconds(2.1);
    // Power step 1 of ship 1 waits for level 4 to be passed.
    SetCampaignLevel(4);
    ASSERT_TRUE(Tap(PowerButton(1)));
    EXPECT_EQ(DialogText(), Localized("msg_pass_x_lv_campaign_first", 4));
    EXPECT_EQ(GoldInapp::gold, 19000) << "a refused step costs nothing";
    CloseDialog();

    // The limit track: 1,000 gold behind level 1.
    ASSERT_TRUE(Tap(LimitButton(1)));
    EXPECT_EQ(Prefs::GetInt("LimitPower1"), 1);
    // 19,000 left after the power step, less 1,000 for the limit step.
    EXPECT_EQ(GoldInapp::gold, 18000);
}

TEST_F(HangarTest, TooLittleGoldOffersTheShopAndBuysNothing) {
    // No gold is earned first, so even the cheapest power step, at 1,000, is out of reach.
    EnterFromHome();
    ASSERT_TRUE(Tap(PowerButton(1)));
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_gold"));
    EXPECT_EQ(Prefs::GetInt("PowerUpShip1"), 0);
    EXPECT_EQ(Prefs::GetInt("ButtonHaveNotice1"), 2) << "the attempt still wakes the ship's badge";
}

TEST_F(HangarTest, UnlockingAShipBehindItsGate) {
    Earn(15000);
    EnterFromHome();
    EXPECT_TRUE(Shown(STRIP + "4/Unlock")) << "ship 4 is open and affordable";
    ASSERT_TRUE(Tap(STRIP + "4"));
    EXPECT_TRUE(Shown(CONTROLS + "Locked/Ship4"));
    EXPECT_FALSE(Shown(STRIP + "4/New")) << "looking at the ship marks it seen";
    EXPECT_EQ(Prefs::GetInt("SeenNewShip4"), 1);
    // Read after ship 4 has been looked at but before it is bought, so that selecting a ship
    // cannot be mistaken for a gain in power.
    int before = ItemManager::combatPower;
    ASSERT_TRUE(Tap(CONTROLS + "Locked/Ship4/Buy/Unlock"));
    EXPECT_TRUE(ShipCatalogue::Owned(4));
    // 15,000 earned less the 10,000 that ship 4 costs.
    EXPECT_EQ(GoldInapp::gold, 5000);
    EXPECT_TRUE(Shown(PowerButton(4))) << "the ship's upgrades are on show";
    EXPECT_FALSE(Shown(CONTROLS + "Locked/Ship4"));
    // The net gain is 11,000. Comparing with the earlier total keeps the check independent of
    // whatever else the total contains.
    EXPECT_EQ(ItemManager::combatPower, before + 20000 - 10000 + 1000) << "ship 4 is the strongest now: 20,000 twice and a tenth";
    EXPECT_EQ(ShownCP(), engine::FormatNumber(ItemManager::combatPower, 0));

    // Ship 5 waits for level 12.
    ASSERT_TRUE(Tap(STRIP + "5"));
    ASSERT_TRUE(Tap(CONTROLS + "Locked/Ship5/Buy/Unlock"));
    // The fixture's level 5 is short of 12. The dialog names the level although only 5,000 gold is
    // left, so the gate is what the player hears about.
    EXPECT_EQ(DialogText(), Localized("msg_pass_x_lv_campaign_first", 12));
    EXPECT_FALSE(ShipCatalogue::Owned(5));
}

TEST_F(HangarTest, AStorePurchaseThatIsCancelledChangesNothing) {
    // 500 gold is far below the 10,000 price, so ship 4 can only come from the store here, and the
    // unchanged 500 shows that this route leaves the wallet alone.
    Earn(500);
    EnterFromHome();
    ASSERT_TRUE(Tap(STRIP + "4"));
    // The outcome has to be set before the button is tapped, as the tap starts the purchase that
    // uses it.
    SimulatedStore::Instance().SetOutcome(StoreOutcome::Cancel);
    ASSERT_TRUE(Tap(CONTROLS + "Locked/Ship4/Buy/Store"));
    // Gives the store's answer time to arrive; the result is not checked in the frame of the tap.
    Seconds(1);
    EXPECT_EQ(DialogText(), Localized("msg_payment_fail"));
    EXPECT_FALSE(ShipCatalogue::Owned(4));
    EXPECT_EQ(GoldInapp::gold, 500);
    CloseDialog();

    // The same purchase going through unlocks the ship, gate or not.
    SetCampaignLevel(2);
    SimulatedStore::Instance().SetOutcome(StoreOutcome::Purchase);
    ASSERT_TRUE(Tap(CONTROLS + "Locked/Ship4/Buy/Store"));
    Seconds(1);
    EXPECT_TRUE(ShipCatalogue::Owned(4));
    EXPECT_TRUE(Shown(PowerButton(4)));
    EXPECT_EQ(ShownCP(), engine::FormatNumber(ItemManager::combatPower, 0));
}

TEST_F(HangarTest, AWingmanUnlockedWithTicketsAndUpgraded) {
    Earn(10000);
    // Two more than the ten an unlock takes, so the label reads "12/10" and 2 tickets remain
    // afterwards.
    ItemManager::Instance()->SetTicketMiniship(12);
    EnterFromHome();
    ASSERT_TRUE(Tap("Canvas/TabMini"));
    EXPECT_TRUE(Shown("Canvas/WingmanPanel/UnlockTicket"));
    EXPECT_EQ(TextAt("Canvas/Mini/Name"), "Alien Mercenacy");
    EXPECT_EQ(TextAt("Canvas/WingmanPanel/Tickets/Amount"), "12/10");
    EXPECT_FALSE(Shown("Canvas/Mini/Previous")) << "the first wingman has no previous";
    int before = ItemManager::combatPower;
    ASSERT_TRUE(Tap("Canvas/WingmanPanel/UnlockTicket"));
    EXPECT_EQ(ItemManager::Instance()->GetMiniShip(1), 1);
    EXPECT_EQ(ItemManager::Instance()->GetTicketMiniship(), 2);
    EXPECT_EQ(GoldInapp::gold, 8000);
    // Unlocking adds 2,000 to the combat power and the first upgrade another 200, which is why the
    // later check expects 2,200 over the same starting value.
    EXPECT_EQ(ItemManager::combatPower, before + 2000);
    EXPECT_TRUE(Shown("Canvas/WingmanPanel/Upgrade/UpgradeTicket"));

    ASSERT_TRUE(Tap("Canvas/WingmanPanel/Upgrade/UpgradeTicket"));
    EXPECT_EQ(ItemManager::GetPowerMiniShip(1), 1);
    // 10,000 less 2,000 for the unlock and 1,000 for the upgrade.
    EXPECT_EQ(GoldInapp::gold, 7000);
    EXPECT_EQ(TextAt("Canvas/WingmanPanel/Upgrade/Levels/Wingman1/Level"), "1");
    EXPECT_EQ(ItemManager::combatPower, before + 2200);

    // Wingman 2 waits for wingman 1 in the panel's words, not in its prices.
    ASSERT_TRUE(Tap("Canvas/Mini/Next"));
    EXPECT_FALSE(Shown("Canvas/WingmanPanel/Require"));
    // Lets the upgrade's effect run out, so that the tap on the second wingman gets an answer.
    Seconds(2.1);
    ASSERT_TRUE(Tap("Canvas/WingmanPanel/UnlockTicket"));
    // The unlock of wingman 1 left only 2 tickets. With 7,000 gold still in the wallet, the
    // refusal speaks of tickets.
    EXPECT_EQ(DialogText(), Localized("txt_not_enough_drone_ticket_unlock"));
}

TEST_F(HangarTest, TheHomeBadgeAndTheHangarBadgesAgree) {
    // The amount separates the ships: it covers the first steps of ships 1 and 2 but not the 3,000
    // of ship 3. A change of those prices needs a new amount here.
    Earn(2000);
    // Home is opened on its own first because entering the hangar puts ship 1 on show and clears
    // its badge.
    Open("Home");
    EXPECT_TRUE(Shown("Canvas/Row/Hangar/NotiUpgrade")) << "ship 1's and ship 2's first steps are affordable";
    EnterFromHome();
    EXPECT_TRUE(Shown(STRIP + "2/Upgrade"));
    EXPECT_FALSE(Shown(STRIP + "3/Upgrade")) << "ship 3's first step costs 3,000";
    EXPECT_FALSE(Shown(STRIP + "1/Upgrade")) << "ship 1 is on show, so its badge has been seen";
    EXPECT_EQ(Prefs::GetInt("ButtonHaveNotice1"), 0);
    // Selecting the ship is enough to clear its badge; nothing is bought.
    ASSERT_TRUE(Tap(STRIP + "2"));
    EXPECT_FALSE(Shown(STRIP + "2/Upgrade"));
}

TEST_F(HangarTest, AWingmanIsFlownOnTrialAndTheHangarOpensOnItAfterwards) {
    // Exactly the price of wingman 1 in gold, with the ten tickets below it.
    Earn(2000);
    ItemManager::Instance()->SetTicketMiniship(10);
    EnterFromHome();
    ASSERT_TRUE(Tap("Canvas/TabMini"));
    ASSERT_TRUE(Tap("Canvas/WingmanPanel/UnlockTicket"));
    ASSERT_EQ(ItemManager::Instance()->GetMiniShip(1), 1);
    ASSERT_TRUE(Tap("Canvas/WingmanPanel/TryNow"));
    ASSERT_TRUE(run.RunUntil(InLevel, 10)) << "the trial flight never started";
    // The player may not exist yet when the level counts as running, so the pointer is tested
    // before the wingman is asked for.
    ASSERT_TRUE(run.RunUntil([] { return Player::Instance() && Player::Instance()->Wingman(0); }, 5));
    // A separate wait, because the wingman can exist before it is active.
    EXPECT_TRUE(run.RunUntil([] { return Player::Instance()->Wingman(0)->object()->activeSelf(); }, 5)) << "wingman 1 flies beside the ship";
    // The finger stays down for the whole flight and is lifted once the hangar is back, so that it
    // does not reach into the checks that follow.
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Upgrade"; }, 240)) << "the trial never led back to the hangar";
    run.fingerDown = false;
    Frames(3);
    EXPECT_TRUE(Shown("Canvas/Mini")) << "the hangar opens on the wingman tab";
    // This index counts from 0 while GetMiniShip counts from 1, so 0 here is the wingman unlocked
    // above as 1.
    EXPECT_EQ(UIUpgradeShip::instance()->currentIndexMini, 0);
    EXPECT_EQ(ItemManager::miniShipTryNow, 0);
}

} // namespace

namespace {

const std::string WHEEL = "Canvas/Wheel/Panel/";

class ShipWheelTest : public HangarTest {
protected:
    // The wheel button sits among the controls of a locked ship, so ship 8 must not be owned yet.
    // Crystals are given before this call, since the wheel's labels are read right after it opens.
    void OpenWheel() {
        EnterFromHome();
        SelectShip(8);
        ASSERT_TRUE(Tap(CONTROLS + "Locked/Ship8/Wheel"));
        Frames(2);
        ASSERT_TRUE(Shown("Canvas/Wheel"));
    }
    // A seed whose next roll of the disc is below 90 (win) or not.
    static uint32_t SeedRolling(bool low) {
        // Each seed is tried by drawing once the way the disc does. The trial draw uses up the
        // roll, so the caller must pass the result to InitState again right before tapping the
        // disc; any draw in between would shift the roll. If none of the 499 seeds fits, 0 comes
        // back.
        for (uint32_t seed = 1; seed < 500; ++seed) {
            engine::Random::InitState(seed);
            if ((engine::Random::Range(0, 360) < 90) == low) return seed;
        }
        return 0;
    }
};

TEST_F(ShipWheelTest, TheChanceFollowsTheCrystalsAndTheLabelSaysTheRealOne) {
    struct Case {
        int crystals, roll;
        bool wins;
        int stop;
    };
    // The winning rolls end at 89 and start lower the more crystals there are. 50 crystals win on
    // 81 to 89, 250 on 45 to 89, and 500 on 0 to 89. More than 500 widens nothing, and a roll of
    // 90 loses even then.
    const Case cases[] = {{40, 85, false, 0},  {50, 81, true, 81},  {50, 80, false, 80}, {500, 0, true, 0},
                          {500, 90, false, 90}, {1000, 89, true, 89}, {250, 45, true, 45}, {250, 44, false, 44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.crystals) + " crystals, roll " + std::to_string(c.roll));
        // Starts at a value no case expects, so the check also proves that Wins fills in the stop
        // on a loss, including the 0 for 40 crystals.
        int stop = -1;
        EXPECT_EQ(SpinNewSpaceShip::Wins(c.roll, c.crystals, stop), c.wins);
        EXPECT_EQ(stop, c.stop);
    }
    EXPECT_FLOAT_EQ(SpinNewSpaceShip::ChancePercent(40), 0) << "no roll can win below 50 crystals";
    // Nine winning rolls, 81 to 89, out of 360 make 2.5 percent. The ceiling is 90 out of 360,
    // hence 25 percent for 900 crystals.
    EXPECT_FLOAT_EQ(SpinNewSpaceShip::ChancePercent(50), 2.5f);
    EXPECT_FLOAT_EQ(SpinNewSpaceShip::ChancePercent(900), 25);

    GoldInapp::UpdateCrystal(40, CollectCrystal::DailyGift);
    OpenWheel();
    EXPECT_EQ(TextAt(WHEEL + "Chance/Label"), "Chance: 0%");
    EXPECT_EQ(TextAt(WHEEL + "Crystals/Amount"), "x40");
}

TEST_F(ShipWheelTest, SpinsAreBoughtWithGoldAndAWinGivesShipEight) {
    // Enough for two spins at 3,000 but not three: 5,999 is left after the first, which pays for
    // the one bought once the ship is owned.
    Earn(8999);
    GoldInapp::UpdateCrystal(600, CollectCrystal::DailyGift);
    OpenWheel();
    ASSERT_TRUE(Tap(WHEEL + "Wheel/Disc"));
    EXPECT_EQ(DialogText(), Localized("msg_out_of_turn"));
    CloseDialog();
    ASSERT_TRUE(Tap(WHEEL + "AddSpin"));
    EXPECT_EQ(Prefs::GetInt("CoutSpinS8"), 1);
    EXPECT_EQ(GoldInapp::gold, 5999);
    int before = ItemManager::combatPower;
    // With 600 crystals every roll below 90 wins, so a low seed is certain to bring the ship. With
    // fewer than 500 some low rolls would still lose.
    engine::Random::InitState(SeedRolling(true));
    ASSERT_TRUE(Tap(WHEEL + "Wheel/Disc"));
    // The spin is used up at the tap, not when the disc comes to rest.
    EXPECT_EQ(Prefs::GetInt("CoutSpinS8"), 0);
    Seconds(5.5);
    EXPECT_TRUE(ShipCatalogue::Owned(8));
    EXPECT_EQ(TextAt(WHEEL + "Result/Text"), "Pirate King unlocked!");
    EXPECT_GT(ItemManager::combatPower, before) << "the won ship counts at once";
    EXPECT_EQ(GoldInapp::crystal, 600) << "the crystals are only looked at";

    // Ship 8 owned: no more spins, whatever is left.
    Seconds(3);
    EXPECT_FALSE(Shown(WHEEL + "Result")) << "the prize panel closes after its light has turned";
    ASSERT_TRUE(Tap(WHEEL + "AddSpin"));
    ASSERT_TRUE(Tap(WHEEL + "Wheel/Disc"));
    EXPECT_EQ(DialogText(), "You own Pirate King already!");
    // The spin bought just before is still there, so the refused tap on the disc did not use it.
    EXPECT_EQ(Prefs::GetInt("CoutSpinS8"), 1);
    CloseDialog();
    ASSERT_TRUE(Tap(WHEEL + "Close"));
    EXPECT_TRUE(Shown(PowerButton(8))) << "the hangar shows ship 8 as owned";
}

TEST_F(ShipWheelTest, ALosingSpinShowsItsPanel) {
    // One gold short of two spins, so the second purchase is refused and the count stays at 1.
    Earn(5999);
    OpenWheel();
    ASSERT_TRUE(Tap(WHEEL + "AddSpin"));
    ASSERT_TRUE(Tap(WHEEL + "AddSpin"));
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_gold")) << "2,999 gold buys no spin";
    EXPECT_EQ(Prefs::GetInt("CoutSpinS8"), 1);
    CloseDialog();
    // A roll of 90 or more loses with any number of crystals, so the outcome does not hang on what
    // the wallet holds.
    engine::Random::InitState(SeedRolling(false));
    ASSERT_TRUE(Tap(WHEEL + "Wheel/Disc"));
    Seconds(5.5);
    EXPECT_FALSE(ShipCatalogue::Owned(8));
    EXPECT_EQ(TextAt(WHEEL + "Result/Text"), "Good luck next time!");
}

} // namespace

namespace {

const std::string SKINS = "Canvas/Skins/Ship";

class SkinTest : public HangarTest {
protected:
    std::string Panel(int ship) { return SKINS + std::to_string(ship) + "/"; }
    std::string ActionText(int ship) { return TextAt(Panel(ship) + "Buy/Label"); }
    // Taps the strip without the arrows, so the ship has to be in view already, as ships 1 and 2
    // are in these tests.
    void OpenSkins(int ship) {
        ASSERT_TRUE(Tap(STRIP + std::to_string(ship)));
        ASSERT_TRUE(Tap("Canvas/Main/Skin"));
        ASSERT_TRUE(Shown(Panel(ship)));
    }
};

TEST_F(SkinTest, BuyingASkinThenEquippingIt) {
    EnterFromHome();
    OpenSkins(1);
    // The key joins the ship's number and the skin's index, which counts from 0: "Skin10" is skin
    // 0 of ship 1, and "Skin12" further down is its skin 2.
    EXPECT_EQ(Prefs::GetInt("Skin10"), 1) << "every ship owns its own look";
    EXPECT_EQ(Prefs::GetInt("Skin80"), 1);
    EXPECT_EQ(ActionText(1), Localized("title_inuse"));
    EXPECT_EQ(TextAt(Panel(1) + "Name"), "Azure Falcon");
    ASSERT_TRUE(Tap(Panel(1) + "Previous"));
    EXPECT_TRUE(Shown(Panel(1) + "Looks/Skin3")) << "back from the first skin is the last";
    ASSERT_TRUE(Tap(Panel(1) + "Next"));
    EXPECT_TRUE(Shown(Panel(1) + "Looks/Skin0")) << "and on from the last is the first";
    // The view is back at skin 0, so two steps bring up skin 2, the one that is bought below.
    ASSERT_TRUE(Tap(Panel(1) + "Next"));
    ASSERT_TRUE(Tap(Panel(1) + "Next"));
    EXPECT_EQ(ActionText(1), Localized("title_get"));
    EXPECT_EQ(TextAt(Panel(1) + "Price/Amount"), "300");

    ASSERT_TRUE(Tap(Panel(1) + "Buy"));
    EXPECT_EQ(DialogText(), Localized("msg_not_enough_crystal"));
    EXPECT_EQ(Prefs::GetInt("Skin12"), 0);
    CloseDialog();

    GoldInapp::UpdateCrystal(350, CollectCrystal::DailyGift);
    int before = ItemManager::combatPower;
    ASSERT_TRUE(Tap(Panel(1) + "Buy"));
    EXPECT_EQ(DialogText(), "Congratulations!");
    CloseDialog();
    EXPECT_EQ(Prefs::GetInt("Skin12"), 1);
    EXPECT_EQ(GoldInapp::crystal, 50);
    EXPECT_EQ(Prefs::GetInt("SkinActive1", 0), 0) << "buying does not equip";
    EXPECT_EQ(ActionText(1), Localized("title_equip"));
    // Ship 1 stands at 10,000, so 170 percent is 17,000. Twice that and a tenth of it make a gain
    // of 35,700.
    EXPECT_EQ(ItemManager::combatPower, before + 17000 + 17000 + 1700) << "skin 2 adds 170 % of ship 1, which counts twice";
    EXPECT_EQ(TextAt("Canvas/CombatPower/Value"), engine::FormatNumber(ItemManager::combatPower, 0));

    // The same button now equips, since its action follows the state of the skin on view: get,
    // then equip, then in use.
    ASSERT_TRUE(Tap(Panel(1) + "Buy"));
    EXPECT_EQ(Prefs::GetInt("SkinActive1"), 2);
    EXPECT_EQ(ItemManager::indexSkinSpaceship1, 2);
    EXPECT_EQ(ActionText(1), Localized("title_inuse"));
    auto* picture = Find("Canvas/Main/Ships/Ship1/Holder/Skeleton")->GetComponent<engine::SkeletonGraphic>();
    // The drawing's names count from 1, so skin index 2 appears as "body 3".
    EXPECT_EQ(picture->SkinName(), "body 3") << "the hangar's ship wears it";
}

TEST_F(SkinTest, AnOpenSkinPanelBlocksTheOtherButtonsAndTheBackKeyClosesIt) {
    // More than the 1,000 for the first power step, so the open panel is the only thing left to
    // stop the purchase.
    Earn(5000);
    EnterFromHome();
    OpenSkins(1);
    ASSERT_TRUE(Tap(PowerButton(1)));
    EXPECT_EQ(Prefs::GetInt("PowerUpShip1"), 0) << "no purchase while a skin panel is open";
    Back();
    Frames(2);
    EXPECT_FALSE(Shown(Panel(1)));
    EXPECT_TRUE(Shown("Canvas/Main/Ships/Ship1"));
    EXPECT_EQ(SceneName(), "Upgrade") << "the first press only closes the panel";
}

TEST_F(SkinTest, AfterASkinTrialTheViewShowsTheTriedSkinButKeepsTheOneInUse) {
    EnterFromHome();
    OpenSkins(2);
    ASSERT_TRUE(Tap(Panel(2) + "Next"));
    ASSERT_TRUE(Tap(Panel(2) + "TryNow"));
    EXPECT_EQ(ItemManager::shipTryNow, 2);
    // The trial changes only this value in memory. The saved "SkinActive2" stays at 0, and after
    // the flight the index returns to it.
    EXPECT_EQ(ItemManager::indexSkinSpaceship2, 1) << "the trial wears the skin";
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Upgrade"; }, 240));
    run.fingerDown = false;
    Frames(3);
    EXPECT_TRUE(Shown(Panel(2))) << "the hangar opens the tried ship's skins";
    EXPECT_TRUE(Shown(Panel(2) + "Looks/Skin1"));
    EXPECT_EQ(ActionText(2), Localized("title_get")) << "a skin only tried is still for sale";
    EXPECT_EQ(Prefs::GetInt("SkinActive2", 0), 0);
    EXPECT_EQ(ItemManager::indexSkinSpaceship2, 0);

    // Trying the ship's own look comes back to it too.
    Back();
    Frames(2);
    // Ship 2 is still selected after the panel closes, so its skins open without another tap in
    // the strip.
    ASSERT_TRUE(Tap("Canvas/Main/Skin"));
    ASSERT_TRUE(Tap(Panel(2) + "TryNow"));
    // The look with index 0 is recorded as 1 here, one higher than its index.
    EXPECT_EQ(ItemManager::skinTryNow, 1);
    ASSERT_TRUE(run.RunUntil(InLevel, 10));
    run.fingerDown = true;
    ASSERT_TRUE(run.RunUntil([] { return SceneName() == "Upgrade"; }, 240));
    run.fingerDown = false;
    Frames(3);
    EXPECT_TRUE(Shown(Panel(2)));
    // This time the tried look is the one in use, so nothing is offered for sale, unlike after the
    // trial of skin 1.
    EXPECT_EQ(ActionText(2), Localized("title_inuse"));
}

} // namespace
