// Drops: the weights that pick a ship pickup's ship, what an enemy's or a rock's pickup carries,
// the falling pickup and what collecting it does, quest items and wingman pickups.
#include "BattleTest.h"

#include "battle/BonusController.h"
#include "battle/BonusMiniController.h"
#include "battle/PowerController.h"
#include "battle/RandomBonusManager.h"
#include "core/PoolUtils.h"
#include "state/GAMESTATE.h"

#include "engine/Prefs.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Text.h"

#include <set>
#include <vector>

using namespace engine;

namespace {

// Ship numbers are 1-based and the flags 0-based, so Owned({1, 5}) sets flags[0] and flags[4].
// Each number must lie in 1..10, because the index is not checked.
std::vector<int> Owned(std::initializer_list<int> ships) {
    std::vector<int> flags(10, 0);
    for (int s : ships) flags[s - 1] = 1;
    return flags;
}

// One expected entry of the manager's owned list. The id must match exactly, the percent to within
// 0.001.
struct Weight {
    int id;
    float percent;
};

// Most of the drop state touched here lives in static fields that outlast a single test, so the
// fixture puts it back to known values before each one.
class DropTest : public BattleTest {
protected:
    // The base set-up has to come first, since gm is used a few lines further down. Quest items
    // and wingmen start switched off; the tests that need them turn them on.
    void SetUp() override {
        BattleTest::SetUp();
        GAMESTATE::turnDropSpaceShip.fill(0);
        GAMESTATE::percentLuckyShip = 1;
        ItemManager::checkDrop = false;
        ItemManager::countAvaiableMini = 0;
        ItemManager::isQuestAvaiable = false;
        gm->isCampaign = true;
        // Long ago: the next ship drop is not held back by the interval.
        GameContext::Instance()->lastSpawShipTime = -1000;
    }

    // A ship the pickups can reach, with a trigger body like the scene's.
    PlayerController* MakeCollector(Vec3 pos = {0, -3, 0}) {
        // The default position is the point where the collecting test also spawns its pickup, so
        // the two overlap from the start.
        PlayerController* ctrl = MakeShip(pos);
        GameManager::state = GameManager::State::Playing;
        ctrl->SetEnabled(false);
        auto* c = ctrl->object()->AddComponent<CircleCollider2D>();
        c->SetIsTrigger(true);
        c->SetRadius(0.3f);
        ctrl->object()->SetLayer(GameLayers::PLAYER);
        return ctrl;
    }

    // Pickups that went back to the pool are inactive and are left out. The result is a separate
    // list, so a caller may despawn its entries while looping over it.
    static std::vector<BonusController*> Pickups() {
        std::vector<BonusController*> out;
        for (BonusController* b : FindComponents<BonusController>())
            if (b->object()->activeInHierarchy()) out.push_back(b);
        return out;
    }

    // The kind is set after the pickup has been placed, so position and picture can be checked as
    // soon as this returns. The result is null when the pool gives no object or the object has no
    // BonusController.
    static BonusController* SpawnPickup(Vec3 at, int kind) {
        Transform* t = PoolUtils::Spawn(BonusController::TEMPLATE, at, 0);
        BonusController* b = t ? t->object()->GetComponent<BonusController>() : nullptr;
        if (b) b->SetType(kind);
        return b;
    }
};

} // namespace

// --- The ship of a ship pickup -------------------------------------------------------------------

