// The enemies' special moves (the dive, the teleport, the fly-path attack, the aimed shot), the bomb
// enemy, the wandering movement and the egg.
#include "ShipTest.h"

#include "battle/ChickenHair.h"
#include "battle/EggController.h"
#include "battle/Enemy.h"
#include "battle/EnemyFly.h"
#include "battle/EnemySpecial.h"
#include "battle/GameLayers.h"
#include "battle/LevelManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/VlyBullet.h"
#include "battle/VlyShotCtrl.h"
#include "state/GameContext.h"

#include "engine/Instantiate.h"
#include "engine/Pool.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"

using namespace engine;

namespace {

bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) { return Vec3::Distance(a, b) < eps; }

// Uses the pooled "EnemyNew" under a wave object, with a ship waiting at (0, -5). Tests skip the
// flight: they arm one attack flag on the enemy and call EndPath, and their times count from that
// call.
class EnemySpecialTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        // These statics outlive the world, so each test sets them anew instead of inheriting what
        // the one before left behind.
        SpawnEnemy::count = 0;
        GameManager::levelScene = 1;
        GameManager::difficultLevelCampaign = 0;
        ItemManager::isSpecialMode = ItemManager::isSpecialSkin = false;
        if (GameContext* c = GameContext::Instance()) c->isTutorial = false;
        wave = SceneObject::Create("Level1-1");
        MakeShip({0, -5, 0}, true);
    }

    // A pooled enemy under the wave at its flight's end, set up as a wave row would.
    Enemy* Spawn(Vec3 at, int kind = 0) {
        SceneObject* go = Pool::Get().Spawn("EnemyNew", at, 0, wave->transform());
        Enemy* e = go->GetComponent<Enemy>();
        e->SetInfo(50, 0, 100, 0, 4, false, false, 3, false, 0, false, kind, 0);
        e->StartNew(0, 0);
        e->loopFastAttack = 3;
        // The enemy comes straight from the pool, so the count of living enemies is raised by
        // hand. A removal can then bring it back to 0.
        ++SpawnEnemy::count;
        Frames(1); // its start runs before its path could end
        return e;
    }
    // The end of the flight path, where the armed attack starts.
    static void EndPath(Enemy* e) { e->GetComponent<EnemyFly>()->EndMove(); }

    // Hits the enemy with a throwaway bullet of damage 1 through a direct contact call and
    // compares its hp. A hit that gets through really costs hp, so this is a probe with a side
    // effect.
    static bool HitsGetThrough(Enemy* e) {
        float before = e->hp;
        SceneObject* go = SceneObject::Create("bull");
        go->SetTag("bull");
        auto* b = go->AddComponent<BulletController>();
        b->dmg = 1;
        auto* c = go->AddComponent<CircleCollider2D>();
        e->OnContactEnter(c);
        engine::Destroy(go);
        return e->hp < before;
    }

    SceneObject* wave = nullptr;
};

// The dive starts at 0.4 + 3 + 1 = 4.4 s. The checks fall at 4.3 s (open), 4.5 s (shielded), 5.1 s
// (below the ship), 6.2 s (coming back, still shielded) and 6.8 s (home and open again).
TEST_F(EnemySpecialTest, ADiverIsUntouchableFromItsPlungeUntilItIsBack) {
    Enemy* e = Spawn({1, 2, 0});
    e->isFast = true;
    EndPath(e);
    // Saved by value, since it is both the place where the path ended and the place the diver must
    // come back to.
    Vec3 marker = e->posReturn->position();
    EXPECT_TRUE(Near(marker, {1, 2, 0}));
    // 0.4 s, the pause of 3 s, then 1 s of wind-up while it swells.
    Seconds(4.3);
    EXPECT_FALSE(e->protectByShield);
    EXPECT_GT(e->transform()->localScale().x, 1.15f);
    EXPECT_TRUE(HitsGetThrough(e));
    Seconds(0.2);
    EXPECT_TRUE(e->protectByShield);
    EXPECT_TRUE(e->objShield->activeSelf());
    EXPECT_FALSE(HitsGetThrough(e));
    Seconds(0.6); // the plunge nears the bottom, then it comes back from above
    EXPECT_LT(e->transform()->position().y, -5);
    Seconds(1.1);
    EXPECT_TRUE(e->protectByShield);
    EXPECT_FALSE(HitsGetThrough(e));
    Seconds(0.6);
    EXPECT_FALSE(e->protectByShield);
    EXPECT_FALSE(e->objShield->activeSelf());
    EXPECT_TRUE(e->isCheckReturn);
    EXPECT_TRUE(Near(e->transform()->position(), marker, 0.05f));
    EXPECT_TRUE(e->waitFastAttackCouroutine.IsRunning()); // the next dive is on its way
}

