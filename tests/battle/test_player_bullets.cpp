// Player bullets: how each set-up flies, the per-type ends and impacts, ship 10's splinters, the
// damage card, the play-field edges and enemy shields.
#include "ShipTest.h"

#include "battle/FireBallParticle.h"

#include "engine/Prefs.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

using namespace engine;

namespace {

// Both readers use the body without a null check, so the bullet passed in must carry a
// Rigidbody2D. Velocity is in units per second, which is why a one-frame move is compared with a
// sixtieth of it.
Vec2 Velocity(BulletController* b) { return b->GetComponent<Rigidbody2D>()->velocity(); }
float Gravity(BulletController* b) { return b->GetComponent<Rigidbody2D>()->gravityScale(); }

// Registers a stand-in effect under a name so that impacts can be counted.
void AddEffect(const std::string& name) {
    SceneObject* prefab = SceneObject::Create(name + "Prefab");
    prefab->SetActive(false);
    // The pool files the template under the plain effect name, not the template's own, so
    // SpawnedCount must be asked with that same name.
    Pool::Get().Add(prefab, 0, name);
}

} // namespace

TEST_F(ShipTest, StraightBulletsFlyAtHalfTheirSpeedAlongTheirAngle) {
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 30);
    ASSERT_NE(b, nullptr);
    // Speed 14 is halved to 7. At 30 degrees that gives x = -3.5 and y = 6.06, because a positive
    // angle turns counter-clockwise, to the left of straight up.
    b->setBull(0, 8, 2, 14, nullptr, 0);
    float r = 30 * 3.14159265f / 180;
    EXPECT_NEAR(Velocity(b).x, -std::sin(r) * 7, 1e-4);
    EXPECT_NEAR(Velocity(b).y, std::cos(r) * 7, 1e-4);
    EXPECT_EQ(Gravity(b), 0);
    EXPECT_EQ(b->ColliderIndex(), 8);
    Frames(1);
    EXPECT_NEAR(b->transform()->position().y, std::cos(r) * 7 / 60, 1e-3);
}

TEST_F(ShipTest, FallingUpBulletsUseAThirdOfTheirSpeedAndGravity) {
    struct Case {
        int type;
        float gravity;
    };
    // A negative gravity scale pulls the bullet upward, strongly for type 30 and barely for type
    // 31, while both start at 20 * 0.3 = 6.
    for (Case c : {Case{30, -5}, Case{31, -0.05f}}) {
        BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
        b->setBull(22, 8, 1, 20, nullptr, c.type);
        // The velocity is read before any frame runs, so gravity has had no time to add to it.
        EXPECT_NEAR(Velocity(b).y, 20 * 0.3f, 1e-4) << c.type;
        EXPECT_EQ(Gravity(b), c.gravity);
        EXPECT_FALSE(b->Homing());
    }
    // A rocket of type 30 from its own set-up keeps gravity 0 and homes.
    BulletController* rocket = Take("Rocket", {0, 0, 0}, 45);
    rocket->setBulletRocket(3, 10, nullptr, 30, 5);
    EXPECT_EQ(Gravity(rocket), 0);
    // The rocket flies at half its speed: 5 along 45 degrees, which is about 3.54 upward.
    EXPECT_NEAR(Velocity(rocket).y, 10 * 0.5f * std::cos(45 * 3.14159265f / 180), 1e-4);
}

