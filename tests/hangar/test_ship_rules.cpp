// The ship rules and combat power on their own: the gates and prices of every ship step, the
// owned-flag keys, and the combat-power formula with its brackets and the cases that once broke it.
#include "screens/FrontRun.h"

#include "core/MissingOwner.h"
#include "engine/Device.h"
#include "hangar/CombatPowerManager.h"
#include "hangar/SwipPrefShip.h"
#include "hangar/UpgradeWP.h"
#include "hangar/ships/CardCatalogue.h"
#include "hangar/ships/ShipCatalogue.h"
#include "hangar/ships/UIMiniShip.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Prefs.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

using engine::Prefs;
using ShipCatalogue::Currency;

// The tests put ownership, levels, skins, cards and wingmen into the preferences, then ask the
// catalogue and the combat-power manager what they make of them. Gates, prices and currencies are
// compared with fixed tables, and the power totals with sums worked out by hand. Most totals build
// on a base of 30,000, which holds only while no card, skin or owned wingman adds to it, so those
// tests clear the cards first. Steps inside the formula test build on each other, and its later
// totals depend on what earlier lines stored.
class ShipRulesTest : public FrontRun {
protected:
    static int Total() { return CombatPowerManager().CalculateTotalCP(); }
    // Writes the levels raw, without holding them to the top, so a test can store a power of 14 or
    // a limit of 5 and see how the reader copes. Left out, both levels are overwritten with 0.
    static void Own(int ship, int power = 0, int limit = 0) {
        ShipCatalogue::SetOwned(ship, true);
        Prefs::SetInt(ShipCatalogue::PowerKey(ship), power);
        Prefs::SetInt(ShipCatalogue::LimitKey(ship), limit);
    }
    // Every card at level 0, so only what a test gives counts.
    static void NoCards() {
        for (const char* card : CardCatalogue::KEYS) Prefs::SetInt(card, 0);
    }
};

TEST_F(ShipRulesTest, OwnedFlagKeys) {
    EXPECT_EQ(UpgradeWP::GetSpaceShipPrefs(1), "SpaceShip1");
    EXPECT_EQ(UpgradeWP::GetSpaceShipPrefs(9), "SpaceShipNew9");
    EXPECT_EQ(UpgradeWP::GetSpaceShipPrefs(10), "SpaceShip10");
    Prefs::SetInt("SpaceShip9", 1);
    EXPECT_FALSE(ShipCatalogue::Owned(9)) << "ship 9's flag has a key of its own";
}

TEST_F(ShipRulesTest, StepsOfTheCatalogue) {
    struct Case {
        int ship;
        bool limit;
        // `level` is the level the ship stands on before the step, so a ship at level 0 is asked
        // about its first upgrade.
        int level, gate, cost;
        Currency currency;
    };
    // The currency depends on ship and level together: at level 7 ships 1 and 9 have moved from
    // gold to crystals while ship 2 still pays gold. Ship 10 pays in pieces for both kinds of
    // step.
    const Case cases[] = {
        {1, false, 0, 0, 1000, Currency::Gold},     {1, false, 6, 24, 24000, Currency::Gold},
        {1, false, 7, 28, 20, Currency::Crystal},   {1, false, 9, 36, 30, Currency::Crystal},
        {9, false, 7, 84, 40, Currency::Crystal},   {9, false, 6, 79, 100000, Currency::Gold},
        {2, false, 7, 22, 15000, Currency::Gold},   {5, false, 3, 25, 16000, Currency::Gold},
        {10, true, 0, 65, 5, Currency::Piece},      {10, false, 9, 107, 20, Currency::Piece},
        {1, true, 2, 11, 50000, Currency::Gold},    {8, true, 1, 45, 50000, Currency::Gold},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("ship " + std::to_string(c.ship) + (c.limit ? " limit " : " power ") + std::to_string(c.level));
        EXPECT_EQ(c.limit ? ShipCatalogue::LimitGate(c.ship, c.level) : ShipCatalogue::PowerGate(c.ship, c.level), c.gate);
        EXPECT_EQ(c.limit ? ShipCatalogue::LimitCost(c.ship, c.level) : ShipCatalogue::PowerCost(c.ship, c.level), c.cost);
        EXPECT_EQ(c.limit ? ShipCatalogue::LimitCurrency(c.ship) : ShipCatalogue::PowerCurrency(c.ship, c.level), c.currency);
    }
    // Power steps start from levels 0 to 9 and limit steps from 0 to 2, so level 10 and level 3
    // are the first without a step. -1 marks that, as 0 is a real gate (ship 1's first power
    // step).
    EXPECT_EQ(ShipCatalogue::PowerGate(1, 10), -1) << "no step past the top";
    EXPECT_EQ(ShipCatalogue::LimitGate(1, 3), -1);
}