TEST(ShipWeights, OwnedShipsShareTheWeightOfTheOthersAndTheShipInUseIsLeftOut) {
    struct Case {
        const char* name;
        std::vector<int> owned;
        int current;
        float lucky;
        std::vector<Weight> expected;
        float total;
    };
    // The expected figures fit base weights of 100 for ships 1 to 3, 110 for ship 4 and 120 for
    // ship 5. With 1, 2, 3 and 5 owned, the missing ship 4 hands its 110 to the three lower ships,
    // which gives 100 + 36.67 = 136.67 each.
    const float third = 100 + 110.0f / 3;
    // In the third case the missing ships 4, 5 and 6 add 110 + 120 + 130 = 360, or 120 each to
    // ships 1 to 3, and ship 7 weighs 140 x 1.2 = 168. Without ship 1 the total is 220 + 220 + 168
    // = 608. The order of the entries is part of the expectation, since they are compared by
    // index.
    const Case cases[] = {
        {"worked example", Owned({1, 2, 3, 5}), 2, 1, {{3, third}, {1, third}, {5, 120}}, 2 * third + 120},
        {"ships 1-3, ship 1 in use", Owned({1, 2, 3}), 1, 1, {{2, 100}, {3, 100}}, 200},
        {"lucky card 4 raises the highest owned", Owned({1, 2, 3, 7}), 1, 1.2f, {{3, 220}, {2, 220}, {7, 168}}, 608},
        // 110 x 1.15 = 126.5: the whole part only.
        {"lucky weight keeps its whole part", Owned({1, 2, 3, 4}), 4, 1.15f, {{3, 100}, {2, 100}, {1, 100}}, 300},
        {"a ship in use that is not owned", Owned({1, 2, 3}), 6, 1, {{2, 100}, {1, 100}, {3, 100}}, 300},
        {"only the ship in use", Owned({1}), 1, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GAMESTATE::percentLuckyShip = c.lucky;
        RandomBonusManager m(c.owned);
        // The order of the calls matters. The ship in use is removed last, so it still takes its
        // share of the spread weight: in the worked example 110 is split three ways, and ships 1
        // and 3 do not gain from ship 2 leaving.
        m.GetSortedOwnedShipList();
        m.RecalculateOwnedShipsPercentage(m.GetTotalNotOwnedShipPercent());
        m.RemoveCurrentShipPercent(c.current);
        // A wrong size ends the test here, because the loop below indexes both lists.
        ASSERT_EQ(m.mOwnedShipList.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(m.mOwnedShipList[i].id, c.expected[i].id) << "entry " << i;
            EXPECT_NEAR(m.mOwnedShipList[i].percentBonus, c.expected[i].percent, 1e-3) << "entry " << i;
        }
        EXPECT_NEAR(m.mTotalPercent, c.total, 1e-3);
    }
    // These tests run without the fixture, so the static factor is put back by hand.
    GAMESTATE::percentLuckyShip = 1;
}

TEST(ShipWeights, ADrawnWeightPicksTheShipWhoseStretchHoldsIt) {
    GAMESTATE::percentLuckyShip = 1;
    RandomBonusManager m(Owned({1, 2, 3, 5}));
    m.GetSortedOwnedShipList();
    m.RecalculateOwnedShipsPercentage(m.GetTotalNotOwnedShipPercent());
    m.RemoveCurrentShipPercent(2);
    const float third = 100 + 110.0f / 3;
    // The stretches follow the list order: ship 3 up to 136.67, ship 1 up to 273.33, ship 5 up to
    // 393.33. The upper edge belongs to the next ship, so a draw of exactly 136.67 gives ship 1. A
    // draw of 400 lies past the total and gives -1.
    const struct {
        float r;
        int ship;
    } cases[] = {{1, 3}, {100, 3}, {third, 1}, {2 * third - 1, 1}, {2 * third, 5}, {2 * third + 119, 5}, {400, -1}};
    for (const auto& c : cases) EXPECT_EQ(m.ShipAt(c.r), c.ship) << "r = " << c.r;
}

TEST(ShipWeights, AShipPickedUpTwiceInARunIsNotDroppedAgain) {
    GAMESTATE::turnDropSpaceShip.fill(0);
    // The counter of ship 5 sits at index 4. Counts of 0 and 1 let the ship through, 2 turns it
    // into -1, and an incoming -1 stays -1.
    EXPECT_EQ(RandomBonusManager::CheckTwoTimeDropSpaceShip(5), 5);
    GAMESTATE::turnDropSpaceShip[4] = 1;
    EXPECT_EQ(RandomBonusManager::CheckTwoTimeDropSpaceShip(5), 5);
    GAMESTATE::turnDropSpaceShip[4] = 2;
    EXPECT_EQ(RandomBonusManager::CheckTwoTimeDropSpaceShip(5), -1);
    EXPECT_EQ(RandomBonusManager::CheckTwoTimeDropSpaceShip(-1), -1);
    // Only ship 5 besides the one in use: every choice is ship 5, now refused.
    std::set<int> seen;
    // A new manager is built for each draw, so every pass starts from unmodified weights.
    for (int i = 0; i < 50; ++i) seen.insert(static_cast<int>(RandomBonusManager(Owned({1, 5})).GetRandomShip(1)));
    EXPECT_EQ(seen, std::set<int>{-1});
    GAMESTATE::turnDropSpaceShip.fill(0);
}

// --- What an enemy's or a rock's pickup carries --------------------------------------------------

TEST_F(DropTest, UnlockedShipsComeFromTheOwnershipKeys) {
    // Ships 1 to 3 count as owned with no key set. Ship 5 shows up at index 4 and ship 9 at index
    // 8. With isPvpFullSkill on, all ten are owned, including those without a key.
    Prefs::SetInt("SpaceShip5", 1);
    Prefs::SetInt("SpaceShipNew9", 1);
    Prefs::SetInt("SpaceShip9", 1); // not ship 9's key
    EXPECT_EQ(BonusController::GetUnlockedShips(), (std::vector<int>{1, 1, 1, 0, 1, 0, 0, 0, 1, 0}));
    ItemManager::isPvpFullSkill = true;
    EXPECT_EQ(BonusController::GetUnlockedShips(), std::vector<int>(10, 1));
}

TEST_F(DropTest, TheTrialLevelAndSpecialMissionsDropPowerOnly) {
    GameManager::levelScene = 0;
    // Level 9 is passed on purpose: at that cap an ordinary campaign level would give a ship or
    // nothing, so getting power shows that level 0 and the special mode are decided before the cap
    // counts.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BonusController::GetRandomType(0, 9, 0), BonusController::POWER_CHOICE);
    GameManager::levelScene = 3;
    ItemManager::isSpecialMode = true;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BonusController::GetRandomType(0, 9, 0), BonusController::POWER_CHOICE);
}

