/*
 * Flies enemies along short paths in simulated time and checks what happens at the path's end and
 * under player bullets. The fixture builds a bare enemy by hand; a test starts its path with
 * StartFly, lets time run, then reads the state or hands a bullet's collider straight to
 * OnContactEnter. One further test uses the pooled enemy and a real collision instead.
 * PathMovement is covered separately, as a plain spline function and as a component that chases
 * the ship or walks waypoints. Difficulty, skin and card level are global settings, so a test
 * writes them before the move that depends on them.
 */
#include "ShipTest.h"

#include "battle/EBull.h"
#include "battle/Enemy.h"
#include "battle/EnemyFly.h"
#include "battle/PathMovement.h"
#include "bosses/framework/BossMove.h"
#include "core/PoolUtils.h"

#include "engine/tween/Tweens.h"

using engine::SceneObject;
using engine::Json;
using engine::Vec3;

namespace {

// The comparison is strict. Callers tighten eps to 1e-5f to tell standing still from creeping
// along, and widen it where a position is sampled in mid-move.
bool Near(Vec3 a, Vec3 b, float eps = 1e-3f) { return Vec3::Distance(a, b) < eps; }

} // namespace

// The members enemy and frozen follow the latest Spawn call, so a test that loops over cases
// removes one enemy before it makes the next.
class EnemyFlyTest : public ShipTest {
protected:
    void SetUp() override {
        ShipTest::SetUp();
        // The difficulty is a static that outlives the world. It is set here and again in
        // TearDown, so a value chosen by the jump test does not reach another test.
        GameManager::difficultLevelCampaign = 0;
        // Stand-in looks: the flight only needs them spawned by name.
        static engine::Template freeze{"EffHitBull8Skin1", Json::parse(R"({"name": "EffHitBull8Skin1"})")};
        // The templates are function statics because the pool is given only their addresses: they
        // are parsed once and still exist when a later test spawns from them.
        static engine::Template thaw{"EffHitBull7", Json::parse(R"({"name": "EffHitBull7"})")};
        static engine::Template bullet{"BullEnemy",
                                       Json::parse(R"({"name": "BullEnemy", "components": [{"type": "EBull"}]})")};
        engine::Pool& pool = engine::Pool::Get();
        pool.Add("EffHitBull8Skin1", &freeze);
        pool.Add("EffHitBull7", &thaw);
        pool.Add("BullEnemy", &bullet);
        wave = SceneObject::Create("Level1-1");
    }
    void TearDown() override {
        GameManager::difficultLevelCampaign = 0;
        ShipTest::TearDown();
    }

    // An enemy on a wave object with its return marker, not flying yet.
    EnemyFly* Spawn(bool boss = false) {
        // The object is switched on only after its components, return marker and ice picture are
        // attached, so whatever runs on activation finds them in place.
        SceneObject* go = engine::World::Instance().CreateObject("EnemyNew", wave->transform(), false);
        enemy = go->AddComponent<Enemy>();
        enemy->boss = boss;
        enemy->timeDelayAnim = -1;
        if (boss) go->AddComponent<BossMove>();
        EnemyFly* fly = go->AddComponent<EnemyFly>();
        SceneObject* marker = SceneObject::Create("posReturn");
        marker->transform()->SetParent(go->transform(), false);
        enemy->posReturn = marker->transform();
        frozen = SceneObject::Create("frozen");
        frozen->transform()->SetParent(go->transform(), false);
        enemy->frozenObj = frozen;
        go->SetActive(true);
        // One frame passes here so that the components have started before a test calls StartFly.
        Frames(1);
        return fly;
    }
    // A path from above down to `end` in half a second, with the rest of the row as given.
    static void Fly(EnemyFly* fly, Vec3 end, bool hitTofly = false, bool jumpToChar = false, float delayJump = 0,
                    bool moveToChar = false, float durationMoveToChar = 0, float durationHit = 0, float flyEndless = 0) {
        // The path has just two points with the same x, so it is a straight drop from y = 7. Its
        // half second is why callers wait 0.5 or 0.6 s before they look at the end state.
        fly->StartFly({{end.x, 7, 0}, end}, false, false, 0.5f, hitTofly, durationHit, jumpToChar, delayJump,
                      moveToChar, durationMoveToChar, false, 0, flyEndless, 0);
    }
    // A player bullet of that kind; the flight reads its kind on contact.
    engine::Collider* Bullet(int kind) {
        SceneObject* go = SceneObject::Create("BullPlayer");
        go->SetTag("bull");
        // Parked far below the field so it meets nothing by itself; the test decides the moment of
        // contact by passing the returned collider to OnContactEnter.
        go->transform()->SetPosition({0, -20, 0});
        go->AddComponent<BulletController>()->typeBull = kind;
        return go->AddComponent<engine::BoxCollider2D>();
    }
    int Spawned(const char* name) { return engine::Pool::Get().SpawnedCount(name); }