TEST_F(EnemySpecialTest, ADiversShieldStopsTheShipsShots) {
    // The shield's impact effect is registered by hand, under the name that is counted below, so
    // that its spawning can be observed. The object it is copied from stays inactive.
    SceneObject* impact = SceneObject::Create("EffHitShieldPrefab");
    impact->SetActive(false);
    Pool::Get().Add(impact, 0, "EffHitShield");
    Enemy* e = Spawn({1, 2, 0});
    e->isFast = true;
    EndPath(e);
    Seconds(4.5);
    ASSERT_TRUE(e->objShield->activeSelf());
    float hp = e->hp;
    // Taken from the pool right on top of the diver, so one frame is enough for them to touch
    // although the enemy is plunging.
    BulletController* shot = Take("BullPlayer", e->transform()->position(), 0);
    shot->setBull(0, 0, 1, 0, nullptr, 0);
    Frames(1);
    EXPECT_FALSE(shot->object()->activeSelf()) << "the shot ends on the shield";
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitShield"), 1);
    EXPECT_EQ(e->hp, hp);
}

// The ship meets an enemy's body as it meets an enemy bullet: a wave enemy that flies onto it ends
// it, unless the body is switched off (a teleporting enemy between its vanishing and its return).
TEST_F(EnemySpecialTest, AnEnemyFlyingOntoTheShipEndsIt) {
    struct Case {
        const char* name;
        const char* enemy;
    };
    for (const Case& c : {Case{"wave enemy", "EnemyNew"}, Case{"bomb enemy", "EnemyBomb"}}) {
        // The reset also removes the wave and ship from SetUp, and the first case leaves the state
        // at GameOver, so both the ship and the Playing state are set up again for each case.
        World::Instance().Reset();
        GameManager::state = GameManager::State::Playing;
        PlayerController* ship = MakeShip({0, -5, 0}, true);
        // The ship gets a trigger circle and the Player layer here so that an enemy's body can
        // collide with it.
        auto* body = ship->object()->AddComponent<CircleCollider2D>();
        body->SetIsTrigger(true);
        body->SetRadius(0.3f);
        ship->object()->SetLayer(LayerMask::NameToLayer("Player"));
        Frames(1);
        SceneObject* go = Pool::Get().Spawn(c.enemy, {0, -5, 0}, 0, nullptr);
        ASSERT_NE(go, nullptr) << c.name;
        auto* box = go->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr) << c.name;
        // The enemy sits on the ship for two frames with its box off, then for two with it on.
        // Nothing else changes between the checks, so the ship's end can be put down to the box.
        box->SetEnabled(false);
        Frames(2);
        EXPECT_FALSE(ship->GetComponent<Player>()->IsDeath()) << c.name << ": its body is switched off";
        box->SetEnabled(true);
        Frames(2);
        EXPECT_TRUE(ship->GetComponent<Player>()->IsDeath()) << c.name;
        EXPECT_EQ(GameManager::state, GameManager::State::GameOver) << c.name;
    }
}

TEST_F(EnemySpecialTest, ADiverPlungingThroughTheShipEndsIt) {
    PlayerController* ship = PlayerController::Instance();
    auto* body = ship->object()->AddComponent<CircleCollider2D>();
    body->SetIsTrigger(true);
    body->SetRadius(0.3f);
    ship->object()->SetLayer(LayerMask::NameToLayer("Player"));
    // Placed at the ship's x, so the straight plunge from y = 2 passes through the ship at y = -5.
    // The checks at 4.3 s and 5.3 s lie on either side of it.
    Enemy* e = Spawn({0, 2, 0});
    e->isFast = true;
    EndPath(e);
    Seconds(4.3); // the wind-up, above the ship
    EXPECT_FALSE(ship->GetComponent<Player>()->IsDeath());
    Seconds(1.0); // the plunge to the bottom, through the ship
    EXPECT_TRUE(ship->GetComponent<Player>()->IsDeath());
}

