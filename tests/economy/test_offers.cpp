// The offers' rules: which sale packs are still worth offering, the day's countdown, the view
// scores, a normal offer that never repeats the last days' packs and gives up after a bounded
// number of draws, and offers that go on with the caller's flow however they close.
#include "EconomyRun.h"

#include "economy/BestSale.h"
#include "economy/SalePacks.h"
#include "economy/StarterPacks.h"
#include "hangar/ships/ShipCatalogue.h"

#include "engine/Random.h"

namespace {

using engine::Prefs;

// Every test begins on the Home screen, and the popups are opened over it.
class OfferTest : public EconomyRun {
protected:
    void SetUp() override {
        EconomyRun::SetUp();
        Open("Home");
    }
};

// Several packs can hang on one ship: owning ship 7 ends packs 0, 2, 8 and 9.
TEST_F(OfferTest, APackIsNoLongerOfferedOnceItsShipIsOwned) {
    struct Case {
        int ship;
        std::vector<int> packs;
    };
    const Case cases[] = {{4, {5}}, {5, {6}}, {6, {7}}, {7, {0, 2, 8, 9}}, {8, {13, 14}}, {9, {15, 16}}};
    for (const Case& c : cases) {
        // With no ship owned all packs are on offer. From the second case on this also proves that
        // the former ship was really given back.
        for (int p = 0; p < SalePacks::COUNT; ++p) EXPECT_TRUE(DialogSaleItem::checkSale(p)) << "pack " << p << " with no ship";
        ShipCatalogue::SetOwned(c.ship, true);
        for (int p = 0; p < SalePacks::COUNT; ++p) {
            bool gone = std::find(c.packs.begin(), c.packs.end(), p) != c.packs.end();
            // Checks both ways: the listed packs are gone and all others remain.
            EXPECT_EQ(DialogSaleItem::checkSale(p), !gone) << "ship " << c.ship << ", pack " << p;
        }
        ShipCatalogue::SetOwned(c.ship, false);
    }
    // Pack 10 depends on the double gold flag and not on a ship.
    Prefs::SetInt("x2Gold", 1);
    EXPECT_FALSE(DialogSaleItem::checkSale(10));
    EXPECT_FALSE(DialogSaleItem::checkSale(17)) << "there is no pack 17";
    EXPECT_FALSE(DialogSaleItem::checkSale(-1));
}

// The count runs to 23:59:59 and not to 24:00:00, so 14:05:09 leaves 09:54:50.
TEST_F(OfferTest, TheDaysCountdownEndsAtMidnight) {
    EXPECT_EQ(DialogSaleItem::CountdownText(23, 0, 0), "00:59:59");
    EXPECT_EQ(DialogSaleItem::CountdownText(9, 30, 0), "14:29:59");
    EXPECT_EQ(DialogSaleItem::CountdownText(14, 5, 9), "09:54:50");
}

TEST_F(OfferTest, ViewScoresFollowTheShipsOwned) {
    SalePackInfo gun(SalePackType::GunPack);
    EXPECT_EQ(gun.CalculateViewScore(0), 9) << "ship 3 is every player's from the start";
    ShipCatalogue::SetOwned(5, true);
    EXPECT_EQ(gun.CalculateViewScore(0), 5);
    // Ship 3 is set too, so the zero does not rest on what a new save owns.
    for (int s : {3, 4, 6}) ShipCatalogue::SetOwned(s, true);
    EXPECT_EQ(gun.CalculateViewScore(0), 0);
    EXPECT_EQ(gun.CalculatePercentage(0), 0);
}

TEST_F(OfferTest, ANormalOfferSkipsTheLastDaysAndGivesUp) {
    ItemManager* items = ItemManager::Instance();
    // Day 3 of play; the three days before offered these.
    Prefs::SetInt("DayPlayed", 3);
    items->SetDaySaleItem(2, 1);
    items->SetDaySaleItem(1, 3);
    items->SetDaySaleItem(0, 11);
    for (int round = 0; round < 20; ++round) {
        // Each round has its own fixed seed, which gives twenty different draws that repeat
        // exactly when a test fails.
        engine::Random::InitState(100 + round);
        // The callback holds a reference to this flag, so the popup has to close and call it
        // before the round ends.
        bool continued = false;
        DialogSaleItem::ShowRandom([&continued] { continued = true; }, false);
        int offered = items->GetDaySaleItem(3);
        EXPECT_NE(offered, 1);
        EXPECT_NE(offered, 3);
        EXPECT_NE(offered, 11);
        EXPECT_NE(offered, 10) << "no free doubling as a normal offer";
        EXPECT_NE(offered, 12);
        // A round may end without a popup when the draws give up. The flow must go on in that case
        // too, so the check below does not depend on a popup.
        if (DialogSaleItem* p = DialogSaleItem::Existing()) p->ClickClose();
        Seconds(0.4);
        EXPECT_TRUE(continued) << "closing goes on with the flow";
    }
    // Every pack worth offering was offered lately: no offer, and the flow goes on at once.
    for (int s = 4; s <= 9; ++s) ShipCatalogue::SetOwned(s, true);
    Prefs::SetInt("x2Gold", 1);
    // The six ships and the flag leave packs 1, 3, 4, 11 and 12. The last three days take 1, 3 and
    // 4, the day's sale takes 11, and 12 is not given as a normal offer, so every draw fails.
    for (int d = 0; d < 3; ++d) items->SetDaySaleItem(d, d == 0 ? 1 : d == 1 ? 3 : 4);
    Prefs::SetInt("ItemSale", 11);
    bool continued = false;
    DialogSaleItem::ShowRandom([&continued] { continued = true; }, false);
    // No frame has run since the call, so the callback must have come from inside ShowRandom.
    EXPECT_TRUE(continued);
}

TEST_F(OfferTest, TheStarterPackRecommendationGoesOnWithTheFlow) {
    bool continued = false;
    UIRecommendStartpack::Show(1, [&continued] { continued = true; });
    Seconds(0.4);
    ASSERT_NE(UIRecommendStartpack::Existing(), nullptr);
    EXPECT_TRUE(Shown("[PopupManager]/Parent/UIRecommendStartpack/Packs/Pack1/Price"));
    ASSERT_TRUE(Tap("[PopupManager]/Parent/UIRecommendStartpack/Close"));
    Seconds(0.4);
    EXPECT_TRUE(continued);
    EXPECT_EQ(ItemManager::Instance()->GetCurrentStartPack(), 2) << "the next recommendation is of the next pack";

    // Bought from the recommendation: the flow goes on too.
    continued = false;
    UIRecommendStartpack::Show(2, [&continued] { continued = true; });
    Seconds(0.4);
    ASSERT_TRUE(Tap("[PopupManager]/Parent/UIRecommendStartpack/Buy"));
    // The store answers some frames after the tap, and only its answer closes the popup.
    WaitForStore();
    Seconds(0.4);
    EXPECT_TRUE(StarterPacks::Bought(2));
    EXPECT_TRUE(continued);

    // With every pack bought there is nothing to recommend.
    for (int p = 1; p <= 4; ++p) Prefs::SetInt("StartPackNew" + std::to_string(p), 1);
    continued = false;
    UIRecommendStartpack::Show(1, [&continued] { continued = true; });
    // Checked without a wait: with nothing to show, Show itself calls back.
    EXPECT_TRUE(continued);
}

TEST_F(OfferTest, APurchaseThatClosesTheSalePopupGoesOnWithTheFlow) {
    Prefs::SetInt("ItemSale", 5);
    // Today's day of the year marks the stored pack 5 as the sale of this day, the one ShowDaySale
    // opens.
    Prefs::SetInt("TimeSale", engine::DateTime::Now().DayOfYear());
    bool continued = false;
    DialogSaleItem::ShowDaySale([&continued] { continued = true; });
    Seconds(0.4);
    ASSERT_TRUE(Tap("[PopupManager]/Parent/DialogSaleItem/Packs/Pack5/Buy"));
    WaitForStore();
    Seconds(0.4);
    EXPECT_TRUE(continued);
    // The mark of an open sale must be taken back when a purchase closes the popup, not only when
    // the player does.
    EXPECT_FALSE(ItemManager::isSaleInappShow);
}

TEST_F(OfferTest, TheDaysSaleOfDoubleGoldSwitchesTheDoublingOn) {
    Prefs::SetInt("ItemSale", 10);
    Prefs::SetInt("TimeSale", engine::DateTime::Now().DayOfYear());
    DialogSaleItem::ShowDaySale(nullptr);
    Frames(3);
    // Each of the six gold tiers has its own flag, and all of them must be set.
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Prefs::GetInt("x2Inapp" + std::to_string(n)), 1) << n;
}

} // namespace