TEST_F(ShipRulesTest, GatesAndStoredLevels) {
    // A gate is met only by a campaign level above it: standing on level 4 does not open ship 4,
    // standing on 5 does.
    SetCampaignLevel(4);
    EXPECT_FALSE(ShipCatalogue::GateMet(ShipCatalogue::UnlockLevel(4))) << "level 4 must be passed first";
    SetCampaignLevel(5);
    EXPECT_TRUE(ShipCatalogue::GateMet(ShipCatalogue::UnlockLevel(4)));
    // A player with no stored level is on level 1 for every gate alike.
    Prefs::DeleteKey("Level");
    EXPECT_TRUE(ShipCatalogue::GateMet(ShipCatalogue::PowerGate(1, 0)));
    EXPECT_FALSE(ShipCatalogue::GateMet(ShipCatalogue::LimitGate(1, 0)));
    EXPECT_FALSE(ShipCatalogue::GateMet(ShipCatalogue::UnlockLevel(4)));

    Prefs::SetInt("PowerUpShip3", 12);
    Prefs::SetInt("LimitPower3", 7);
    // Reading brings a stored level into its range: 12 becomes 10 for power, 7 becomes 3 for the
    // limit, and below, -4 becomes 0.
    EXPECT_EQ(ShipCatalogue::Power(3), 10);
    EXPECT_EQ(ShipCatalogue::Limit(3), 3);
    Prefs::SetInt("PowerUpShip3", -4);
    EXPECT_EQ(ShipCatalogue::Power(3), 0);
}

TEST_F(ShipRulesTest, CombatPowerFormula) {
    NoCards();
    // The strongest ship counts once by itself, and all ten are then added with a tenth of their
    // sum: 10,000 + 10,000 + 100,000 / 10 = 30,000.
    EXPECT_EQ(Total(), 30000) << "every ship is worth 10,000, owned or not";
    EXPECT_EQ(CombatPowerManager().GetPvPRangeByCombat(), 1);

    CombatPowerManager cp;
    Own(10, 10, 3);
    // The first argument is an index from 0, so 9 is ship 10; the other three are its skins.
    EXPECT_FLOAT_EQ(cp.CalculateShipCP(9, 0, 0, 0), 130000.0f * 2.3f);
    Own(10, 14, 5);
    EXPECT_FLOAT_EQ(cp.CalculateShipCP(9, 0, 0, 0), 130000.0f * 2.3f) << "levels past the top count as the top";
    EXPECT_FLOAT_EQ(cp.CalculateShipCP(9, 1, 1, 1), 130000.0f * 2.3f) << "ship 10's skins add nothing";
    // The levels 14 and 5 stay stored, so the totals further down also rely on the levels of a
    // ship not owned counting for nothing.
    ShipCatalogue::SetOwned(10, false);

    Own(1);
    // Ship 1's first skin adds 10,000 to its base of 10,000, and the third adds 35,000.
    EXPECT_FLOAT_EQ(cp.CalculateShipCP(0, 1, 0, 0), 20000.0f);
    EXPECT_FLOAT_EQ(cp.CalculateShipCP(0, 0, 0, 1), 45000.0f);
    // The key joins ship and skin number: ship 5, skin 1, read back at index 4.
    Prefs::SetInt("Skin51", 1);
    EXPECT_FLOAT_EQ(cp.CalculateAllShipCP()[4], 10000.0f) << "a skin of a ship not owned adds nothing";

    Prefs::SetInt("MiniShip7", 1);
    Prefs::SetInt("PowerMiniShip7", 10);
    Prefs::SetInt("PowerMiniShip6", 10);
    auto minis = cp.CalculateAllMiniShipCP();
    // Index 6 is wingman 7. Wingman 6 has the same level stored but no owned flag, so index 5
    // stays at 0.
    EXPECT_FLOAT_EQ(minis[6], 28000.0f);
    EXPECT_FLOAT_EQ(minis[5], 0.0f) << "a wingman not owned adds nothing";

    // Ship 1 counts twice when it is the strongest: 20,000 + 20,000 + 110,000 / 10 + 28,000.
    Prefs::SetInt("Skin11", 1);
    EXPECT_EQ(Total(), 79000);
    // The third wing goes in first, while the second is still missing, so the 2,000 that follows
    // can only come from the second.
    ItemManager::Instance()->SetSuperWing(3, 1);
    EXPECT_EQ(Total(), 79000) << "only the second super wing counts";
    ItemManager::Instance()->SetSuperWing(2, 1);
    EXPECT_EQ(Total(), 81000);
    // The argument replaces the thresholds. Reaching 81,000 with a total of 81,000 moves the range
    // from 1 to 2; a threshold one higher leaves it at 1.
    EXPECT_EQ(cp.GetPvPRangeByCombat({81000}), 2) << "a total on a threshold is above it";
    EXPECT_EQ(cp.GetPvPRangeByCombat({81001}), 1);
}