TEST_F(EnemySpecialTest, ADiveThatEndsOffTheSidesRemovesTheEnemy) {
    Enemy* e = Spawn({2, 2, 0});
    e->isFast = true;
    EndPath(e);
    // Has to follow EndPath, which sets the marker down where the path ended and would overwrite
    // an earlier move. With x at 4.5 the dive returns to a point off the side.
    e->posReturn->SetPosition({4.5f, 2, 0});
    Seconds(6.8);
    EXPECT_FALSE(e->object()->activeSelf());
    // Leaving this way must lower the count of living enemies too, just as Spawn raised it.
    EXPECT_EQ(SpawnEnemy::count, 0);
}

// Measured from the path's end: gone at about 4 s, marked by 6.2 s, back by 7.2 s and home again
// by 9.8 s. The box collider is off from vanishing to return, and that is what makes the enemy
// impossible to hit.
TEST_F(EnemySpecialTest, ATeleporterCannotBeHitWhileAwayAndIsAnnouncedASecondAhead) {
    Enemy* e = Spawn({0, 3, 0});
    e->isTeleAttack = true;
    EndPath(e);
    BoxCollider2D* box = e->boxCollider.Get();
    ASSERT_TRUE(box);
    Seconds(3.9);
    EXPECT_TRUE(box->enabled());
    Seconds(0.2);
    EXPECT_FALSE(box->enabled());
    // The destination is already chosen when the enemy vanishes. It is copied here and compared
    // with the place where the enemy appears three seconds later.
    Vec3 to = e->newPosTele;
    EXPECT_GE(to.x, -3);
    EXPECT_LE(to.x, 3);
    EXPECT_GE(to.y, -6);
    EXPECT_LE(to.y, -2);
    Seconds(2.1); // t = 6.2: the mark is shown where it will come back
    EXPECT_EQ(Pool::Get().SpawnedCount("FxNotiTele"), 1);
    EXPECT_FALSE(box->enabled());
    Seconds(1.0); // t = 7.2: back
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(Near(e->transform()->position(), to));
    Seconds(2.6); // glides back to where its path ended
    EXPECT_TRUE(e->isCheckReturn);
    EXPECT_TRUE(Near(e->transform()->position(), {0, 3, 0}, 0.05f));
}