TEST_F(DropTest, BelowTheCapFortyRollsInAHundredGivePower) {
    // Replays the chooser's first draw to know which branch each seed takes.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        // Seeding twice with the same value makes the chooser's first draw equal to roll. This
        // holds only while that draw is the first one it makes and uses the same range.
        Random::InitState(seed);
        int roll = Random::Range(0, 100);
        Random::InitState(seed);
        int kind = BonusController::GetRandomType(0, 3, 0);
        if (roll < 40) EXPECT_EQ(kind, BonusController::POWER_CHOICE) << "seed " << seed;
        else EXPECT_TRUE(kind == 1 || kind == 2) << "seed " << seed << " gave " << kind;
    }
}

TEST_F(DropTest, AtTheCapOrInTheBossModeTheChoiceIsAShipOrNothing) {
    struct Case {
        const char* name;
        int level;
        bool bossMode;
    };
    for (const Case& c : {Case{"at the cap", 9, false}, Case{"boss mode", 2, true}}) {
        SCOPED_TRACE(c.name);
        gm->bossCampaign = c.bossMode;
        for (int i = 0; i < 40; ++i) {
            int kind = BonusController::GetRandomType(0, c.level, 0);
            EXPECT_TRUE(kind == 1 || kind == 2) << kind;
        }
        // Too soon after the last ship pickup: no drop rather than power.
        GameContext::Instance()->lastSpawShipTime = Time::realTime();
        for (int i = 0; i < 40; ++i) EXPECT_EQ(BonusController::GetRandomType(0, c.level, 20), BonusController::NO_DROP);
        // The second case needs ships to be due again.
        GameContext::Instance()->lastSpawShipTime = -1000;
    }
    // A raised cap ("LimitPower1" 2): level 9 is below it again.
    gm->bossCampaign = false;
    // The stored value adds to the cap of 9, so ship 1 can now reach 11. At 40 rolls in a hundred,
    // 60 draws without any power have a chance of about 5 in 10^14.
    Prefs::SetInt("LimitPower1", 2);
    std::set<int> kinds;
    for (int i = 0; i < 60; ++i) kinds.insert(BonusController::GetRandomType(0, 9, 0));
    EXPECT_TRUE(kinds.contains(BonusController::POWER_CHOICE));
}

TEST_F(DropTest, RocksGivePowerOnRollsAboveThirtyEight) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        Random::InitState(seed);
        int roll = Random::Range(0, 100);
        Random::InitState(seed);
        int kind = BonusController::GetRandomTypeForStone(0, 3, 0);
        // Rolls 39 to 99 give power, which is 61 in a hundred against 40 for enemies.
        if (roll > 38) EXPECT_EQ(kind, BonusController::POWER_CHOICE) << "seed " << seed;
        else EXPECT_TRUE(kind == 1 || kind == 2) << "seed " << seed << " gave " << kind;
    }
    // Level 0 in any mode drops power.
    gm->isCampaign = false;
    gm->endless = true;
    GameManager::levelScene = 0;
    EXPECT_EQ(BonusController::GetRandomTypeForStone(0, 9, 0), BonusController::POWER_CHOICE);
}