    SceneObject* wave = nullptr;
    Enemy* enemy = nullptr;
    SceneObject* frozen = nullptr;
};

// The rows put the edge of the window between 3.5 and 3.6: 3.4 and -3.5 start the attack, 3.6 and
// -3.6 do not. An enemy outside it is treated like one with nothing armed.
TEST_F(EnemyFlyTest, PathEndStartsTheArmedAttackOnlyInsideTheWindow) {
    struct Case {
        const char* name;
        float endX;
        bool fast, shield, tele, flyAttack;
        bool special;
    };
    const Case cases[] = {
        {"dive inside", 3.4f, true, false, false, false, true},
        {"dive on the edge", -3.5f, true, false, false, false, true},
        {"dive at 3.6 falls through", 3.6f, true, false, false, false, false},
        {"teleport", 0, false, false, true, false, true},
        {"teleport with the shield cycle never", 0, false, true, true, false, false},
        {"fly attack", 1, false, false, false, true, true},
        {"fly attack outside", -3.6f, false, false, false, true, false},
        {"nothing armed", 0, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyFly* fly = Spawn();
        enemy->isFast = c.fast;
        enemy->isShield = c.shield;
        enemy->isTeleAttack = c.tele;
        enemy->isFlyAttack = c.flyAttack;
        // Fetched before the flight because an attack that starts moves the marker from the enemy
        // to the wave. The marker's parent then tells which way the path end went.
        engine::Transform* marker = enemy->posReturn.Get();
        // With hitTofly on, the ordinary path end arms checkHit. A false checkHit in the special
        // rows therefore shows that the ordinary rules were skipped, not that there was nothing to
        // arm.
        Fly(fly, {c.endX, 2, 0}, /*hitTofly*/ true);
        Seconds(0.6);
        ASSERT_TRUE(Near(fly->transform()->position(), {c.endX, 2, 0}));
        if (c.special) {
            // The marker stays behind where the path ended; no fall-through rule ran.
            EXPECT_EQ(marker->parent(), wave->transform());
            EXPECT_TRUE(Near(marker->position(), {c.endX, 2, 0}));
            EXPECT_FALSE(fly->startCheckStun);
            EXPECT_FALSE(fly->checkHit);
        } else {
            EXPECT_EQ(marker->parent(), fly->transform());
            EXPECT_TRUE(fly->startCheckStun);
            EXPECT_TRUE(fly->checkHit);
        }
        engine::Destroy(fly->object());
        Frames(1);
    }
}

// Each row starts from the 2 s passed as durationHit: difficulty 0 with card 0 keeps 2.0 s,
// difficulty 1 with card 2 gives 1.9 s, and difficulty 2 with card 4 gives 1.7 s.
TEST_F(EnemyFlyTest, JumpLengthFollowsDifficultyAndSnowCardAndReturnsHome) {
    struct Case {
        int difficulty, card;
        float seconds;
    };
    for (const Case& c : {Case{2, 4, 1.7f}, Case{0, 0, 2.0f}, Case{1, 2, 1.9f}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " card " << c.card);
        engine::Prefs::SetInt("CardSnowEnemy", c.card);
        GameManager::difficultLevelCampaign = c.difficulty;
        MakeShip({0, -4, 0});
        EnemyFly* fly = Spawn();
        Fly(fly, {1, 3, 0}, false, false, 0, false, 0, /*durationHit*/ 2);
        Seconds(0.6);
        // Home is kept in local coordinates, relative to the wave object, and is compared the same
        // way after the return.
        Vec3 home = fly->transform()->localPosition();
        fly->Jump();
        int frames = 0;
        // Counts frames until the enemy reaches the ship. The limit of 300 frames, 5 s, turns a
        // jump that misses into a failed check instead of an endless loop. At 60 frames a second
        // 1.7 s is 102 frames, and the tolerance accepts 101 to 103.
        while (!Near(fly->transform()->position(), {0, -4, 0}) && frames < 300) {
            Frames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 60.0f, c.seconds, 1.5f / 60);
        Seconds(1.0); // one second back to where it jumped from
        EXPECT_TRUE(Near(fly->transform()->localPosition(), home));
        // The reset clears the ship, the enemy and the wave, so the wave has to be made again
        // before the next Spawn uses it as a parent.
        engine::World::Instance().Reset();
        wave = SceneObject::Create("Level1-1");
    }
}

// A base of 1 s may give a move of 1 s or 0 s, while a base of 0 s must stay at 0 and not become
// negative.
TEST_F(EnemyFlyTest, ChaseMovesTakeTheBaseOrOneSecondLessAndNeverHang) {
    MakeShip({0, -4, 0});
    for (float base : {1.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "base " << base);
        EnemyFly* fly = Spawn();
        Fly(fly, {0, 3, 0}, false, false, 0, /*moveToChar*/ true, base);
        Seconds(0.5);
        std::vector<int> seen;
        // The length varies from call to call, so one call proves little. If both lengths were
        // equally likely, 16 calls would miss one of them about once in 32768 runs.
        for (int trial = 0; trial < 16; ++trial) {
            // The chase also starts moves by itself. Killing the running tween and putting the
            // enemy back gives every trial a single move over the same 7 units.
            engine::Tweens::Kill(fly->transform());
            fly->transform()->SetPosition({0, 3, 0});
            fly->MoveToChar();
            int frames = 0;
            while (!Near(fly->transform()->position(), {0, -4, 0}) && frames < 200) {
                Frames(1);
                ++frames;
            }
            // A 0 s move lands in the next frame; a 1 s move in about 60.
            ASSERT_TRUE(frames <= 1 || (frames >= 59 && frames <= 61)) << frames;
            seen.push_back(frames <= 1 ? 0 : 1);
        }
        bool zero = std::find(seen.begin(), seen.end(), 0) != seen.end();
        bool one = std::find(seen.begin(), seen.end(), 1) != seen.end();
        EXPECT_TRUE(zero);
        EXPECT_EQ(one, base == 1.0f);
        // The chase goes on by itself after each move.
        PlayerController::Instance()->transform()->SetPosition({2, -4, 0});
        // Leaves room for two moves of one second in a row, so a move still heading for the old
        // place can end and another can reach the new one.
        Seconds(2.1);
        EXPECT_TRUE(Near(fly->transform()->position(), {2, -4, 0}));
        PlayerController::Instance()->transform()->SetPosition({0, -4, 0});
        engine::Destroy(fly->object());
        Frames(1);
    }
}

TEST_F(EnemyFlyTest, Ship7BulletStunsOnlyAfterThePathForItsSkinTime) {
    MakeShip({0, -4, 0});
    struct Case {
        int skin;
        float seconds;
    };
    for (const Case& c : {Case{0, 0.5f}, Case{1, 1.0f}, Case{2, 1.5f}}) {
        SCOPED_TRACE(testing::Message() << "skin " << c.skin);
        ItemManager::indexSkinSpaceship7 = c.skin;
        EnemyFly* fly = Spawn();
        // The chase is given 4 s, so even one second shorter it is still under way at the hit and
        // after the longest stun. Standing still can then only come from the stun, and moving
        // again shows that it ended.
        fly->StartFly({{0, 7, 0}, {0, 3, 0}}, false, false, 1.0f, false, 0, false, 0, true, 4, false, 0, 0, 0);
        Seconds(0.3);
        engine::Collider* b = Bullet(20);
        fly->OnContactEnter(b); // still on the path: no stun
        EXPECT_FALSE(fly->checkStun);
        Vec3 a = fly->transform()->position();
        Frames(2);
        EXPECT_FALSE(Near(fly->transform()->position(), a, 1e-5f));

        // This is about 1.3 s after the start, past the 1 s path. The same bullet that had no
        // effect on the path now stuns.
        Seconds(1.0); // chasing now
        fly->OnContactEnter(b);
        EXPECT_TRUE(fly->checkStun);
        Vec3 held = fly->transform()->position();
        // Brackets the end of the stun from both sides: for skin 1 it must still hold at 0.95 s
        // and be over at 1.05 s.
        Seconds(c.seconds - 0.05);
        EXPECT_TRUE(fly->checkStun);
        EXPECT_TRUE(Near(fly->transform()->position(), held, 1e-5f));
        Seconds(0.1);
        EXPECT_FALSE(fly->checkStun);
        Frames(2);
        EXPECT_FALSE(Near(fly->transform()->position(), held, 1e-5f));
        engine::Destroy(fly->object());
        engine::Destroy(b->object());
        Frames(1);
    }
}

TEST_F(EnemyFlyTest, FreezingBulletHoldsAnEnemyThreeSecondsOnceAndResumesItsFireOnce) {
    EnemyFly* fly = Spawn();
    enemy->isFire = true;
    enemy->isLoop = true;
    enemy->timeLoop = 0.5f;
    enemy->speedBullet = 0.5f;
    // The path lasts 10 s, longer than the whole test, so the enemy would be moving at each check
    // if it were not frozen.
    fly->StartFly({{0, 7, 0}, {0, 0, 0}}, false, false, 10.0f, false, 0, false, 0, false, 0, false, 0, 0, 0);
    enemy->ActiveFire();
    Seconds(0.25);
    engine::Collider* b = Bullet(BulletController::BULLET_MINISHIP6);
    fly->OnContactEnter(b);
    EXPECT_TRUE(enemy->checkFrozen);
    EXPECT_FALSE(enemy->isFire);
    EXPECT_TRUE(frozen->activeSelf());
    EXPECT_EQ(Spawned("EffHitBull8Skin1"), 1);
    Vec3 held = fly->transform()->position();
    int shots = Spawned("BullEnemy");
    // The second bullet lands 1 s into the freeze. If it restarted the 3 s, the enemy would be
    // held until 4 s, but the checks below want it frozen at 2.9 s and free at 3.1 s.
    Seconds(1.0);
    fly->OnContactEnter(b); // a second freezing bullet changes nothing
    EXPECT_EQ(Spawned("EffHitBull8Skin1"), 1);
    Seconds(1.9);
    EXPECT_TRUE(enemy->checkFrozen);
    EXPECT_TRUE(Near(fly->transform()->position(), held, 1e-5f));
    EXPECT_EQ(Spawned("BullEnemy"), shots); // no shots while frozen
    Seconds(0.2);
    EXPECT_FALSE(enemy->checkFrozen);
    EXPECT_TRUE(enemy->isFire);
    EXPECT_FALSE(frozen->activeSelf());
    EXPECT_EQ(Spawned("EffHitBull7"), 1);
    Frames(2);
    EXPECT_FALSE(Near(fly->transform()->position(), held, 1e-5f));
    // One repeating schedule after the thaw, not the old one plus a new one.
    int before = Spawned("BullEnemy");
    // One schedule with a 0.5 s loop fires about four times in 2.05 s, and the bounds 3 and 5
    // allow for its phase. Two schedules side by side would give about eight.
    Seconds(2.05);
    EXPECT_LE(Spawned("BullEnemy") - before, 5);
    EXPECT_GE(Spawned("BullEnemy") - before, 3);
}

TEST_F(EnemyFlyTest, FreezingBulletHoldsABossMoverTwoSeconds) {
    EnemyFly* fly = Spawn(/*boss*/ true);
    BossMove* mover = fly->GetComponent<BossMove>();
    ASSERT_NE(mover, nullptr);
    // No path is started here. The boss is carried by a slow 10 s tween on its mover's transform,
    // and that tween is what the freeze has to hold and then let go on.
    engine::Tweens::MoveX(mover->mTransform.Get(), 10, 10);
    Frames(2);
    fly->OnContactEnter(Bullet(BulletController::BULLET_MINISHIP6));
    float x = fly->transform()->position().x;
    // Checks at 1.95 s and 2.05 s enclose the boss's 2 s, which is shorter than the 3 s of an
    // ordinary enemy.
    Seconds(1.95);
    EXPECT_TRUE(enemy->checkFrozen);
    EXPECT_FLOAT_EQ(fly->transform()->position().x, x);
    EXPECT_FALSE(frozen->activeSelf()); // a boss shows no ice picture
    Seconds(0.1);
    EXPECT_FALSE(enemy->checkFrozen);
    Frames(2);
    EXPECT_GT(fly->transform()->position().x, x);
}

TEST_F(EnemyFlyTest, HitToFlyJumpsOnTheNextPlayerBullet) {
    MakeShip({0, -4, 0});
    EnemyFly* fly = Spawn();
    Fly(fly, {2, 3, 0}, /*hitTofly*/ true, false, 0, false, 0, /*durationHit*/ 1);
    Seconds(0.6);
    EXPECT_TRUE(fly->checkHit);
    fly->OnContactEnter(Bullet(0));
    EXPECT_FALSE(fly->checkHit);
    // Sampled just before the 1 s jump lands, as the enemy turns back at once. From (2, 3) to (0,
    // -4) is about 7.3 units, so at an even pace 0.02 s leaves about 0.15, inside the 0.2 allowed.
    Seconds(0.98);
    EXPECT_TRUE(Near(fly->transform()->position(), {0, -4, 0}, 0.2f)); // near the ship at the jump's end
    Seconds(1.1);
    EXPECT_TRUE(Near(fly->transform()->position(), {2, 3, 0}));
    EXPECT_TRUE(fly->checkHit); // armed again once home
}

TEST(PathMovementGetPoint, WalksTheCatmullRomSplineThroughTheInnerPoints) {
    const std::vector<Vec3> pts = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
    struct Case {
        std::vector<Vec3> points;
        float t;
        Vec3 expected;
    };
    // Five points have three inner ones, so t runs over two segments and 0.25 is the middle of the
    // first: x = (0 + 9 + 18 - 3) / 16 = 1.5. Three points are walked in straight legs from first
    // to last, so 0.75 is halfway along the second leg. No points give the origin.
    const Case cases[] = {
        {pts, 0, {1, 1, 0}},       {pts, 0.25f, {1.5f, 0.5f, 0}}, {pts, 0.5f, {2, 0, 0}},
        {pts, 1, {3, 1, 0}},       {{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 0.75f, {2, 1, 0}},
        {{}, 0.5f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vec3 p = PathMovement::GetPoint(c.points, c.t);
        EXPECT_TRUE(Near(p, c.expected, 1e-5f)) << c.points.size() << " points at " << c.t << ": " << p.x << "," << p.y;
    }
}

class PathMovementTest : public ShipTest {};

// The target lies 0.2 above the ship but not higher than 6.2: a ship at 5.0 gives 5.2, while one
// at 6.3 would give 6.5 and is cut to 6.2.
TEST_F(PathMovementTest, ChaseToAPointAboveTheShipIsCappedAtTheTop) {
    struct Case {
        float shipY, expectedY;
    };
    for (const Case& c : {Case{6.3f, 6.2f}, Case{6.25f, 6.2f}, Case{5.0f, 5.2f}, Case{-4.0f, -3.8f}}) {
        SCOPED_TRACE(testing::Message() << "ship y " << c.shipY);
        MakeShip({1, c.shipY, 0});
        SceneObject* go = SceneObject::Create("Mover");
        auto* m = go->AddComponent<PathMovement>();
        m->moveToChar = true;
        m->newType = true;
        m->timeMoveToChar = 0.6f;
        Frames(1);
        // The x of the target varies between 0.8 left and 0.4 right of the ship, so several moves
        // are tried. The kill after each keeps a follow-up move out of the next one.
        for (int move = 0; move < 3; ++move) {
            m->MoveToChar();
            Seconds(1.15);
            engine::Tweens::Kill(go->transform());
            Vec3 p = go->transform()->position();
            EXPECT_NEAR(p.y, c.expectedY, 1e-4);
            EXPECT_GE(p.x, 1 - 0.8f - 1e-4f);
            EXPECT_LE(p.x, 1 + 0.4f + 1e-4f);
        }
        engine::World::Instance().Reset();
    }
}

TEST_F(PathMovementTest, PointToPointWalkEndsByItsSettings) {
    struct Case {
        bool loop, stopEnd;
    };
    for (const Case& c : {Case{false, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " stopEnd " << c.stopEnd);
        SceneObject* go = SceneObject::Create("Mover");
        go->transform()->SetPosition({5, 5, 0});
        auto* m = go->AddComponent<PathMovement>();
        // Waypoints are offsets from where the object stands: from (5, 5) they lead to (6, 5) and
        // then (6, 6). At speed 2 the first 0.3 s cover 0.6, hence x = 5.6.
        m->paths = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        m->speed = 2;
        m->LoopPath = c.loop;
        m->stopEnd = c.stopEnd;
        Seconds(0.3);
        EXPECT_TRUE(Near(go->transform()->position(), {5.6f, 5, 0}, 0.05f));
        Seconds(0.9); // 2 units of path at 2 units a second, plus the frames at each waypoint
        if (c.loop) {
            // Back on its way to the first waypoint.
            EXPECT_LT(go->transform()->position().y, 6 - 0.05f);
        } else {
            Vec3 q = go->transform()->position();
            // Within reach (0.05) of the last waypoint counts as there.
            EXPECT_TRUE(Near(q, {6, 6, 0}, 0.05f)) << q.x << "," << q.y;
            // Without a loop the object halts either way; stopEnd only decides whether dontMove is
            // raised as well.
            EXPECT_EQ(m->dontMove, c.stopEnd);
            Seconds(0.5); // no waypoint past the last: it stays
            EXPECT_TRUE(Near(go->transform()->position(), q, 1e-6f));
        }
        engine::World::Instance().Reset();
    }
}

// The game's own pooled enemy and bullet: the flight rides the real contact beside the enemy's.
class EnemyFlyGameTest : public ShipTest {};

TEST_F(EnemyFlyGameTest, PooledEnemyFliesItsRowAndAWingman6BulletFreezesIt) {
    SceneObject* wave = SceneObject::Create("Level1-1");
    engine::Transform* t = PoolUtils::Spawn("EnemyNew", {-10, 0, 0}, 0);
    ASSERT_NE(t, nullptr);
    t->SetParent(wave->transform(), true);
    Enemy* e = t->object()->GetComponent<Enemy>();
    EnemyFly* fly = t->object()->GetComponent<EnemyFly>();
    ASSERT_TRUE(e && fly);
    // With 1000 hp the bullet wounds the enemy without killing it, so the freeze can be followed
    // through to its end.
    e->SetInfo(1000, 0, 10, 0, 5, false, false, 0, false, 0, false, 2, 0);
    fly->StartFly({{-2, 8, 0}, {0, 5, 0}, {2, 2, 0}}, false, true, 1.0f, false, 0, false, 0, false, 0, false, 0, 0, 0);
    e->StartNew(0, 0);
    EXPECT_TRUE(Near(t->position(), {-2, 8, 0}));
    Seconds(1.05);
    EXPECT_TRUE(Near(t->position(), {2, 2, 0}));
    EXPECT_TRUE(fly->startCheckStun);

    // Fired from 1.5 below the enemy, with no call to OnContactEnter: the collision itself must
    // reach both the flight and the enemy.
    BulletController* b = Take("BullPlayer", {2, 0.5f, 0}, 0);
    ASSERT_NE(b, nullptr);
    b->setBull(0, 8, 1, 14, nullptr, BulletController::BULLET_MINISHIP6);
    Seconds(0.3);
    EXPECT_TRUE(e->checkFrozen);
    EXPECT_TRUE(e->frozenObj->activeSelf());
    EXPECT_LT(e->hp, 1000); // the enemy's own handling of the same contact
    // The hit fell somewhere within the 0.3 s before, so at least the full 3 s of the freeze have
    // passed by now.
    Seconds(3.0);
    EXPECT_FALSE(e->checkFrozen);
    EXPECT_FALSE(e->frozenObj->activeSelf());
}
