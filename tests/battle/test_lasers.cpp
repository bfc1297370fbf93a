// Lasers: ship 5's three rays and one target, its side shots, ship 10's six rays, the damage
// formulas, and the beam looks that follow the power level.
#include "BattleTest.h"

#include "battle/LineBasedLaser.h"
#include "core/PoolUtils.h"

#include "engine/Prefs.h"
#include "engine/anim/LineRenderer.h"

using namespace engine;

namespace {

// Shared set-up for the laser tests: a ship at (0, -3), its Player body, and builders for the
// parts that the beams need. The power level, ship type and super flag are statics, so each test
// sets the ones it relies on.
class LaserTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ctrl = MakeShip({0, -3, 0});
        body = ctrl->GetComponent<Player>();
        // Skin 0 selects the first entry of the look lists and leaves the damage without a skin
        // factor.
        ItemManager::indexSkinSpaceship5 = 0;
        Frames(1);
    }

    // A tough target whose lost health is the damage it took.
    Enemy* Target(Vec3 pos) { return Spawn(pos, 1000); }
    // Valid only for enemies made by Target, as the 1000 must match their starting health.
    static float Lost(Enemy* e) { return 1000 - e->health(); }

    // Ship 10's laser anchors, the beams leaving straight up 0.3 to each side.
    Ship10Controller* Ship10Anchors() {
        Ship10Controller* ship10 = GiveShip10(body);
        auto anchor = [&](const char* name, Vec3 local) {
            SceneObject* go = World::Instance().CreateObject(name, ctrl->transform());
            // Parented to the ship, so the positions are relative to it: with the ship at (0, -3)
            // the left beam starts at (-0.3, -2.5).
            go->transform()->SetLocalPosition(local);
            return go->transform();
        };
        ship10->posStartLeft = anchor("StartLeft", {-0.3f, 0.5f, 0});
        ship10->posEndLeft = anchor("EndLeft", {-0.3f, 10, 0});
        ship10->posStartRight = anchor("StartRight", {0.3f, 0.5f, 0});
        ship10->posEndRight = anchor("EndRight", {0.3f, 10, 0});
        return ship10;
    }

    // Ship 5's body with one laser look (skin 0): its line and beam renderer with four sub-effects.
    LineBasedLaser* Ship5Look() {
        // Ten empty slots, of which only index 4, the fifth ship, is filled.
        body->playerType.assign(10, Ref<SceneObject>());
        SceneObject* ship5 = World::Instance().CreateObject("Ship5", ctrl->transform());
        body->playerType[4] = ship5;
        SceneObject* look = World::Instance().CreateObject("Laser0", ship5->transform());
        auto* line = look->AddComponent<LineRenderer>();
        auto* laser = look->AddComponent<LineBasedLaser>();
        laser->laserLineRenderer = line;
        laser->ignoreCollisions = true;
        for (Ref<SceneObject>* sub : {&laser->sub1, &laser->sub2, &laser->sub3, &laser->sub4})
            *sub = World::Instance().CreateObject("Sub", look->transform());
        body->laserSkills = {look};
        body->lazeMain = {line};
        return laser;
    }
    // Reads each sub-effect's own active flag, in the order sub1 to sub4.
    static std::vector<bool> Subs(LineBasedLaser* l) {
        return {l->sub1.Get()->activeSelf(), l->sub2.Get()->activeSelf(), l->sub3.Get()->activeSelf(),
                l->sub4.Get()->activeSelf()};
    }

    PlayerController* ctrl = nullptr;
    Player* body = nullptr;
};

} // namespace

