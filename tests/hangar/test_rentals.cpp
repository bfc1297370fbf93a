// Ship rentals on a trusted clock the test sets: what an offer may name, a rental's start and end,
// restarts, a clock set back, a damaged record, a ship got for good meanwhile, and the cloud
// snapshot that carries a rental with the flags it set.
#include "screens/FrontRun.h"

#include "core/DialogConfirm.h"
#include "core/TimeFromToGoogle.h"
#include "hangar/Rentmanager.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/UIRentGun.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncData.h"
#include "state/SyncDataUtil.h"

#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/World.h"

#include <functional>

namespace {

using engine::DateTime;
using engine::Prefs;

// Drives the rental keeper by moving a fake clock and stepping frames, then checks the
// preferences, ship ownership and crystals it leaves behind. A rental starts in two steps, an
// offer handed to the keeper and then a rent action, and the keeper notices the passing of time
// only when frames run, so tests call Frames after SetClock. Restart replaces the keeper but
// leaves the preferences, which is how stored records are put to the test. Nearly all rentals here
// start at 12:00:00 for an hour and so end at 13:00:00.
class RentalTest : public FrontRun {
protected:
    void SetUp() override {
        FrontRun::SetUp();
        ItemManager::Instance();
        Frames(1);
        // With this off the trusted clock follows the device clock. Both are settled before the
        // keeper is made, so it never starts on the machine's real time.
        TimeFromToGoogle::isUsingUnbiasedTime = false;
        SetClock(12, 0, 0);
        keeper = Rentmanager::Instance();
        Frames(1);
    }
    // The override is static and would outlive the fixture, leaving later tests on a frozen clock.
    void TearDown() override { DateTime::SetClockOverride(nullptr); }
    // The device clock, which the trusted clock falls back to, at a time of 10 March 2026.
    static void SetClock(int h, int m, int s) {
        // The time given is local, and taking off the offset yields UTC ticks: in a zone two hours
        // ahead, 12:00 is stored as 10:00.
        int64_t ticks = DateTime(2026, 3, 10, h, m, s).Ticks() - DateTime::LocalUtcOffset().Ticks();
        DateTime::SetClockOverride([ticks] { return ticks; });
    }
    static Mini_RentPack Offer(int ship, std::string reference, int id = 1) {
        Mini_RentPack p;
        p._id = id;
        p.index = ship;
        p._reference = std::move(reference);
        p._price1 = 20;
        // The price of a day: the popup test starts with 150 crystals and ends with 50.
        p._price2 = 100;
        return p;
    }
    void RentShip5ForAnHour() {
        // The offer must come first, since Action_Rent is told only the length and takes the ship
        // from the offer held.
        keeper->Handle_MiniRentPack(Offer(5, "SpaceShip5"));
        keeper->Action_Rent(Rentmanager::HOUR);
        Frames(1);
    }
    // A new start of the game: the keeper is made again and reads what was stored.
    void Restart() {
        engine::World::Instance().DestroyImmediate(keeper->object());
        // A static flag survives the destroyed keeper, while a real new start would begin with it
        // false; left set, it would hide whether the new keeper resumed the rental by itself.
        Rentmanager::_is_count_time = false;
        keeper = Rentmanager::Instance();
        Frames(2);
    }
    Rentmanager* keeper = nullptr;
};

TEST_F(RentalTest, AnOfferMayNameOnlyAShipByItsOwnKey) {
    struct Case {
        int ship;
        const char* reference;
        int id;
        bool taken;
    };
    // Ship 9 goes by the key SpaceShipNew9, so the plain SpaceShip9 is refused. "Gold" stands for
    // a key that is no ship's. Ships 0, 2 and 11 are refused although number and key agree, and an
    // id of 0 spoils an otherwise good offer.
    const Case cases[] = {{5, "SpaceShip5", 1, true},      {9, "SpaceShipNew9", 2, true}, {9, "SpaceShip9", 2, false},
                          {5, "Gold", 1, false},           {5, "SpaceShip6", 1, false},   {11, "SpaceShip11", 1, false},
                          {0, "SpaceShip0", 1, false},     {5, "SpaceShip5", 0, false},   {2, "SpaceShip2", 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reference) + " " + std::to_string(c.ship));
        // Both traces of an accepted offer are cleared, or a refused case would fail on what the
        // case before it left.
        keeper->_current_minirent.reset();
        GAMESTATE::has_rentpack = 0;
        keeper->Handle_MiniRentPack(Offer(c.ship, c.reference, c.id));
        EXPECT_EQ(keeper->_current_minirent.has_value(), c.taken);
        EXPECT_EQ(GAMESTATE::has_rentpack != 0, c.taken);
    }
}