TEST_F(DropTest, RowsThatDropHalfTheTimeOrMoreNeverDropShips) {
    MakeCollector();
    int dropped = 0;
    for (int i = 0; i < 200; ++i) {
        // The last argument is the row's drop chance in percent. 200 kills at 60 should give about
        // 120 pickups, so the bounds of 60 and 180 leave ample room for chance.
        Enemy* e = Spawn({0, 3, 0}, 5, 0, 60);
        e->Drop();
        // Keeps the interval from being the reason why no ship appears.
        GameContext::Instance()->lastSpawShipTime = -1000;
        for (BonusController* b : Pickups()) {
            EXPECT_TRUE(b->type == BonusController::BULLET_ITEM_INDEX || b->type == BonusController::SUPER_ITEM_INDEX)
                << "kind " << b->type;
            ++dropped;
            // Each pickup is returned before the next kill, so it is not counted twice.
            PoolUtils::Despawn(b->transform());
        }
        PoolUtils::Despawn(e->transform());
    }
    EXPECT_GT(dropped, 60);
    EXPECT_LT(dropped, 180);
}

TEST_F(DropTest, WaveNineOfLevelThirteenHandsOutShipFiveOncePerRun) {
    const struct {
        int level;
        // The kind is again the ship number minus one: level 13 gives 4, which is ship 5. A level
        // without a trial ship, such as 12, gives -1.
        int kind;
    } trial[] = {{5, 3}, {13, 4}, {21, 5}, {29, 6}, {36, 7}, {48, 8}, {61, 9}, {12, -1}};
    for (const auto& t : trial) EXPECT_EQ(Enemy::TrialShipOfLevel(t.level), t.kind) << "level " << t.level;

    MakeCollector();
    GameManager::levelScene = 13;
    level->coutWave = 9;
    // The row's chance is only 3, yet a pickup is required from the very first kill: the trial
    // ship does not depend on that roll.
    Enemy* first = Spawn({1, 3, 0}, 5, 0, 3);
    first->Drop();
    std::vector<BonusController*> got = Pickups();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]->type, BonusController::SHIP_5_INDEX);
    EXPECT_TRUE(ItemManager::checkDrop);
    // The count goes up at the drop itself. No frame has run since, so nothing can have been
    // collected.
    EXPECT_EQ(GAMESTATE::turnDropSpaceShip[4], 1);
    PoolUtils::Despawn(got[0]->transform());
    // Later kills of the same run roll as usual: no second trial ship.
    for (int i = 0; i < 30; ++i) {
        GameContext::Instance()->lastSpawShipTime = -1000;
        // Level and wave are still 13 and 9, so any pickup found afterwards could only be another
        // trial ship.
        Spawn({1, 3, 0}, 5, 0, 0)->Drop(); // a row that never drops
    }
    EXPECT_TRUE(Pickups().empty());
}

TEST_F(DropTest, APickupTakesItsPictureAndStaysInsideTheField) {
    struct Case {
        float x;
        int kind;
        float placedX;
        const char* picture;
    };
    // The field ends at 3.6 on either side: 3.9 becomes 3.6, -3.8 becomes -3.6, and 0.5 stays
    // where it is. Kind 10 and POWER_CHOICE share one picture.
    const Case cases[] = {
        {3.9f, 4, 3.6f, "pickup_weapon_5"}, {-3.8f, 10, -3.6f, "pickup_power"},
        {3.6f, 11, 3.6f, "pickup_super"},   {0.5f, BonusController::POWER_CHOICE, 0.5f, "pickup_power"},
    };
    for (const Case& c : cases) {
        BonusController* b = SpawnPickup({c.x, 2, 0}, c.kind);
        ASSERT_NE(b, nullptr);
        EXPECT_FLOAT_EQ(b->transform()->position().x, c.placedX);
        EXPECT_EQ(b->GetComponent<SpriteRenderer>()->sprite, c.picture) << "kind " << c.kind;
        PoolUtils::Despawn(b->transform());
    }
    BonusController* right = SpawnPickup({3.9f, 2, 0}, 1);
    EXPECT_FLOAT_EQ(right->posRightBorder.x, 3.6f);
}