// One shot hurts one target at most. The centre ray is tried before the side rays, and the first
// that meets something decides, even when a side ray has a nearer target.
TEST_F(LaserTest, ShipFiveHurtsTheFirstTargetItsRaysMeetInOrder) {
    PlayerController::typeBull = 4;
    PlayerController::levelBull = 10; // side rays at x -/+ 0.45
    // Targets are 0.8 wide, so this one covers x -1.0 to -0.2: the left ray at -0.45 meets it, the
    // centre ray at 0 does not.
    Enemy* left = Target({-0.6f, 2, 0});
    Frames(1);
    ctrl->FireLaze(ctrl->dmgLaze, false);
    // Damage grows by 1.815 with each level, starting from one share at level 0, so level 10 gives
    // 11 shares, or 19.965.
    EXPECT_NEAR(Lost(left), 1.815f * 11, 1e-3) << "only the left ray meets it";

    Enemy* centre = Target({0, 3, 0});
    // Covers x 0.3 to 1.1, under the right ray, and stands lower than the centre target. It must
    // still stay unhurt, which shows that ray order counts and not distance.
    Enemy* right = Target({0.7f, 2.5f, 0});
    left->transform()->SetPosition({-3, 2, 0});
    Frames(1);
    // The left target still carries the damage of the first shot, so it is compared with this
    // value and not with zero.
    float leftBefore = Lost(left);
    ctrl->FireLaze(ctrl->dmgLaze, false);
    EXPECT_NEAR(Lost(centre), 1.815f * 11, 1e-3) << "the centre ray decides";
    EXPECT_FLOAT_EQ(Lost(right), 0);
    EXPECT_FLOAT_EQ(Lost(left), leftBefore);

    centre->transform()->SetPosition({-3, 6, 0});
    right->transform()->SetPosition({3, 6, 0});
    Frames(1);
    float before = Lost(centre) + Lost(right) + Lost(left);
    ctrl->FireLaze(ctrl->dmgLaze, false);
    EXPECT_FLOAT_EQ(Lost(centre) + Lost(right) + Lost(left), before) << "nothing under the rays: no damage";
}

TEST_F(LaserTest, ARockUnderTheBeamTakesTheLaserDamage) {
    PlayerController::typeBull = 4;
    PlayerController::levelBull = 10;
    Stone* rock = Rock({0, 2, 0}, 1000);
    ASSERT_TRUE(rock);
    Frames(1);
    ctrl->FireLaze(ctrl->dmgLaze, false);
    EXPECT_NEAR(rock->hp, 1000 - 1.815f * 11, 1e-3);
}

TEST_F(LaserTest, LaserDamageFollowsSkinUpgradeCardAndSuperWing) {
    struct Case {
        const char* name;
        int level, skin, upgrade10, card;
        bool super;
        float wing, expected;
    };
    const Case cases[] = {
        {"level 0", 0, 0, 0, 0, false, 1, 1.815f},
        {"skin 1", 3, 1, 0, 0, false, 1, 7.26f * 1.7f},
        // Ship 5 reads the upgrade stored under ship 10's number.
        {"upgrade of ship 10", 3, 0, 2, 0, false, 1, 7.26f * 1.18f},
        {"damage card 2", 3, 0, 0, 2, false, 1, 7.26f * 1.1f},
        {"super mode with super wing 2", 5, 0, 0, 0, true, 1.2f, 37.8125f * 1.2f},
    };
    PlayerController::typeBull = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerController::levelBull = c.level;
        PlayerController::super = c.super;
        ItemManager::indexSkinSpaceship5 = c.skin;
        Prefs::SetInt("PowerUpShip10", c.upgrade10);
        Prefs::SetInt("CardDamage", c.card);
        // Reset after the card is stored and before the shot, so that no case runs on a value left
        // by the one before.
        BulletController::dameCard = -1;
        ctrl->dmgSuperWing = c.wing;
        Enemy* e = Target({0, 2, 0});
        Frames(1);
        ctrl->FireLaze(ctrl->dmgLaze, c.super);
        EXPECT_NEAR(Lost(e), c.expected, 1e-3);
        // The next case puts its target in the same place, so this one has to go first or it could
        // take the hit.
        PoolUtils::Despawn(e->transform());
    }
    PlayerController::super = false;
}