TEST_F(RentalTest, AnHourlyRentalRunsOutOnTheTrustedClock) {
    int before = ItemManager::combatPower;
    RentShip5ForAnHour();
    EXPECT_EQ(Prefs::GetInt("IS_RENT"), 2);
    EXPECT_TRUE(ShipCatalogue::Owned(5));
    EXPECT_EQ(Prefs::GetInt("LimitPower5"), 3);
    EXPECT_EQ(Prefs::GetInt("PowerUpShip5"), 7);
    EXPECT_EQ(Rentmanager::RentedShip(), 5);
    EXPECT_GT(ItemManager::combatPower, before) << "the rented ship counts at once";
    EXPECT_EQ(GAMESTATE::has_rentpack, 0);

    SetClock(12, 58, 29);
    Frames(2);
    EXPECT_TRUE(ShipCatalogue::Owned(5));
    // From 12:58:29 to the end at 13:00:00 is 1 minute 31 seconds, hence 91.
    EXPECT_EQ(keeper->a, 91);
    SetClock(13, 0, 1);
    Frames(2);
    EXPECT_FALSE(ShipCatalogue::Owned(5));
    EXPECT_EQ(Prefs::GetInt("LimitPower5"), 0);
    EXPECT_EQ(Prefs::GetInt("PowerUpShip5"), 0);
    EXPECT_EQ(Prefs::GetInt("IS_RENT"), 0);
    EXPECT_FALSE(Prefs::HasKey("INFOR_RENT_PACK"));
    EXPECT_FALSE(Rentmanager::_is_count_time);
    EXPECT_EQ(ItemManager::combatPower, before) << "and stops counting when it is taken back";
}

TEST_F(RentalTest, ANewOfferDoesNotReplaceARunningRental) {
    RentShip5ForAnHour();
    // The offer comes while ship 5 is running; if it overwrote the record, the end would take back
    // ship 6 and leave ship 5 with the player.
    keeper->Handle_MiniRentPack(Offer(6, "SpaceShip6"));
    EXPECT_EQ(Rentmanager::RentedShip(), 5);
    SetClock(13, 0, 1);
    Frames(2);
    EXPECT_FALSE(ShipCatalogue::Owned(5)) << "the end takes back the ship that was rented";
    EXPECT_FALSE(ShipCatalogue::Owned(6));
}

TEST_F(RentalTest, ARestartKeepsTheTimeLeftAndAnEndWhileClosedTakesTheShipBack) {
    RentShip5ForAnHour();
    SetClock(12, 20, 0);
    Restart();
    EXPECT_TRUE(Rentmanager::_is_count_time);
    EXPECT_EQ(Rentmanager::RentedShip(), 5);
    // At 12:20 an hour begun at 12:00 has 40 minutes left; one second of slack is allowed.
    EXPECT_NEAR(Rentmanager::_time_remaing.TotalSeconds(), 40 * 60, 1);
    // The clock moves before the restart, so the end passes with no keeper counting and the new
    // one must find it from the stored record.
    SetClock(15, 0, 0);
    Restart();
    Frames(2);
    EXPECT_FALSE(ShipCatalogue::Owned(5));
    EXPECT_EQ(Prefs::GetInt("IS_RENT"), 0);
}

TEST_F(RentalTest, SettingTheClockBackGainsNoTime) {
    RentShip5ForAnHour();
    SetClock(12, 30, 0);
    // These frames let the keeper see 12:30 before the clock goes back. Measured from 11:00 alone,
    // the end at 13:00 would seem two hours away instead of 30 minutes.
    Frames(2);
    SetClock(11, 0, 0);
    Frames(2);
    EXPECT_LE(Rentmanager::_time_remaing.TotalSeconds(), 30 * 60 + 1);
    Restart();
    EXPECT_LE(Rentmanager::_time_remaing.TotalSeconds(), 30 * 60 + 1) << "not after a restart either";
}

TEST_F(RentalTest, ADamagedRecordTakesNothingAndEndsTheRental) {
    // Ship 6 is owned outright, so a keeper that trusted the record's index would wrongly take it.
    // Each damaged form is stored before Restart because the new keeper reads it then: a foreign
    // key, text that is no record, and no record at all.
    ShipCatalogue::SetOwned(6, true);
    Prefs::SetInt("IS_RENT", 2);
    Prefs::SetString("INFOR_RENT_PACK", "{\"index\": 6, \"_reference\": \"Gold\", \"_id\": 1}");
    Restart();
    EXPECT_FALSE(Rentmanager::_is_count_time);
    EXPECT_EQ(Prefs::GetInt("IS_RENT"), 0);
    EXPECT_TRUE(ShipCatalogue::Owned(6)) << "a record naming another key changes nothing";
    Prefs::SetInt("IS_RENT", 2);
    Prefs::SetString("INFOR_RENT_PACK", "not a record");
    Restart();
    EXPECT_FALSE(Rentmanager::_is_count_time);
    Prefs::SetInt("IS_RENT", 2);
    Prefs::DeleteKey("INFOR_RENT_PACK");
    Restart();
    EXPECT_FALSE(Rentmanager::_is_count_time);
}