// The weapon comes on at about 1 s, goes off at about 8 s and comes on again at about 11 s. Each
// switch is enclosed by a check 0.1 s before and one 0.1 s after.
TEST_F(EnemySpecialTest, TheFlyPathWeaponFiresSevenSecondsOfTen) {
    Enemy* e = Spawn({0, 3, 0});
    e->isFlyAttack = true;
    EndPath(e);
    SceneObject* weapon = e->flyWeapon->object();
    Seconds(0.9);
    EXPECT_FALSE(weapon->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(weapon->activeSelf());
    EXPECT_GT(VlyBullet::MovingCount(), 0);
    // Subtracting the enemy's own y of 3 turns the point into an offset from it: 4 to 12 units
    // below, so between -1 and -9 in the world.
    EXPECT_GE(e->newPos5.y - 3, -12);
    EXPECT_LE(e->newPos5.y - 3, -4);
    for (Vec3 p : e->paths) {
        EXPECT_GE(p.x, -4);
        EXPECT_LE(p.x, 4);
        EXPECT_LT(p.y, 3);
    }
    Seconds(6.8); // t = 7.9
    EXPECT_TRUE(weapon->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(weapon->activeSelf());
    Seconds(2.8); // t = 10.9: the next cycle
    EXPECT_FALSE(weapon->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(weapon->activeSelf());
}

TEST_F(EnemySpecialTest, AnAimingEnemyShootsAtTheShipInsteadOfStraightDown) {
    Enemy* e = Spawn({3, 3, 0}, Enemy::KIND_AIM);
    // An aimer does not use the ordinary fire. Its first shot leaves during EndPath itself, which
    // is why the bullets are read without letting a frame pass.
    EXPECT_FALSE(e->isFire);
    EndPath(e);
    std::vector<VlyBullet*> shots = VlyBullet::Moving();
    ASSERT_EQ(shots.size(), 1u);
    // Toward the ship at (0, -5): down and to the left.
    Vec3 dir = Vec3{0, -5, 0} - Vec3{3, 3, 0};
    // Swapping x and y in atan2 measures the angle clockwise from straight up. For (-3, -8) that
    // is -159.4 degrees, wrapped to 200.6, and the minus sign turns it into the counterclockwise
    // heading of the bullet.
    float want = -VlyUtil::Get360Angle(std::atan2(dir.x, dir.y) * RAD2DEG);
    EXPECT_NEAR(shots[0]->Heading(), want, 1e-3);
    Seconds(1.7); // then a fan of three
    // The first single shot is still in the air, so the fan brings the total to 1 + 3 = 4.
    EXPECT_EQ(VlyBullet::MovingCount(), 4);
    e->Des();
    EXPECT_FALSE(e->vlyAimFire->_Shooting);
    // A removed enemy fires no more: the bullets in the air only leave.
    for (int frame = 0, last = VlyBullet::MovingCount(); frame < 300; ++frame) {
        Frames(1);
        ASSERT_LE(VlyBullet::MovingCount(), last);
        // Lowering the limit each frame means that even one new bullet fails the test, also when
        // others have left before it. The 300 frames cover 5 s.
        last = VlyBullet::MovingCount();
    }
}

// A ring from an aimer is turned so that one of its nine bullets flies at the ship: a ship that
// stays where it is never sits in a gap of it for ever.
TEST_F(EnemySpecialTest, AnAimersRingSendsOneOfItsBulletsAtTheShip) {
    Enemy* e = Spawn({3, 3, 0}, Enemy::KIND_AIM);
    // The weapon has to be exchanged before the path ends, because the first volley is fired from
    // there.
    e->ApplyWaveAttack({"ring", "", 0});
    EndPath(e);
    std::vector<VlyBullet*> shots = VlyBullet::Moving();
    ASSERT_EQ(shots.size(), 9u);
    Vec3 dir = Vec3{0, -5, 0} - Vec3{3, 3, 0};
    float want = -VlyUtil::Get360Angle(std::atan2(dir.x, dir.y) * RAD2DEG);
    int atShip = 0;
    for (VlyBullet* b : shots) {
        // The difference is wrapped to a full turn, so a heading a hair below the wanted one comes
        // out near 360 instead of near 0. Both ends therefore count as a match.
        float off = VlyUtil::Get360Angle(b->Heading() - want);
        atShip += off < 1e-2f || off > 360 - 1e-2f;
    }
    // Nine bullets spread evenly around a circle are 40 degrees apart, so when one points at the
    // ship no second one can.
    EXPECT_EQ(atShip, 1);
}

TEST_F(EnemySpecialTest, TheBombDropsInSwingsDownAndBurstsWithoutDying) {
    // The second round takes the bomb from the pool after a burst has switched its body off, so it
    // checks that hp and body are restored on reuse.
    for (int spawn = 0; spawn < 2; ++spawn) {
        SCOPED_TRACE(spawn);
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        SceneObject* go = Pool::Get().Spawn("EnemyBomb", {1, 6, 0}, 0);
        ASSERT_TRUE(go);
        EnemySpecial* bomb = go->GetComponent<EnemySpecial>();
        Enemy* e = go->GetComponent<Enemy>();
        EXPECT_FLOAT_EQ(e->hp, 30);
        EXPECT_TRUE(bomb->body->activeSelf());
        // The height of the burst differs between spawns, so only its range is fixed here. The
        // final position is compared with the bomb's own posYEnd.
        EXPECT_GE(bomb->posYEnd, EnemySpecial::END_LOW);
        EXPECT_LE(bomb->posYEnd, EnemySpecial::END_HIGH);
        Seconds(1.5);
        EXPECT_NEAR(go->transform()->position().y, 3.5f, 1e-3);
        EXPECT_FALSE(bomb->animBomb->enabled());
        Seconds(1.5); // the swing down with its warning
        EXPECT_TRUE(bomb->animBomb->enabled());
        int before = VlyBullet::MovingCount();
        // This brings the time to 4.4 s, just after the burst. The bullets are counted as a
        // difference, so others already in the air would not matter.
        Seconds(1.4);
        EXPECT_NEAR(go->transform()->position().y, bomb->posYEnd, 0.05f);
        EXPECT_EQ(VlyBullet::MovingCount() - before, 12);
        EXPECT_FALSE(bomb->body->activeSelf());
        Seconds(0.15);
        EXPECT_FALSE(go->activeSelf());
        // The bomb leaves play without being counted as dead.
        EXPECT_FALSE(e->Dead());
        EXPECT_EQ(SpawnEnemy::count, 0);
    }
}

TEST_F(EnemySpecialTest, WanderingStepsEaseByTheirTurnsAndKeepInsideTheView) {
    using E = Ease;
    // The ease depends on whether the direction changes at either end of the step. A turn before
    // it (0, 1) makes it start slowly, a turn after it (1, 0) makes it end slowly, both give
    // InOutQuad and none gives a steady Linear.
    struct Case {
        int before, now, next;
        E want;
    };
    for (Case c : {Case{1, 1, 1, E::Linear}, {0, 1, 1, E::InQuad}, {0, 1, 0, E::InOutQuad}, {1, 1, 0, E::OutQuad}})
        EXPECT_EQ(ChickenHair::StepEase(c.before, c.now, c.next), c.want);

    for (auto [x, nextRight] : std::vector<std::pair<float, bool>>{{2.5f, false}, {-1.9f, true}}) {
        // Repeated because the step's time varies between 2 and 2.5 s. The next direction must
        // hold each time: from x = 2.5 it turns left (0), from -1.9 right (1).
        for (int i = 0; i < 10; ++i) {
            SceneObject* go = SceneObject::Create("Hair");
            // Kept inactive until it has been placed, so the component starts from the x or y
            // under test and not from the origin.
            go->SetActive(false);
            go->transform()->SetPosition({x, 2, 0});
            ChickenHair* hair = go->AddComponent<ChickenHair>();
            go->SetActive(true);
            Frames(1);
            EXPECT_EQ(hair->x2, nextRight ? 1 : 0) << x;
            EXPECT_GE(hair->time, 2);
            EXPECT_LE(hair->time, 2.5f);
            engine::Destroy(go);
        }
    }
}

TEST_F(EnemySpecialTest, AWandererThatDriftedBelowTheViewLeavesPlay) {
    struct Case {
        float y;
        bool stays;
    };
    for (Case c : {Case{-6.0f, true}, {ChickenHair::BOTTOM_Y + 0.01f, true}, {ChickenHair::BOTTOM_Y - 0.2f, false}}) {
        SCOPED_TRACE(c.y);
        SceneObject* go = SceneObject::Create("Wanderer");
        go->SetActive(false);
        go->transform()->SetPosition({0, c.y, 0});
        go->AddComponent<ChickenHair>();
        // The Ref turns empty once the object is destroyed, so it can still be asked afterwards,
        // where a plain pointer would dangle.
        Ref<SceneObject> wanderer(go);
        go->SetActive(true);
        Frames(1);
        EXPECT_EQ(static_cast<bool>(wanderer), c.stays);
        if (wanderer) engine::Destroy(wanderer.Get());
        Frames(1);
    }
}

// With 5 hp the first hit of 3 leaves 2 and the second goes past zero and cracks the egg. The
// first bullet is used up although the egg survives.
TEST_F(EnemySpecialTest, AnEggCracksUnderEnoughDamageAndTheBulletGoesEitherWay) {
    SceneObject* go = SceneObject::Create("Egg");
    go->SetActive(false);
    EggController* egg = go->AddComponent<EggController>();
    egg->hp = 5;
    egg->speed = 0;
    egg->chicken.name = "EnemyNew";
    go->SetActive(true);
    auto shoot = [&](float dmg) {
        BulletController* b = Take("BullPlayer", {0, -3, 0}, 0);
        b->dmg = dmg;
        // The contact is delivered by hand with the bullet's own collider, so the position at
        // which the bullet was taken plays no part.
        egg->OnContactEnter(b->coll[0].Get());
        return b;
    };
    BulletController* first = shoot(3);
    EXPECT_FALSE(first->object()->activeSelf());
    EXPECT_FLOAT_EQ(egg->hp, 2);
    EXPECT_FALSE(go->IsDestroyPending());
    size_t enemiesBefore = FindComponents<Enemy>().size();
    shoot(3);
    // No frame has run since the hit, so the egg is only marked for destruction, while the enemy
    // hatched from it already exists.
    EXPECT_TRUE(go->IsDestroyPending());
    EXPECT_EQ(FindComponents<Enemy>().size(), enemiesBefore + 1);
}

} // namespace

TEST_F(EnemySpecialTest, AWaveGivesItsEnemiesAPatternWeaponAndAMoveWithItsChance) {
    SceneObject* go = SceneObject::Create("GameManager");
    GameManager* gm = go->AddComponent<GameManager>();
    gm->SetEnabled(false); // only its mode flags are read
    gm->isCampaign = true;
    struct Case {
        const char* name;
        int kind;
        WaveData::WaveAttack attack;
        bool campaign;
        int firstVolley; // bullets of the aimed shot at the end of the path (kind 12)
        bool fast, tele, fly;
    };
    // For kind 0 the first volley is 0, as a dive, teleport or fly attack puts no bullet in the
    // air at the moment the path ends. For aimers it tells the weapons apart: 5 for the fan, 9 for
    // the ring, 1 for the template's own.
    const Case cases[] = {
        {"a five-way fan instead of the template's single shot", Enemy::KIND_AIM, {"fan5", "", 0}, true, 5, false, false, false},
        {"a ring of nine", Enemy::KIND_AIM, {"ring", "", 0}, true, 9, false, false, false},
        {"an unknown weapon keeps the template's", Enemy::KIND_AIM, {"laser", "", 0}, true, 1, false, false, false},
        {"a sure dive", 0, {"", "dive", 100}, true, 0, true, false, false},
        {"a sure teleport", 0, {"", "teleport", 100}, true, 0, false, true, false},
        {"a sure fly attack", 0, {"", "fly", 100}, true, 0, false, false, true},
        {"aiming enemies never dive", Enemy::KIND_AIM, {"", "dive", 100}, true, 1, false, false, false},
        {"outside the campaign the mode decides", 0, {"", "teleport", 100}, false, 0, false, false, false},
        {"a pooled enemy of a plain wave takes back the template's", Enemy::KIND_AIM, {}, true, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->isCampaign = c.campaign;
        Enemy* e = Spawn({0, 3, 0}, c.kind);
        // Applied in the last row too, with an empty attack: an enemy reused from the pool must
        // lose the weapon an earlier wave gave it.
        e->ApplyWaveAttack(c.attack);
        EXPECT_EQ(e->isFast, c.fast);
        EXPECT_EQ(e->isTeleAttack, c.tele);
        EXPECT_EQ(e->isFlyAttack, c.fly);
        EndPath(e);
        EXPECT_EQ(VlyBullet::MovingCount(), c.firstVolley);
        e->Des();
        // The moving bullets are counted over the whole scene, so leftovers from this row would be
        // added to the next row's volley.
        for (VlyBullet* b : VlyBullet::Moving()) b->object()->SetActive(false);
        Frames(1);
    }
    // The teleport chance is rolled as the mode's own: about a third of the spawns at 35 percent.
    int armed = 0;
    // At 35 percent about 70 of 200 are expected, with a standard deviation near 6.7. The bounds
    // 40 and 100 lie more than four deviations away, so chance alone hardly ever fails the test.
    for (int i = 0; i < 200; ++i) {
        Enemy* e = Spawn({0, 3, 0});
        e->ApplyWaveAttack({"", "teleport", 35});
        armed += e->isTeleAttack;
        e->Des();
    }
    EXPECT_GT(armed, 40);
    EXPECT_LT(armed, 100);
}