TEST_F(LaserTest, ShipFiveFiresSixSideShotsOnItsOwnClockFromLevelTwo) {
    GameManager::state = GameManager::State::Playing;
    GameManager::countMove = 2;
    ctrl->UpdateLevelBull(4);
    // Counts the live bullets that carry the side shots' image, leaving out any other bullet in
    // flight.
    auto sideShots = [] {
        int n = 0;
        for (BulletController* b : LiveBullets()) n += b->ImageIndex() == 72;
        return n;
    };
    PlayerController::levelBull = 1;
    Seconds(3);
    EXPECT_EQ(sideShots(), 0) << "no side shots at levels 0 and 1";

    PlayerController::levelBull = 12;
    ctrl->secSubBulet5 = 0;
    std::vector<double> volleys;
    int seen = 0;
    // Three seconds, one frame at a time. A rise in the live count marks a new volley; a fall,
    // when shots disappear, only updates the count.
    for (int i = 0; i < 60 * 3; ++i) {
        Frames(1);
        int now = sideShots();
        if (now > seen) volleys.push_back(Time::timeAsDouble());
        seen = now;
    }
    ASSERT_GE(volleys.size(), 3u);
    // Volleys come and go whole, so the number alive stays a multiple of six.
    EXPECT_EQ(seen % 6, 0);
    // Every 0.8 s, on the first shot after it (shots come every 0.115 s).
    for (size_t i = 1; i < volleys.size(); ++i) EXPECT_NEAR(volleys[i] - volleys[i - 1], 0.8, 0.12);
}

TEST_F(LaserTest, ShipTenHurtsOncePerRayThatMeetsATarget) {
    Ship10Anchors();
    PlayerController::typeBull = 9;
    PlayerController::levelBull = 4; // side rays 0.18 beside each beam
    Enemy* wide = Target({0, 3, 0});
    Frames(1);
    ctrl->FireLazeBull10(ctrl->dmgLaze10, false);
    // The 0.8-wide target covers x -0.4..0.4: both beams' own rays and their inner side rays.
    const float perRay = 2.4f * 5 * 0.6f;
    EXPECT_NEAR(Lost(wide), 4 * perRay, 1e-3);
    PoolUtils::Despawn(wide->transform());

    // Covers x -1.0 to -0.2, which leaves out the inner side ray at -0.12.
    Enemy* onLeft = Target({-0.6f, 3, 0}); // under the left beam and its outer side ray
    Frames(1);
    PlayerController::super = true;
    ctrl->FireLazeBull10(ctrl->dmgLaze10, true);
    EXPECT_NEAR(Lost(onLeft), 2 * 50, 1e-3) << "super mode: 50 per ray, without the 0.6";
    PlayerController::super = false;
}