TEST_F(RentalTest, AShipGotForGoodMeanwhileStaysWithItsLevels) {
    RentShip5ForAnHour();
    Rentmanager::ShipAcquired(5);
    EXPECT_FALSE(Rentmanager::_is_count_time);
    // An hour past the old end, when a rental still counting would have taken the ship and cleared
    // its levels.
    SetClock(14, 0, 0);
    Frames(2);
    EXPECT_TRUE(ShipCatalogue::Owned(5));
    EXPECT_EQ(Prefs::GetInt("PowerUpShip5"), 7);
}

TEST_F(RentalTest, TheCloudSnapshotCarriesTheRental) {
    RentShip5ForAnHour();
    SyncData snapshot = SyncDataUtil::GetAllPlayerPrefData();
    EXPECT_EQ(snapshot.rentState, 2);
    EXPECT_NE(snapshot.rentEnd, "0");
    // The rental ends; then a restore of the snapshot brings it back as a rental, not for good.
    SetClock(13, 0, 1);
    Frames(2);
    ASSERT_TRUE(SyncDataUtil::SetAllPlayerPrefData(snapshot));
    EXPECT_TRUE(ShipCatalogue::Owned(5));
    // The restore hands the ship back at 13:00:01, already past the end the snapshot carries, so
    // the new keeper must expire it.
    Restart();
    Frames(2);
    EXPECT_FALSE(ShipCatalogue::Owned(5)) << "the restored rental has run out";
}

TEST_F(RentalTest, TheRentPopupRentsTheOfferForCrystals) {
    UIRentGun::Show();
    Seconds(0.5);
    UIRentGun* popup = UIRentGun::Existing();
    ASSERT_NE(popup, nullptr);
    popup->Rent1h();
    EXPECT_FALSE(Rentmanager::_is_count_time) << "the empty record at start is no offer";
    popup->Hide();
    Seconds(0.5);

    keeper->Handle_MiniRentPack(Offer(5, "SpaceShip5"));
    GoldInapp::UpdateCrystal(150, CollectCrystal::DailyGift);
    UIRentGun::Show();
    Seconds(0.5);
    popup = UIRentGun::Existing();
    ASSERT_NE(popup, nullptr);
    popup->Rent1d();
    DialogConfirm* confirm = TopPopup<DialogConfirm>();
    ASSERT_NE(confirm, nullptr);
    confirm->OnClickYes();
    Seconds(1);
    EXPECT_TRUE(Rentmanager::_is_count_time);
    EXPECT_EQ(GoldInapp::crystal, 50);
    EXPECT_NEAR(Rentmanager::_time_remaing.TotalSeconds(), 86400, 1);
}

TEST_F(RentalTest, TheRentPopupChargesOnlyARentalThatIsGranted) {
    // The offer is up when the popup opens, but by the time the player says yes the keeper refuses.
    struct Case {
        const char* why;
        std::function<void()> meanwhile;
    };
    // Each action runs between the question and the yes. The first rents through the keeper
    // directly, which costs no crystals, so any change in the balance would come from the popup.
    const Case cases[] = {
        {"a rental already runs", [this] { keeper->Action_Rent(Rentmanager::HOUR); }},
        {"the ship was got for good", [] {
             ShipCatalogue::SetOwned(5, true);
             Prefs::SetInt("PowerUpShip5", 4);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Ends the rental the previous case may have left running; a running rental would block
        // the new offer. Ownership and levels are then cleared so that each case starts alike.
        keeper->Out_date();
        ShipCatalogue::SetOwned(5, false);
        Prefs::SetInt("PowerUpShip5", 0);
        keeper->Handle_MiniRentPack(Offer(5, "SpaceShip5"));
        // UpdateCrystal adds to the balance, so the difference is passed to reach exactly 150.
        GoldInapp::UpdateCrystal(150 - GoldInapp::crystal, CollectCrystal::DailyGift);
        UIRentGun::Show();
        Seconds(0.5);
        UIRentGun* popup = UIRentGun::Existing();
        ASSERT_NE(popup, nullptr);
        popup->Rent1h();
        DialogConfirm* confirm = TopPopup<DialogConfirm>();
        ASSERT_NE(confirm, nullptr);
        c.meanwhile();
        // Read after the interfering action, because that action sets the levels: 4 in the second
        // case, which a wrongly granted rental would overwrite.
        int ownedPower = Prefs::GetInt("PowerUpShip5");
        confirm->OnClickYes();
        Seconds(1);
        EXPECT_EQ(GoldInapp::crystal, 150) << "nothing is charged";
        EXPECT_EQ(Prefs::GetInt("PowerUpShip5"), ownedPower) << "the ship keeps its levels";
        if (UIRentGun* open = UIRentGun::Existing()) open->Hide();
        Seconds(0.5);
    }
}

} // namespace