TEST_F(ShipTest, AReusedBulletStartsClean) {
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    // The trailing arguments are nonzero, so a damage value left over from this first use would
    // show up in the checks after the second set-up.
    b->setBull(41, 10, 5, 15, nullptr, BulletController::BULLET_SKILL10, 3, 3, 10, 2);
    EXPECT_TRUE(b->isSkill10);
    EXPECT_TRUE(b->InvisibleBullet());
    EXPECT_TRUE(b->fxSkill10.Get()->activeSelf());
    b->Destroy2(true);
    BulletController* again = Take("BullPlayer", {0, 0, 0}, 0);
    // The whole test hangs on getting this very copy again; a fresh one would pass the checks
    // below without proving that anything was reset.
    ASSERT_EQ(again, b); // the pool hands the same copy back
    again->setBull(0, 8, 1, 14, nullptr, 0);
    EXPECT_FALSE(again->isSkill10);
    EXPECT_FALSE(again->InvisibleBullet());
    EXPECT_FALSE(again->fxSkill10.Get()->activeSelf());
    // The second set-up leaves out the trailing damage arguments, so these fields must be put back
    // to zero rather than keep their old values.
    EXPECT_EQ(again->dmgPerEnemy, 0);
    EXPECT_EQ(again->dmgPercentagePerBoss, 0);
    EXPECT_EQ(again->dmgPercentagePerEnemy, 0);
    EXPECT_EQ(Gravity(again), 0);
}

// An ended bullet has no hit shape left on, whichever it used (or none it was given), and a
// reused one has only the shape of its new set-up on.
TEST_F(ShipTest, AnEndedBulletHasNoHitShapeOnAndAReusedOneOnlyItsOwn) {
    // Lists the indices of the enabled shapes in rising order, skipping empty slots, so one
    // comparison shows both which shape is on and that no other is.
    auto shapesOn = [](BulletController* b) {
        std::vector<int> on;
        for (size_t i = 0; i < b->coll.size(); ++i)
            if (Collider* c = b->coll[i].Get(); c && c->enabled()) on.push_back(static_cast<int>(i));
        return on;
    };
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    ASSERT_NE(b, nullptr);
    // Shape 9 is the highest index used below, so the bullet needs at least ten slots.
    ASSERT_GT(b->coll.size(), 9u);
    for (auto& c : b->coll) c.Get()->SetEnabled(true); // as a template with every shape on would be
    b->Destroy2(true);
    // No set-up has chosen a shape yet, so ending the bullet has to switch off the whole list and
    // not just the one it last used.
    EXPECT_EQ(shapesOn(b), std::vector<int>{}) << "ended before any set-up";
    for (int box : {8, 3, 9}) {
        SCOPED_TRACE(box);
        BulletController* again = Take("BullPlayer", {0, 0, 0}, 0);
        ASSERT_EQ(again, b);
        again->setBull(0, box, 1, 14, nullptr, 0);
        EXPECT_EQ(shapesOn(again), std::vector<int>{box});
        again->Destroy2(true);
        EXPECT_EQ(shapesOn(again), std::vector<int>{});
    }
    // Set up again while still flying: the new shape replaces the old one, and a shape out of
    // range leaves none on.
    BulletController* live = Take("BullPlayer", {0, 0, 0}, 0);
    ASSERT_EQ(live, b);
    // The order matters: 8 twice shows that choosing the same shape again doesn't switch it off,
    // and 9 after 99 shows that a bullet left without a shape can still get one.
    for (int box : {8, 8, 3, 99, 9}) {
        SCOPED_TRACE(box);
        live->setBull(0, box, 1, 14, nullptr, 0);
        EXPECT_EQ(shapesOn(live), box < 99 ? std::vector<int>{box} : std::vector<int>{});
    }
}

TEST_F(ShipTest, SetUpsPickImagesAndCollidersBySkin) {
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    struct Case {
        int skin, img;
    };
    for (Case c : {Case{0, 21}, Case{1, 75}, Case{2, 43}}) {
        // The skin is a static that setBullet reads at each call, so the same bullet changes its
        // image from 21 to 75 to 43 while its collider stays 8.
        ItemManager::indexSkinSpaceship7 = c.skin;
        b->setBullet(1, 30, nullptr, 20, 15);
        EXPECT_EQ(b->ImageIndex(), c.img);
        EXPECT_EQ(b->ColliderIndex(), 8);
    }
    // The bullet is set up again without being ended, so image 0 and collider 0 must overwrite the
    // 43 and 8 of the last skin.
    b->setBulletRocket(1, 10, nullptr, 30, 5);
    EXPECT_EQ(b->ImageIndex(), 0);
    EXPECT_EQ(b->ColliderIndex(), 0);
    b->setBulletRocketMini(1, 10, nullptr, 0.6f, 60, 5);
    EXPECT_EQ(b->speed, 5);
    EXPECT_NEAR(b->transform()->localScale().x, 0.6f, 1e-6);
}