TEST_F(DropTest, ShipPickupsFallFasterAndLeaveAtTheBottom) {
    BonusController* ship = SpawnPickup({-1, 0, 0}, 2);
    BonusController* power = SpawnPickup({1, 0, 0}, 10);
    Frames(60);
    // Both start at y = 0, so the negated height is the distance fallen. Over the same 60 frames
    // the ratio of distances is the ratio of speeds.
    float fallShip = -ship->transform()->position().y, fallPower = -power->transform()->position().y;
    EXPECT_NEAR(fallShip / fallPower, 1.1f, 1e-3);
    Seconds(10);
    EXPECT_FALSE(ship->object()->activeSelf());
    EXPECT_FALSE(power->object()->activeSelf());
}

TEST_F(DropTest, CollectingAPickupRaisesPowerChangesTheShipOrStartsSuperMode) {
    struct Case {
        const char* name;
        int kind;
        int typeAfter, levelAfter;
        bool super;
        const char* label;
    };
    // Every case starts with kind 2 at level 3. The ship in use counts like power and raises the
    // level to 4; another ship changes the kind and keeps 3; super changes neither. The label
    // shows the level plus one.
    const Case cases[] = {
        {"the ship in use", 2, 2, 4, false, "5"},
        {"power", 10, 2, 4, false, "5"},
        {"another ship keeps the power", 6, 6, 3, false, "4"},
        {"super", 11, 2, 3, true, "SMax"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::Instance().Reset();
        // A static flag is not part of the world, so the reset above does not clear it and the
        // super state of one case would leak into the next.
        PlayerController::super = false;
        SceneObject* hud = SceneObject::Create("Power");
        PowerController* label = hud->AddComponent<PowerController>();
        label->mesh = hud->AddComponent<Text>();
        PlayerController* ship = MakeCollector();
        // This frame must pass before the weapon is set, or the ship's start would overwrite kind
        // 2 and level 3.
        Frames(1); // the ship's start picks its first weapon
        ship->UpdateLevelBull(2);
        ship->levelBulletSave = PlayerController::levelBull = 3;
        BonusController* b = SpawnPickup({0, -3, 0}, c.kind);
        Frames(2);
        EXPECT_FALSE(b->object()->activeSelf()) << "the pickup goes back to the pool";
        EXPECT_EQ(PlayerController::typeBull, c.typeAfter);
        EXPECT_EQ(PlayerController::levelBull, c.levelAfter);
        EXPECT_EQ(PlayerController::super, c.super);
        EXPECT_EQ(label->mesh.Get()->text, c.label);
    }
    PlayerController::super = false;
}

TEST_F(DropTest, ThePowerLabelShowsMaxAtTheCapAndSMaxInSuperMode) {
    SceneObject* hud = SceneObject::Create("Power");
    PowerController* label = hud->AddComponent<PowerController>();
    Text* value = hud->AddComponent<Text>();
    label->mesh = value;
    struct Case {
        int type, level;
        bool super, fullSkill;
        int limit;
        const char* text;
    };
    // Below the cap the label is the level plus one. The cap is 9 plus the stored limit, so level
    // 9 reads "Max" with limit 0 but "10" with limit 2, and level 11 is "Max" again. Super mode
    // wins over the level.
    const Case cases[] = {
        {0, 0, false, false, 0, "1"},  {0, 8, false, false, 0, "9"},  {0, 9, false, false, 0, "Max"},
        {0, 9, false, false, 2, "10"}, {3, 11, false, false, 2, "Max"}, {0, 4, true, false, 0, "SMax"},
        {0, 13, false, true, 0, "Max"},
    };
    for (const Case& c : cases) {
        PlayerController::typeBull = c.type;
        PlayerController::levelBull = c.level;
        PlayerController::super = c.super;
        ItemManager::isPvpFullSkill = c.fullSkill;
        // The keys count ships from 1, so type 3 reads "LimitPower4".
        Prefs::SetInt("LimitPower" + std::to_string(c.type + 1), c.limit);
        PowerController::Refresh();
        EXPECT_EQ(value->text, c.text) << "ship " << c.type + 1 << " level " << c.level;
        Prefs::DeleteKey("LimitPower" + std::to_string(c.type + 1));
    }
    PlayerController::super = false;
    ItemManager::isPvpFullSkill = false;
}

// --- Quest items and wingman pickups -------------------------------------------------------------

TEST_F(DropTest, QuestItemsDropOnlyPastLevelThreeAndByTheirRoll) {
    MakeCollector();
    ItemManager::isQuestAvaiable = true;
    // No frames run in this test, so spawned items stay where they are and the count only grows.
    auto spawned = [] { return Pool::Get().SpawnedCount(Enemy::QUEST_ITEM_TEMPLATE); };
    Enemy* boss = Spawn({0, 3, 0}, 100);
    boss->boss = true;
    boss->dropQuestBoss = 50;
    boss->SpawnQuest();
    EXPECT_EQ(spawned(), 0) << "campaign progress below level 4";
    Prefs::SetInt("Level", 4);
    int expected = 0;
    for (int i = 0; i < 40; ++i) {
        boss->SpawnQuest();
        // The enemy keeps its last draws in these fields, so the expected count can be worked out
        // without fixing a seed. A roll equal to the chance still drops, and a second draw of 4 or
        // less makes it two items.
        if (boss->randomSpawnQuest <= boss->dropQuestBoss) expected += boss->randomQuestBoss <= 4 ? 2 : 1;
        EXPECT_EQ(spawned(), expected) << "kill " << i;
    }
    // Makes sure the loop saw real drops and did not pass with nothing spawned.
    EXPECT_GT(expected, 5);
    gm->multiPlayer = true;
    boss->SpawnQuest();
    EXPECT_EQ(spawned(), expected) << "no quest items in a versus match";
}

TEST_F(DropTest, OrdinaryEnemiesDropWingmenRarelyAndNeverInTheTrialLevel) {
    MakeCollector();
    auto spawned = [] { return Pool::Get().SpawnedCount(BonusMiniController::TEMPLATE); };
    Enemy* e = Spawn({0, 3, 0}, 5);
    for (int i = 0; i < 300; ++i) e->SpawnMiniship();
    EXPECT_EQ(spawned(), 0) << "no wingman kind owned";
    // From here on kinds are owned, so only the level can hold the drops back.
    ItemManager::countAvaiableMini = 3;
    GameManager::levelScene = 0;
    for (int i = 0; i < 300; ++i) e->SpawnMiniship();
    EXPECT_EQ(spawned(), 0) << "the trial level";
    GameManager::levelScene = 2;
    int expected = 0;
    for (int i = 0; i < 600; ++i) {
        e->SpawnMiniship();
        // A draw of 1 or less drops one wingman. Its kind is below 3, the number of kinds made
        // available above.
        if (e->randomMini <= 1) {
            ++expected;
            EXPECT_LT(e->bonusMini, 3);
        }
        ASSERT_EQ(spawned(), expected);
    }
    // The bounds catch a chance that is far off: fewer than 30 drops in 600 tries is under five in
    // a hundred.
    EXPECT_GT(expected, 2);
    EXPECT_LT(expected, 30);
}

TEST_F(DropTest, ABossDropsAWingmanOnItsFirstHitAfterEachWait) {
    MakeCollector({3, -3, 0}); // out of the pickups' way
    ItemManager::countAvaiableMini = 2;
    auto spawned = [] { return Pool::Get().SpawnedCount(BonusMiniController::TEMPLATE); };
    Enemy* boss = Spawn({0, 3, 0}, 100000);
    boss->boss = true;
    // With this much health the hits of 1 below do not kill the boss.
    boss->maxHp = 100000;
    // The first wait is set by hand, so the 60 seconds that follow are sure to outlast it. The
    // routine only allows a drop; the hit is what spawns it.
    boss->randomMini = 5;
    boss->StartRoutine(boss->AllowMiniShipByBoss());
    Seconds(60);
    EXPECT_EQ(spawned(), 0) << "a boss that is never hit drops nothing";
    boss->TakeDamageByLazer(1, 0);
    EXPECT_EQ(spawned(), 1);
    boss->TakeDamageByLazer(1, 0);
    EXPECT_EQ(spawned(), 1) << "the next one waits for its own draw of 1..49 s";
    EXPECT_GE(boss->randomMini, 1);
    EXPECT_LE(boss->randomMini, 49);
    // The extra tenth of a second carries the clock past the end of the wait that was just drawn.
    Seconds(boss->randomMini + 0.1);
    int before = spawned(); // the first pickup may have fallen out by now
    boss->TakeDamageByLazer(1, 0);
    EXPECT_EQ(spawned(), before + 1);
}