TEST_F(ShipRulesTest, CardsCountByTheirLevelAndAnAbsentCardReadsAsEverywhere) {
    // A new player's three ships make 30,000; each card adds its level's value, and a card never
    // stored is a card not owned, for the super-time card as for the others.
    struct Case {
        const char* key;
        std::optional<int> stored;
        int level;
        int total;
    };
    // Level 1 of the super-time card adds 2,000 and level 4 of the damage card adds 8,000 to the
    // 30,000.
    const Case cases[] = {
        {"CardTimeSuper", std::nullopt, 0, 30000},
        {"CardTimeSuper", 1, 1, 32000},
        {"CardDamage", std::nullopt, 0, 30000},
        {"CardDamage", 4, 4, 38000},
        // A level the cards never have is counted as none, not read past the table.
        {"CardDamage", 9, 9, 30000},
        {"CardDamage", -1, -1, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.stored ? std::to_string(*c.stored) : "absent"));
        NoCards();
        // Deleting goes further than storing 0: the absent rows need the key gone, and no row may
        // see the level left by the row before it.
        for (const char* key : CardCatalogue::KEYS) Prefs::DeleteKey(key);
        if (c.stored) Prefs::SetInt(c.key, *c.stored);
        EXPECT_EQ(Total(), c.total);
        // The level comes back as stored, even 9 or -1, so the range check belongs to the power
        // formula and a caller of Level can meet such values.
        EXPECT_EQ(CardCatalogue::Level(c.key), c.level) << "what the battle reads";
    }
}

TEST_F(ShipRulesTest, TheShipKeyMigrationBelongsToThirdFormatSavesOnly) {
    struct Case {
        int firstSwipShip;
        const char* node;
        bool applies;
    };
    // Both conditions are needed: the third-format node and a flag still at 0. The first row fails
    // on the node, the last on the flag.
    for (const Case& c : {Case{0, "SavedGame_V8", false}, Case{0, "SavedGame_V3", true}, Case{1, "SavedGame_V3", false}}) {
        SCOPED_TRACE(std::string(c.node) + " " + std::to_string(c.firstSwipShip));
        Prefs::SetInt("FirstSwipShip", c.firstSwipShip);
        EXPECT_EQ(SwipPrefShip::Applies(c.node), c.applies);
    }
    // This game saves under the eighth format's node: the move changes no key.
    Prefs::SetInt("FirstSwipShip", 0);
    Prefs::SetInt("SpaceShipNew9", 1);
    // Taken after the two keys are set, so any difference comes from the call below. The whole
    // store is compared, FirstSwipShip included, so even the flag must stay at 0.
    auto before = Prefs::Dump();
    SwipPrefShip::CheckSwipShip();
    EXPECT_EQ(Prefs::Dump(), before);
    EXPECT_EQ(MissingOwner::Count("SwipPrefShip::CheckSwipShip"), 0);
}

TEST_F(ShipRulesTest, TheDevelopersOverrideIsNotReadByAReleasedGame) {
    NoCards();
    Prefs::SetInt("CheatCP", 5);
    // The override of 5 is stored, but the run is not yet marked as a development one, so it is
    // ignored in every build.
    EXPECT_EQ(Total(), 30000);
    // The mark alone is not enough: only a build with NR_DEVELOPMENT then returns 5.
    engine::Device::SetDevelopmentRun(true);
#ifdef NR_DEVELOPMENT
    EXPECT_EQ(Total(), 5);
#else
    EXPECT_EQ(Total(), 30000);
#endif
}

TEST_F(ShipRulesTest, WingmanPrices) {
    struct Case {
        int wingman, unlockTickets, unlockGold, upgradeTickets, upgradeGold, stars;
    };
    const Case cases[] = {{1, 10, 2000, 1, 1000, 1}, {3, 30, 10000, 3, 3000, 3}, {4, 40, 17000, 4, 4000, 3}, {7, 70, 50000, 7, 7000, 5}};
    for (const Case& c : cases) {
        // Wingmen count from 1 and the price tables from 0, so wingman 7 is read at index 6.
        size_t k = static_cast<size_t>(c.wingman - 1);
        SCOPED_TRACE(c.wingman);
        EXPECT_EQ(UIMiniShip::requireUnlock[k], c.unlockTickets);
        EXPECT_EQ(UIMiniShip::requireUnlockGold[k], c.unlockGold);
        EXPECT_EQ(UIMiniShip::requireUpgrade[k], c.upgradeTickets);
        EXPECT_EQ(UIMiniShip::requireUpgradeGold[k], c.upgradeGold);
        EXPECT_EQ(UIMiniShip::numberStar[k], c.stars);
    }
}

} // namespace