TEST_F(ShipTest, DamageCardAddsFivePercentPerLevelUpToFour) {
    struct Case {
        int card;
        float dmg;
        int cached;
    };
    // Each level adds 5 percent: level 2 turns 10 into 11 and level 4 turns it into 12. Levels 5
    // and 9 are out of range and count as no card, not as level 4.
    for (Case c : {Case{0, 10, 0}, Case{2, 11, 2}, Case{4, 12, 4}, Case{5, 10, 0}, Case{9, 10, 0}}) {
        Prefs::SetInt("CardDamage", c.card);
        // -1 marks the cached level as not yet read. Without it each case would go on using the
        // level cached by the one before.
        BulletController::dameCard = -1;
        float d = 10;
        BulletController::CalculateCardDamage(d);
        EXPECT_NEAR(d, c.dmg, 1e-5) << c.card;
        EXPECT_EQ(BulletController::dameCard, c.cached);
    }
    Prefs::SetInt("CardDamage", 4);
    BulletController::dameCard = -1;
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    // The last argument is the damage per enemy. The card raises it along with the main damage: 10
    // * 1.2 = 12 and 4 * 1.2 = 4.8.
    b->setBull(41, 8, 10, 15, nullptr, 35, 0, 0, 0, 4);
    EXPECT_NEAR(b->dmg, 12, 1e-5);
    EXPECT_NEAR(b->dmgPerEnemy, 4.8f, 1e-5);
    // The level 4 card is still cached here, so the flag alone must keep the card out of both
    // damage values.
    ItemManager::isPvpFullSkill = true;
    b->setBull(41, 8, 10, 15, nullptr, 35, 0, 0, 0, 4);
    EXPECT_EQ(b->dmg, 10);
    EXPECT_EQ(b->dmgPerEnemy, 4);
}

TEST_F(ShipTest, BulletsEndSilentlyAtThePlayFieldEdges) {
    AddEffect("EffHitBull7");
    struct Case {
        Vec3 pos;
        bool alive;
    };
    const float h = ItemManager::sizeYCamera;
    // The cases sit on either side of each limit. A bullet ends at x = 10 or -10 and at the
    // camera's top edge, but below it has one more unit: -h - 0.9 lives and -h - 1 ends.
    for (Case c : {Case{{9.9f, h - 0.1f, 0}, true}, Case{{10, 0, 0}, false}, Case{{-10, 0, 0}, false},
                   Case{{0, h, 0}, false}, Case{{0, -h - 1, 0}, false}, Case{{0, -h - 0.9f, 0}, true}}) {
        BulletController* b = Take("BullPlayer", c.pos, 0);
        // Type 20 is chosen because its ordinary end shows EffHitBull7, so a count of zero after
        // the loop proves that the edges take the silent way out.
        b->setBull(0, 8, 1, 0, nullptr, 20); // no speed: stays where it is
        Frames(1);
        EXPECT_EQ(b->object()->activeSelf(), c.alive) << c.pos.x << "," << c.pos.y;
        // Survivors are put back with Destroy2, which shows no impact here either; Destroy would
        // add to the count checked below.
        if (b->object()->activeSelf()) b->Destroy2(true);
    }
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull7"), 0); // leaving the field shows nothing
}