// Sub-effects switch on in pairs: the first two from level 3, all four from level 7. The arc
// limits and the line width grow evenly with the level, the lower limit mirroring the upper one.
TEST_F(LaserTest, BeamLooksFollowThePowerLevel) {
    LineBasedLaser* laser = Ship5Look();
    PlayerController::typeBull = 4;
    const struct {
        int level;
        std::vector<bool> subs;
    } stages[] = {{0, {false, false, false, false}}, {2, {false, false, false, false}},
                  {3, {true, true, false, false}},   {6, {true, true, false, false}},
                  {7, {true, true, true, true}},     {11, {true, true, true, true}}};
    for (const auto& s : stages) {
        PlayerController::levelBull = s.level;
        body->SetLevelLaze(false);
        EXPECT_EQ(Subs(laser), s.subs) << "level " << s.level;
        EXPECT_NEAR(laser->laserArcMaxYUp, 0.15f + 0.02f * s.level, 1e-5);
        EXPECT_NEAR(laser->laserArcMaxYDown, -0.15f - 0.02f * s.level, 1e-5);
        EXPECT_NEAR(body->lazeMain[0].Get()->startWidth, 0.15f * s.level + 0.3f, 1e-5);
    }
    // The loop ended with all four on, so the list goes back to two first; otherwise a call that
    // changes nothing would look the same as one that lights them all.
    laser->ActiveSubList(3);
    laser->ActiveSubList(12);
    EXPECT_EQ(Subs(laser), (std::vector<bool>{true, true, false, false})) << "above 11 nothing changes";

    PlayerController::levelBull = 2;
    // Super power ignores the low level 2 set above: all four effects show, the arc is that of
    // level 11 (0.15 + 0.02 * 11 = 0.37) and the width that of level 13 (2.25).
    body->SuperPower();
    EXPECT_EQ(Subs(laser), (std::vector<bool>{true, true, true, true}));
    EXPECT_FLOAT_EQ(laser->laserArcMaxYUp, 0.37f);
    EXPECT_FLOAT_EQ(laser->laserArcMaxYDown, -0.37f);
    EXPECT_NEAR(body->lazeMain[0].Get()->startWidth, 0.15f * 13 + 0.3f, 1e-5);
    PlayerController::super = false;

    // Ship 9's beam and glow.
    SceneObject* beam = World::Instance().CreateObject("MainFire", ctrl->transform());
    SceneObject* glow = World::Instance().CreateObject("HeadFire", ctrl->transform());
    body->ship9MainFire = beam->transform();
    body->ship9HeadFire = glow->transform();
    PlayerController::levelBull = 6;
    body->SetLevelLaze9(false);
    EXPECT_NEAR(beam->transform()->localScale().x, 0.95f, 1e-5);
    EXPECT_FLOAT_EQ(beam->transform()->localScale().y, 1);
    EXPECT_NEAR(glow->transform()->localScale().y, 1.65f, 1e-5);
    // Super mode gives the beam a fixed width of its own, although the level is still 6.
    body->SetLevelLaze9(true);
    EXPECT_FLOAT_EQ(beam->transform()->localScale().x, 1.4f);
}

// Checks that the beam's length is measured in world units and then converted to the line's own
// space, while the texture scale keeps the world length.
TEST_F(LaserTest, TheBeamEndsOnWhatItsOwnRaysMeet) {
    SceneObject* go = World::Instance().CreateObject("Beam", ctrl->transform());
    go->transform()->SetLocalPosition({0, 0.5f, 0});
    go->transform()->SetRotation(90); // its length runs up
    // At this scale one world unit is 1.5 units in the beam's own space, so mixing up the two
    // spaces would show in the numbers.
    go->transform()->SetLocalScale({2.0f / 3, 1, 1});
    auto* line = go->AddComponent<LineRenderer>();
    // Points are in the beam's own space, where x runs along the beam; the rotation above turns
    // that upwards.
    line->useWorldSpace = false;
    auto* laser = go->AddComponent<LineBasedLaser>();
    laser->laserLineRenderer = line;
    laser->startLaserTextureXScale = 0.5f;
    PlayerController::typeBull = 4;
    Frames(1);
    // The full length is 12.8 world units, so the end point lies at 19.2 in the beam's own space.
    EXPECT_NEAR(line->GetPosition(1).x, 1.5f * 12.8f, 1e-3) << "nothing ahead: the full length";
    Target({0, 1.5f, 0});
    Frames(2);
    // The target's lower edge (y 1.125) is 3.625 above the beam's start, 1.5 times that in its own
    // space: the beam ends right there.
    EXPECT_NEAR(line->GetPosition(1).x, 1.5f * 3.625f, 1e-3);
    EXPECT_NEAR(line->transform()->TransformPoint(line->GetPosition(1)).y, 1.125f, 1e-3);
    // The texture follows the world length of 3.625, giving 1.8125, so its pattern is not
    // stretched by the object's scale.
    EXPECT_NEAR(line->textureScale.x, 3.625f * 0.5f, 1e-4);
}