TEST_F(ShipTest, EndsShowTheImpactOfTheirType) {
    for (const char* fx : {"EffHitBull7", "EffHitBull8", "EffHitBull8Skin1", "EffHitBull10"}) AddEffect(fx);
    // Ends one motionless bullet of the given type through Destroy, the path that shows impacts.
    // The bullet goes back to the pool, so hundreds of calls don't pile up live ones.
    auto end = [&](int type) {
        BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
        b->setBull(0, 8, 1, 0, nullptr, type);
        b->Destroy();
        EXPECT_FALSE(b->object()->activeSelf());
    };
    for (int t = 20; t <= 29; ++t) end(t);
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull7"), 10);
    end(60);
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull8"), 1);
    // Type 30 shows its impact only some of the time. At even odds 200 ends give about 100, and
    // limits 40 away on both sides leave chance very little room to fail the test.
    for (int i = 0; i < 200; ++i) end(30);
    // One is taken off for the impact that type 60 has already left in the same count.
    int half = Pool::Get().SpawnedCount("EffHitBull8") - 1;
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 140);
    for (int i = 0; i < 200; ++i) end(100);
    int skin = Pool::Get().SpawnedCount("EffHitBull8Skin1");
    EXPECT_GT(skin, 60);
    EXPECT_LT(skin, 140);
    // The count is taken again just before types 0 and 35 end, so the check below shows that
    // neither of them adds an impact.
    int before7 = Pool::Get().SpawnedCount("EffHitBull7");
    end(0);
    end(35);
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull7"), before7);
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull10"), 0);
}

TEST_F(ShipTest, Ship10BulletBurstsIntoTenSplinters) {
    MakeShip({0, -5, 0});
    AddEffect("EffHitBull10");
    // Targets to the right and left of the burst point: every splinter turns 15 degrees toward its
    // side's target from its starting angle.
    Vec3 at{0, 0, 0};
    MakeEnemy(at + Vec3(8, 0.5f, 0));
    MakeEnemy(at + Vec3(-8, 0.5f, 0));
    Frames(1);
    BulletController* b = Take("BullPlayer", at, 0);
    // With speed 0 the bullet stays at the origin, so the x offsets in the table can be compared
    // directly with the splinters' positions.
    b->setBull(50, 13, 5, 0, nullptr, 50);
    b->Destroy();
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitBull10"), 1);
    struct Splinter {
        float dx, rot;
        bool right;
    };
    const Splinter table[10] = {{+0.6f, -15, true}, {-0.6f, +15, false}, {+0.7f, -30, true}, {-0.7f, +30, false},
                                {+0.5f, -5, true},  {-0.5f, +5, false},  {+0.8f, -45, true}, {-0.8f, +45, false},
                                {+0.8f, -60, true}, {-0.8f, +60, false}};
    std::vector<BulletController*> live = LiveBullets();
    ASSERT_EQ(live.size(), 10u);
    // The order of the live bullets isn't relied on: each row looks for a match, and a matched
    // bullet is marked so that it can't serve two rows.
    std::vector<bool> used(10, false);
    for (const Splinter& s : table) {
        bool found = false;
        for (size_t i = 0; i < live.size() && !found; ++i) {
            BulletController* p = live[i];
            // The first row starts at -15 and turns to -30, the second goes from +15 to +30, and
            // the widest pair ends at -75 and +75.
            float want = s.rot + (s.right ? -15.0f : 15.0f);
            if (!used[i] && std::abs(p->transform()->position().x - s.dx) < 1e-4f &&
                std::abs(p->transform()->rotation() - want) < 1e-3f) {
                used[i] = found = true;
                EXPECT_EQ(p->ImageIndex(), 55);
                EXPECT_EQ(p->ColliderIndex(), 1);
                EXPECT_EQ(p->typeBull, 0);
                EXPECT_EQ(p->speed, 15);
                EXPECT_EQ(p->dmg, 1);
            }
        }
        EXPECT_TRUE(found) << s.dx << " " << s.rot;
    }
}

TEST_F(ShipTest, Ship10BulletBurstsAtItsRandomHeight) {
    MakeShip({0, -5, 0});
    BulletController* b = Take("BullPlayer", {0, 2, 0}, 0);
    b->setBull(50, 13, 5, 40, nullptr, 50);
    // The height is drawn during set-up, so it can be read before the bullet has moved.
    float burst = b->randomY10;
    EXPECT_GE(burst, 3);
    EXPECT_LE(burst, 6);
    while (b->object()->activeSelf() && b->transform()->position().y < 7) Frames(1);
    // The loop also stops at height 7, so a bullet that never bursts fails here instead of running
    // on. The highest burst, 6 plus one frame's move, stays below that.
    EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_EQ(LiveBullets().size(), 10u);
    for (BulletController* s : LiveBullets()) EXPECT_NEAR(s->transform()->position().y, b->y, 1e-4);
    // Speed 40 flies at 20 units a second, a third of a unit a frame. The burst comes on the first
    // frame at or above the drawn height, so it can overshoot by less than one such step.
    EXPECT_GE(b->y, burst);
    EXPECT_LT(b->y, burst + 20.0f / 60);
}

TEST_F(ShipTest, InvisibleBulletsLoseThirtyPercentPerEnemy) {
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    b->setBull(41, 8, 10, 15, nullptr, 35, 0, 0, 0, 5);
    // Thirty percent comes off both values: 10 becomes 7 and the damage per enemy goes from 5 to
    // 3.5. That second value being above zero is what keeps the bullet flying.
    b->DecreaseDamageAfterHitEnemy(30);
    EXPECT_TRUE(b->object()->activeSelf());
    EXPECT_NEAR(b->dmg, 7, 1e-5);
    EXPECT_NEAR(b->dmgPerEnemy, 3.5f, 1e-5);
    b->setBull(41, 8, 10, 15, nullptr, 35); // no per-enemy damage: ends at the first enemy
    b->DecreaseDamageAfterHitEnemy(30);
    EXPECT_FALSE(b->object()->activeSelf());
    BulletController* mini = Take("BullPlayer", {0, 0, 0}, 0);
    mini->setBullMini(0, 0, 10, 10, nullptr, BulletController::BULLET_MINISHIP7);
    // This reduction takes no argument and cuts 40 percent, from 10 to 6.
    mini->ReduceDmgMini7();
    EXPECT_NEAR(mini->dmg, 6, 1e-5);
}

TEST_F(ShipTest, HomingBulletTurnsUpAtOnceWhenItsTargetGoes) {
    SceneObject* enemy = MakeEnemy({3, 3, 0});
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    // The target stands up and to the right at -45 degrees. With a target the full speed of 15 is
    // used, not the half that straight bullets get.
    b->setBull(10, 3, 1, 15, enemy->transform(), 0);
    Frames(3);
    float a = b->transform()->rotation();
    EXPECT_LT(a, -20); // turned right, 15 degrees a frame toward -45
    EXPECT_NEAR(std::hypot(Velocity(b).x, Velocity(b).y), 15, 1e-3); // twice the straight speed
    // The enemy is only switched off, not destroyed, so its transform still exists; the bullet
    // must notice that the target is inactive and not just wait for a null.
    enemy->SetActive(false);
    Frames(1);
    EXPECT_EQ(b->transform()->rotation(), 0);
    EXPECT_NEAR(Velocity(b).y, 15, 1e-4);
}

TEST_F(ShipTest, AngleBetweenTwoPlaces) {
    SceneObject* from = SceneObject::Create("a");
    SceneObject* to = SceneObject::Create("b");
    struct Case {
        Vec3 to;
        float angle;
    };
    // Angles run clockwise from straight up as negative numbers. A target 45 degrees to the left
    // therefore gives -315 and not +45, which matters to code that compares or subtracts them.
    for (Case c : {Case{{1, 1, 0}, -45}, Case{{0, 1, 0}, 0}, Case{{-1, 1, 0}, -315}, Case{{0, -1, 0}, -180}}) {
        to->transform()->SetPosition(c.to);
        EXPECT_NEAR(BulletController::GetZangleFromTwoPosition(from->transform(), to->transform()), c.angle, 1e-3);
    }
    // A missing start place gives 0, the same as straight up, so callers can't tell the two apart
    // by the result.
    EXPECT_EQ(BulletController::GetZangleFromTwoPosition(nullptr, to->transform()), 0);
    // The angle is wrapped by a full turn: -30 + 360 = 330 and 400 - 360 = 40.
    EXPECT_EQ(BulletController::Get360Angle(-30), 330);
    EXPECT_EQ(BulletController::Get360Angle(400), 40);
}

TEST_F(ShipTest, EnemyShieldStopsBulletsButNotTheFireBall) {
    AddEffect("EffHitShield");
    SceneObject* shield = SceneObject::Create("Shield");
    shield->SetTag("ShieldEnemy");
    auto* box = shield->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    // The box reaches 1.5 units from the origin, so it covers both bullets, at x = 0 and x = 0.5,
    // from the start.
    box->SetSize({3, 3});
    BulletController* b = Take("BullPlayer", {0, 0, 0}, 0);
    b->setBull(0, 8, 1, 0, nullptr, 0);
    BulletController* ball = Take("BullPlayer", {0.5f, 0, 0}, 0);
    ball->setBull(39, 9, 1, 0, nullptr, BulletController::NIGHT_MARE);
    // The set-up may leave the ball with gravity; with none it stays inside the shield for both
    // frames, so surviving isn't a matter of having moved out.
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    Frames(2);
    EXPECT_FALSE(b->object()->activeSelf());
    EXPECT_TRUE(ball->object()->activeSelf());
    // One effect for two overlapping bullets: the ball not only survives, it shows no shield hit.
    EXPECT_EQ(Pool::Get().SpawnedCount("EffHitShield"), 1);
}

TEST_F(ShipTest, FireBallReturnsItsParticleWhenItEnds) {
    PlayerController* ctrl = MakeShip();
    Frames(1); // the ship starts as ship 1
    // The type is set after the first frame because the ship's start would overwrite it.
    PlayerController::typeBull = 8;
    ctrl->FireSheildBomb();
    BulletController* ball = nullptr;
    // The shot is found by its type among the live bullets, as FireSheildBomb isn't used here to
    // hand it back.
    for (BulletController* b : LiveBullets())
        if (b->typeBull == BulletController::NIGHT_MARE) ball = b;
    ASSERT_NE(ball, nullptr);
    EXPECT_NEAR(ball->dmgPercentagePerBoss, 3, 1e-6);
    EXPECT_NEAR(ball->dmgPercentagePerEnemy, 10, 1e-6);
    EXPECT_EQ(Pool::Get().SpawnedCount("fireball"), 1);
    ball->Destroy2(true);
    // The particle is a pooled object of its own, so ending the ball has to give it back as well
    // or the count would stay at 1.
    EXPECT_EQ(Pool::Get().SpawnedCount("fireball"), 0);
    // The shield primes 2 s before the next ball (13..21 s after the first).
    Player* body = Player::Instance();
    EXPECT_FALSE(body->safeLifeShieldBomb);
    double start = Time::timeAsDouble();
    while (!body->safeLifeShieldBomb && Time::timeAsDouble() - start < 30) Frames(1);
    double primed = Time::timeAsDouble() - start;
    // The next ball comes after 13 to 21 s and the shield 2 s earlier, which gives 11 to 19 s. The
    // small allowances cover rounding and the frame in which the change is seen.
    EXPECT_GE(primed, 11 - 1e-3);
    EXPECT_LE(primed, 19 + 0.05);
    while (body->safeLifeShieldBomb && Time::timeAsDouble() - start < 30) Frames(1);
    // The shield drops again about 2 s after it was raised, the moment the next ball is due.
    EXPECT_NEAR(Time::timeAsDouble() - start - primed, 2, 0.05);
}
