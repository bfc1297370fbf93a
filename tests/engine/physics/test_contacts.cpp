// Trigger contacts: the rule that a side switched off or destroyed earlier in the step gets nothing
// more, enter / stay / exit sequences, who receives them, and which pairs report at all.
#include "PhysicsFixture.h"

#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

#include <functional>

using namespace engine;
using namespace physics_test;

namespace {
// A pooled bullet: back to the pool (deactivated) at its first enemy, or destroyed when asked.
class Bullet : public Component {
public:
    bool destroyOnHit = false;
    int hits = 0;
    void OnContactEnter(Collider* other) override {
        if (!other->CompareTag("Enemy")) return;
        ++hits;
        if (destroyOnHit) Destroy(object());
        else object()->SetActive(false);
    }
    bool WantsUpdate() const override { return false; }
};

// An enemy that counts bullet hits; optionally pools the bullet itself, or dies at the first hit.
class Enemy : public Component {
public:
    static inline int hitsTaken = 0;
    static inline int deaths = 0;
    bool poolsBullet = false;
    bool diesAtFirstHit = false;
    void OnContactEnter(Collider* other) override {
        if (!other->CompareTag("bull")) return;
        ++hitsTaken;
        if (poolsBullet) other->object()->SetActive(false);
        if (diesAtFirstHit) {
            ++deaths;
            object()->SetActive(false);
        }
    }
    bool WantsUpdate() const override { return false; }
};

class DestroySelfInUpdate : public Component {
public:
    bool armed = false;
    void Update() override {
        if (armed) Destroy(object());
    }
};
} // namespace

class Contacts : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Physics2D::SetLayerCollision("Enemy", "Enemy", false);
        Physics2D::SetLayerCollision("Bullet", "Bullet", false);
        Enemy::hitsTaken = 0;
        Enemy::deaths = 0;
    }
    static SceneObject* MakeEnemy(const std::string& name, Vec2 at) {
        SceneObject* go = Box(name, at, {1, 1}, 0, "Enemy");
        go->SetTag("Enemy");
        go->AddComponent<Enemy>();
        return go;
    }
    static SceneObject* MakeBullet(const std::string& name, Vec2 at) {
        SceneObject* go = Circle(name, at, 0.1f, "Bullet");
        go->SetTag("bull");
        go->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        go->AddComponent<Bullet>();
        return go;
    }
};

TEST_F(Contacts, ABulletThatReturnsToThePoolHitsOnlyOneOfTwoEnemies) {
    for (bool bulletFirst : {false, true}) {
        SCOPED_TRACE(bulletFirst ? "bullet created first" : "enemies created first");
        SceneObject* bullet = bulletFirst ? MakeBullet("B", {0.2f, 0}) : nullptr;
        MakeEnemy("E1", {0, 0});
        MakeEnemy("E2", {0.4f, 0});
        if (!bullet) bullet = MakeBullet("B", {0.2f, 0});
        Frames(1);
        EXPECT_EQ(Enemy::hitsTaken, 1);
        EXPECT_EQ(bullet->GetComponent<Bullet>()->hits, 1);
        EXPECT_FALSE(bullet->activeSelf());
        Frames(2);
        EXPECT_EQ(Enemy::hitsTaken, 1) << "nothing comes later either";
        World::Instance().Reset();
        Enemy::hitsTaken = 0;
        TakeLog();
    }
}

TEST_F(Contacts, AnEnemyThatPoolsTheBulletIsTheOnlyOneHit) {
    SceneObject* e1 = MakeEnemy("E1", {0, 0});
    SceneObject* e2 = MakeEnemy("E2", {0.4f, 0});
    e1->GetComponent<Enemy>()->poolsBullet = true;
    e2->GetComponent<Enemy>()->poolsBullet = true;
    SceneObject* bullet = MakeBullet("B", {0.2f, 0});
    Frames(1);
    EXPECT_EQ(Enemy::hitsTaken, 1);
    EXPECT_FALSE(bullet->activeSelf());
}

TEST_F(Contacts, ABulletDestroyedInItsEnterDeliversNoFurtherContacts) {
    MakeEnemy("E1", {0, 0});
    MakeEnemy("E2", {0.4f, 0});
    SceneObject* bullet = MakeBullet("B", {0.2f, 0});
    bullet->GetComponent<Bullet>()->destroyOnHit = true;
    Frames(1);
    EXPECT_EQ(Enemy::hitsTaken, 1);
    // E1 had its enter in the same pair; at the end of the frame, before the bullet is freed, its exit.
    EXPECT_EQ(TakeLog(), (Log{"E1>enter:B", "B>enter:E1", "E1>exit:B"}));
    Frames(2);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(Enemy::hitsTaken, 1);
}

TEST_F(Contacts, AnEnemyKilledByOneBulletIsNotKilledAgainByTheNext) {
    SceneObject* enemy = MakeEnemy("E", {0, 0});
    enemy->GetComponent<Enemy>()->diesAtFirstHit = true;
    SceneObject* b1 = MakeBullet("B1", {-0.1f, 0});
    SceneObject* b2 = MakeBullet("B2", {0.1f, 0});
    Frames(1);
    EXPECT_EQ(Enemy::deaths, 1);
    EXPECT_EQ(Enemy::hitsTaken, 1);
    EXPECT_EQ(b1->GetComponent<Bullet>()->hits + b2->GetComponent<Bullet>()->hits, 1)
        << "the second bullet never meets the dead enemy";
}

TEST_F(Contacts, EnterStayExitAsObjectsMoveApart) {
    Circle("A", {0, 0}, 0.5f);
    SceneObject* b = Circle("B", {0.8f, 0}, 0.5f);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>stay:B", "B>stay:A"}));
    b->transform()->SetPosition({1.5f, 0});
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>exit:B", "B>exit:A"}));
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());
    b->transform()->SetPosition({1.0f, 0}); // touching counts
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));
}

// In one step, the contacts that ended are told before those that began, each kind in the order
// the colliders were switched on, even where a new pair's colliders came first.
TEST_F(Contacts, EndedContactsAreToldBeforeNewOnesEachInTheOrderTheCollidersCame) {
    SceneObject* a = Circle("A", {0, 0}, 0.5f);
    Circle("B", {0, 5}, 0.5f);
    SceneObject* c = Circle("C", {10, 0}, 0.5f);
    Circle("D", {10, 5}, 0.5f);
    SceneObject* e = Circle("E", {20, 0}, 0.5f);
    Circle("F", {20, 0.5f}, 0.5f);
    SceneObject* g = Circle("G", {30, 0}, 0.5f);
    Circle("H", {30, 0.5f}, 0.5f);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"E>enter:F", "F>enter:E", "G>enter:H", "H>enter:G"}));
    a->transform()->SetPosition({0, 4.5f});
    c->transform()->SetPosition({10, 4.5f});
    e->transform()->SetPosition({20, -5});
    g->transform()->SetPosition({30, -5});
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"E>exit:F", "F>exit:E", "G>exit:H", "H>exit:G", "A>enter:B", "B>enter:A",
                              "C>enter:D", "D>enter:C"}));
}

TEST_F(Contacts, DisablingAColliderExitsTheOtherSideAndReenablingEntersAgain) {
    Circle("A", {0, 0}, 0.5f);
    SceneObject* b = Circle("B", {0.5f, 0}, 0.5f);
    auto* collider = b->GetComponent<CircleCollider2D>();
    Frames(1);
    TakeLog();

    collider->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>exit:B"})) << "the disabled side hears nothing";
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());

    collider->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));

    // Off and on again between two steps (a pooled copy reused at once): a new contact.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>exit:B", "A>enter:B", "B>enter:A"}));
}

TEST_F(Contacts, DeactivatingAnObjectExitsItsContacts) {
    Circle("A", {0, 0}, 0.5f);
    SceneObject* b = Circle("B", {0.5f, 0}, 0.5f);
    Frames(1);
    TakeLog();
    b->SetActive(false);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>exit:B"}));
    b->SetActive(true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));
}

TEST_F(Contacts, DestroyedObjectsExitTheirContactsBeforeTheyGo) {
    Circle("A", {0, 0}, 0.5f);
    SceneObject* b = Circle("B", {0.5f, 0}, 0.5f);
    SceneObject* c = Circle("C", {-0.5f, 0}, 0.3f);
    Frames(1);
    TakeLog();

    // Destroyed during the frame's updates: the exit goes out at the end of that frame.
    b->AddComponent<DestroySelfInUpdate>()->armed = true;
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>stay:B", "B>stay:A", "A>stay:C", "C>stay:A", "A>exit:B"}));

    // Destroyed between frames: it takes no part in the next step, whose exits reach the other side.
    Destroy(c);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>exit:C"}));
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(Contacts, CollidersResizedMovedAndMadeTriggersAtRunTime) {
    Circle("A", {0, 0}, 0.5f);
    SceneObject* b = Box("B", {2, 0}, {0.5f, 0.5f});
    auto* box = b->GetComponent<BoxCollider2D>();
    box->SetIsTrigger(false);
    auto* circle = SceneObject::Find("A")->GetComponent<CircleCollider2D>();
    circle->SetIsTrigger(false);
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());

    box->SetSize({3, 0.5f}); // reaches x = 0.5: touching, but neither side is a trigger
    Frames(1);
    EXPECT_TRUE(TakeLog().empty());
    box->SetIsTrigger(true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));

    box->SetOffset({1, 0}); // moves the box away along x
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>exit:B", "B>exit:A"}));
    circle->SetRadius(1.6f);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));
}

TEST_F(Contacts, AChildColliderAlsoReportsToItsBodysObjectAndDisabledComponentsHearToo) {
    SceneObject* ship = SceneObject::Create("Ship");
    ship->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    ship->AddComponent<ContactLog>()->SetEnabled(false);
    SceneObject* hull = World::Instance().CreateObject("Hull", ship->transform());
    hull->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    hull->AddComponent<ContactLog>();
    Circle("Rock", {0.5f, 0}, 0.5f);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"Hull>enter:Rock", "Ship>enter:Rock", "Rock>enter:Hull"}));
}

TEST_F(Contacts, LayerMatrixDecidesWhichLayersMeet) {
    Circle("B1", {0, 0}, 0.5f, "Bullet");
    Circle("B2", {0.2f, 0}, 0.5f, "Bullet");
    Circle("E", {0.1f, 0.3f}, 0.5f, "Enemy");
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"B1>enter:E", "E>enter:B1", "B2>enter:E", "E>enter:B2"}));

    Physics2D::LoadSettings(Json::parse(R"({"ignoreLayerCollisions": [["Enemy", "Bullet"]]})"));
    EXPECT_FALSE(Physics2D::GetLayerCollision(LayerMask::NameToLayer("Bullet"), LayerMask::NameToLayer("Enemy")));
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"B1>exit:E", "E>exit:B1", "B2>exit:E", "E>exit:B2"}));

    Physics2D::SetLayerCollision("Bullet", "Bullet", true);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"B1>enter:B2", "B2>enter:B1"}));
}

TEST_F(Contacts, WhichPairsReport) {
    struct Case {
        const char* what;
        bool triggerA, triggerB;
        bool sameObject;
        bool needBody;
        bool bodyOnB;
        bool simulated;
        bool reports;
    };
    const Case cases[] = {
        {"two triggers", true, true, false, false, false, true, true},
        {"one trigger", true, false, false, false, false, true, true},
        {"no trigger: no collision response here", false, false, false, false, false, true, false},
        {"two shapes of one object", true, true, true, false, false, true, false},
        {"a body asked for and missing", true, true, false, true, false, true, false},
        {"a body asked for and there", true, true, false, true, true, true, true},
        {"a body that is not simulated", true, true, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Physics2D::SetContactsNeedBody(c.needBody);
        SceneObject* a = Circle("A", {0, 0}, 0.5f);
        a->GetComponent<Collider>()->SetIsTrigger(c.triggerA);
        SceneObject* host = c.sameObject ? a : Circle("B", {0.3f, 0}, 0.5f);
        auto* second = c.sameObject ? host->AddComponent<CircleCollider2D>() : host->GetComponent<CircleCollider2D>();
        second->SetIsTrigger(c.triggerB);
        if (c.bodyOnB) {
            auto* body = host->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetSimulated(c.simulated);
        }
        Frames(1);
        EXPECT_EQ(!TakeLog().empty(), c.reports);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, c.reports ? 1 : 0);
        World::Instance().Reset();
        Physics2D::ResetSettings();
    }
}

TEST_F(Contacts, NothingHappensWhileTimeStands) {
    Circle("A", {0, 0}, 0.5f);
    SceneObject* b = Circle("B", {3, 0}, 0.5f);
    Frames(1);
    Time::SetTimeScale(0);
    b->transform()->SetPosition({0.5f, 0});
    Frames(3);
    EXPECT_TRUE(TakeLog().empty());
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"A>enter:B", "B>enter:A"}));
}

TEST_F(Contacts, RotatedAndScaledShapesOverlapExactly) {
    // Each case: a first shape (set up by the lambda) against a small probe circle.
    struct Case {
        const char* what;
        std::function<Collider*()> build;
        Vec2 probe;
        bool touching;
    };
    auto box = [](float rotation, Vec3 scale = {1, 1, 1}, Vec2 offset = {}) {
        return [=]() -> Collider* {
            SceneObject* go = Box("S", {0, 0}, {2, 2}, rotation);
            go->transform()->SetLocalScale(scale);
            go->GetComponent<BoxCollider2D>()->SetOffset(offset);
            return go->GetComponent<Collider>();
        };
    };
    auto polygon = [](std::vector<Vec2> points, float rotation) {
        return [=]() -> Collider* {
            SceneObject* go = SceneObject::Create("S");
            go->transform()->SetRotation(rotation);
            auto* p = go->AddComponent<PolygonCollider2D>();
            p->points = points;
            p->SetIsTrigger(true);
            return p;
        };
    };
    const std::vector<Vec2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const std::vector<Vec2> triangle = {{-1, 0}, {1, 0}, {0, 1}};
    const Case cases[] = {
        {"box turned 45 reaches its corner", box(45), {1.35f, 0}, true},
        {"the same point misses the unturned box", box(0), {1.2f, 0}, false},
        {"unturned box covers its corner", box(0), {0.9f, 0.9f}, true},
        {"box turned 45 misses that corner", box(45), {0.9f, 0.9f}, false},
        {"box stretched 3x along x", box(0, {3, 1, 1}), {2.9f, 0}, true},
        {"stretched box stays thin along y", box(0, {3, 1, 1}), {0, 1.2f}, false},
        {"stretched then turned 90: long along y", box(90, {3, 1, 1}), {0, 2.9f}, true},
        {"mirrored box with its offset", box(0, {-1, 1, 1}, {2, 0}), {-2.9f, 0}, true},
        {"mirrored box: not on the unmirrored side", box(0, {-1, 1, 1}, {2, 0}), {2.5f, 0}, false},
        {"concave polygon: inside the L", polygon(ell, 0), {0.5f, 1.5f}, true},
        {"concave polygon: in the notch", polygon(ell, 0), {1.6f, 1.6f}, false},
        {"triangle turned 180 points down", polygon(triangle, 180), {0, -0.8f}, true},
        {"triangle turned 180: nothing above", polygon(triangle, 180), {0, 0.8f}, false},
        {"child box under a turned parent", []() -> Collider* {
             SceneObject* parent = SceneObject::Create("P");
             parent->transform()->SetRotation(90);
             SceneObject* child = World::Instance().CreateObject("S", parent->transform());
             child->transform()->SetLocalPosition({2, 0, 0});
             auto* b = child->AddComponent<BoxCollider2D>();
             b->SetIsTrigger(true);
             return b;
         }, {0, 2}, true},
        {"circle grows by the larger scale axis", []() -> Collider* {
             SceneObject* go = Circle("S", {0, 0}, 0.5f);
             go->transform()->SetLocalScale({2, 0.5f, 1});
             return go->GetComponent<Collider>();
         }, {1.02f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider* shape = c.build();
        SceneObject* probe = Circle("probe", c.probe, 0.05f);
        Frames(1);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, c.touching ? 1 : 0);
        EXPECT_EQ(probe->GetComponent<Collider>()->IsTouching(shape), c.touching);
        World::Instance().Reset();
        TakeLog();
    }
}

TEST_F(Contacts, BroadPhasesFindExactlyTheOverlappingPairs) {
    Random::InitState(7);
    std::vector<Collider*> all;
    for (int i = 0; i < 700; ++i) {
        Vec2 at{Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)};
        const char* layer = i % 7 == 0 ? "Enemy" : (i % 3 == 0 ? "Default" : "Bullet");
        SceneObject* go = nullptr;
        if (i % 2) {
            go = Circle("c", at, Random::Range(0.05f, 0.6f), layer, false);
        } else {
            Vec2 size{Random::Range(0.1f, 1.2f), Random::Range(0.1f, 1.2f)};
            float turn = Random::Range(0.0f, 360.0f);
            // Some upright, as the game's bullets and enemies fly: their corners come from their bounds.
            go = Box("b", at, size, i % 6 == 0 ? 0 : turn, layer, false);
        }
        // Some on bodies that are not simulated, on every layer: they take no part, and the step
        // leaves them out of the middle of their layer's shapes.
        if (i % 11 == 5) go->AddComponent<Rigidbody2D>()->SetSimulated(false);
        all.push_back(go->GetComponent<Collider>());
    }
    Physics2D::SetLayerCollision("Bullet", "Bullet", false);
    auto takesPart = [](Collider* c) {
        auto* body = c->GetComponent<Rigidbody2D>();
        return !body || body->simulated();
    };

    // Exhaustive reference from the shapes themselves.
    int expected = 0;
    std::vector<std::pair<Collider*, Collider*>> touching;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (!Physics2D::GetLayerCollision(all[i]->layer(), all[j]->layer())) continue;
            if (!takesPart(all[i]) || !takesPart(all[j])) continue;
            ShapeBuffer buf;
            WorldShape a, b;
            all[i]->ComputeWorldShape(buf, a);
            all[j]->ComputeWorldShape(buf, b);
            bool hit;
            auto piece = [&](const WorldShape& s) { return &buf.vertices[buf.pieces[s.firstPiece].start]; };
            if (a.circle && b.circle) hit = geom::CircleCircle(a.centre, a.radius, b.centre, b.radius);
            else if (a.circle) hit = geom::CircleConvex(a.centre, a.radius, piece(b), 4);
            else if (b.circle) hit = geom::CircleConvex(b.centre, b.radius, piece(a), 4);
            else hit = geom::ConvexConvex(piece(a), 4, piece(b), 4);
            if (hit) {
                ++expected;
                touching.emplace_back(all[i], all[j]);
            }
        }
    }
    ASSERT_GT(expected, 100);

    struct Setting {
        const char* what;
        BroadPhase2D kind;
        float cell;
    };
    for (const Setting& s : {Setting{"grid, own cell size", BroadPhase2D::Grid, 0},
                             Setting{"grid, small cells", BroadPhase2D::Grid, 0.15f},
                             Setting{"grid, one big cell", BroadPhase2D::Grid, 100},
                             Setting{"sort and sweep", BroadPhase2D::SweepAndPrune, 0}}) {
        SCOPED_TRACE(s.what);
        Physics2D::SetBroadPhase(s.kind);
        Physics2D::SetGridCellSize(s.cell);
        Physics2D::Simulate(0);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, expected);
        int found = 0;
        for (auto& [a, b] : touching) found += Physics2D::IsTouching(a, b) ? 1 : 0;
        EXPECT_EQ(found, expected);
    }
}

// A formation that holds still keeps the grid built for it; each way the grid can stop holding
// must be seen: a member moved, one switched off or on again, or the whole layer moved along the
// step's shapes by a shape switched on in an earlier layer.
TEST_F(Contacts, AnEnemyGridKeptWhileTheFormationHoldsStillFollowsEveryChange) {
    std::vector<SceneObject*> enemies, bullets;
    for (int i = 0; i < 20; ++i) enemies.push_back(Box("e", {i * 1.0f, 0}, {0.5f, 0.5f}, 0, "Enemy"));
    for (int i = 0; i < 60; ++i) bullets.push_back(Circle("b", {i * 0.6f, 5}, 0.1f, "Bullet"));
    bullets[0]->transform()->SetPosition({0, 0.2f, 0});
    auto touching = [](SceneObject* a, SceneObject* b) {
        return Physics2D::IsTouching(a->GetComponent<Collider>(), b->GetComponent<Collider>());
    };
    for (int step = 0; step < 2; ++step) {
        Physics2D::Simulate(0);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, 1);
        EXPECT_TRUE(touching(enemies[0], bullets[0]));
    }

    enemies[5]->transform()->SetPosition(bullets[7]->transform()->position());
    Physics2D::Simulate(0);
    EXPECT_EQ(Physics2D::LastStepStats().contacts, 2);
    EXPECT_TRUE(touching(enemies[5], bullets[7]));

    enemies[0]->GetComponent<Collider>()->SetEnabled(false);
    Physics2D::Simulate(0);
    EXPECT_EQ(Physics2D::LastStepStats().contacts, 1);

    Box("far", {-50, -50}, {0.5f, 0.5f}, 0, "Default");
    for (int step = 0; step < 2; ++step) {
        Physics2D::Simulate(0);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, 1);
        EXPECT_TRUE(touching(enemies[5], bullets[7]));
    }

    enemies[0]->GetComponent<Collider>()->SetEnabled(true); // back at the layer's end
    Physics2D::Simulate(0);
    EXPECT_EQ(Physics2D::LastStepStats().contacts, 2);
    EXPECT_TRUE(touching(enemies[0], bullets[0]));
}

// A collider whose shape the step keeps while nothing moved must still be found wherever a change
// took it: through a parent or grandparent, while it was switched off, by a reparenting, by a pool
// that put it away and handed it out somewhere else, or on a layer it was moved to.
TEST_F(Contacts, ACollidersShapeFollowsEveryWayItCanBeMoved) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* grand, SceneObject* parent, SceneObject* subject)> change;
        bool touching;
    };
    // The target sits at (0, 3); the subject starts at (3, 0) under a parent and a grandparent at
    // the origin, touching nothing.
    const Case cases[] = {
        {"its parent moved", [](SceneObject*, SceneObject* p, SceneObject*) { p->transform()->SetPosition({-3, 3}); }, true},
        {"its grandparent turned", [](SceneObject* g, SceneObject*, SceneObject*) { g->transform()->SetRotation(90); }, true},
        {"its parent shrunk and moved up",
         [](SceneObject*, SceneObject* p, SceneObject*) {
             p->transform()->SetLocalScale({0.1f, 0.1f, 1});
             p->transform()->SetLocalPosition({0, 3, 0});
         },
         true},
        {"moved while switched off, then on again",
         [](SceneObject*, SceneObject*, SceneObject* s) {
             auto* box = s->GetComponent<BoxCollider2D>();
             box->SetEnabled(false);
             Frames(1);
             s->transform()->SetPosition({0, 3});
             box->SetEnabled(true);
         },
         true},
        {"moved under a parent elsewhere without keeping its place",
         [](SceneObject*, SceneObject*, SceneObject* s) {
             SceneObject* other = SceneObject::Create("Other");
             other->transform()->SetPosition({-3, 3});
             s->transform()->SetParent(other->transform(), false);
         },
         true},
        {"taken back by the pool and handed out at the target",
         [](SceneObject*, SceneObject*, SceneObject*) {
             Pool& pool = Pool::Get();
             SceneObject* copy = pool.Spawn("PoolProbe", {3, 0, 0}, 0);
             copy->SetLayer(LayerMask::NameToLayer("Bullet"));
             copy->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
             Frames(2);
             pool.Despawn(copy);
             EXPECT_EQ(pool.Spawn("PoolProbe", {0, 3, 0}, 0), copy) << "the same copy, reused";
         },
         true},
        {"moved onto the target, then onto a layer that does not meet the target's",
         [](SceneObject*, SceneObject*, SceneObject* s) {
             s->transform()->SetPosition({0, 3});
             Frames(1);
             s->SetLayer(LayerMask::NameToLayer("Enemy"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Circle("Target", {0, 3}, 0.5f, "Enemy", false);
        SceneObject* grand = SceneObject::Create("Grand");
        SceneObject* parent = World::Instance().CreateObject("Parent", grand->transform());
        SceneObject* subject = World::Instance().CreateObject("Subject", parent->transform());
        subject->transform()->SetLocalPosition({3, 0, 0});
        subject->SetLayer(LayerMask::NameToLayer("Bullet"));
        subject->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        Frames(3); // long enough for the step to keep the shapes
        ASSERT_EQ(Physics2D::LastStepStats().contacts, 0);

        c.change(grand, parent, subject);
        Frames(1);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, c.touching ? 1 : 0);
        World::Instance().Reset();
    }
}

// A shape in flight is placed by the step however it hangs: at the root or under a pool's root,
// turned, offset or scaled. Each frame it meets exactly the probes its own world shape overlaps.
TEST_F(Contacts, AMovingShapeMeetsExactlyWhatItsOwnWorldShapeOverlaps) {
    struct Case {
        const char* what;
        bool box;
        Vec2 offset;
        float rotation;
        Vec3 scale;
        bool underRoot;
        float rootRotation = 0;
        Vec3 rootScale{1, 1, 1};
    };
    const Case cases[] = {
        {"a circle at the root", false, {0, 0}, 0, {1, 1, 1}, false},
        {"a circle with an offset under a root", false, {0.3f, -0.2f}, 0, {1, 1, 1}, true},
        {"a turned circle on its centre", false, {0, 0}, 37, {1, 1, 1}, true},
        {"a turned circle with an offset", false, {0.4f, 0.1f}, 37, {1, 1, 1}, false},
        {"a box with an offset under a root", true, {0.2f, 0.1f}, 0, {1, 1, 1}, true},
        {"a box at the root", true, {0, 0}, 0, {1, 1, 1}, false},
        {"a turned box", true, {0.2f, 0.1f}, 30, {1, 1, 1}, true},
        {"a scaled circle", false, {0.1f, 0}, 0, {1.5f, 0.5f, 1}, true},
        {"a scaled box", true, {0.1f, 0}, 0, {0.5f, 2, 1}, false},
        {"a box under a turned root", true, {0.2f, 0.1f}, 0, {1, 1, 1}, true, 25},
        {"a circle on its centre under a scaled root", false, {0, 0}, 0, {1, 1, 1}, true, 0, {1.5f, 0.75f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Transform* root = nullptr;
        if (c.underRoot) {
            root = SceneObject::Create("Root")->transform();
            root->SetPosition({-1.25f, 0.5f});
            root->SetLocalRotation(c.rootRotation);
            root->SetLocalScale(c.rootScale);
        }
        SceneObject* subject = World::Instance().CreateObject("Subject", root);
        subject->transform()->SetLocalPosition({0.25f, 0.1f, 0});
        subject->transform()->SetLocalRotation(c.rotation);
        subject->transform()->SetLocalScale(c.scale);
        subject->SetLayer(LayerMask::NameToLayer("Bullet"));
        Collider* shape;
        if (c.box) {
            auto* box = subject->AddComponent<BoxCollider2D>();
            box->SetSize({0.8f, 0.5f});
            shape = box;
        } else {
            auto* circle = subject->AddComponent<CircleCollider2D>();
            circle->SetRadius(0.5f);
            shape = circle;
        }
        shape->SetOffset(c.offset);
        shape->SetIsTrigger(true);
        auto* body = subject->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetVelocity({3, 1.5f});
        // A field of specks over the path, on a spacing that lines up with no edge.
        std::vector<Collider*> probes;
        for (float x = -2.5f; x < 2.5f; x += 0.07f)
            for (float y = -1.5f; y < 2.5f; y += 0.07f)
                probes.push_back(Circle("Probe", {x, y}, 0.01f, "Enemy", false)->GetComponent<Collider>());
        int met = 0;
        for (int frame = 0; frame < 6; ++frame) {
            Frames(1);
            ShapeBuffer buffer;
            WorldShape s;
            ASSERT_TRUE(shape->ComputeWorldShape(buffer, s));
            int wrong = 0;
            for (Collider* probe : probes) {
                const Vec2 p = probe->transform()->position().xy();
                bool overlaps;
                if (s.circle) {
                    overlaps = geom::CircleCircle(s.centre, s.radius, p, 0.01f);
                } else {
                    const auto& piece = buffer.pieces[s.firstPiece];
                    overlaps = geom::CircleConvex(p, 0.01f, &buffer.vertices[piece.start], static_cast<int>(piece.count));
                }
                if (overlaps != shape->IsTouching(probe)) ++wrong;
                if (overlaps) ++met;
            }
            EXPECT_EQ(wrong, 0) << "frame " << frame;
        }
        EXPECT_GT(met, 100) << "the shape crossed the field";
        World::Instance().Reset();
    }
}

// Switching colliders off and on reorders the step's list of live colliders; each must keep its own
// kept shape through that, never take over another's.
TEST_F(Contacts, KeptShapesStayWithTheirCollidersAsOthersAreSwitchedOffAndOn) {
    constexpr int N = 6;
    std::vector<Collider*> enemies, probes;
    for (int i = 0; i < N; ++i) {
        Vec2 at{2.0f * static_cast<float>(i), 0};
        enemies.push_back(Box("Enemy", at, {0.5f, 0.5f}, 0, "Enemy", false)->GetComponent<Collider>());
        probes.push_back(Circle("Probe", at, 0.1f, "Bullet", false)->GetComponent<Collider>());
    }
    auto expectTouching = [&](const std::vector<bool>& on) {
        int count = 0;
        for (int i = 0; i < N; ++i)
            for (int j = 0; j < N; ++j) {
                bool want = i == j && on[i];
                count += want ? 1 : 0;
                EXPECT_EQ(Physics2D::IsTouching(enemies[i], probes[j]), want) << "enemy " << i << ", probe " << j;
            }
        EXPECT_EQ(Physics2D::LastStepStats().contacts, count);
    };
    Frames(3); // long enough for the step to keep the shapes
    expectTouching(std::vector<bool>(N, true));

    // Two leave the list and the last ones take their places, each a shape of the same kind and size:
    // one that took over the shape kept for its new place would be found where the other was.
    probes[0]->SetEnabled(false);
    enemies[2]->SetEnabled(false);
    Frames(1);
    expectTouching({false, true, false, true, true, true});
    Frames(1);
    expectTouching({false, true, false, true, true, true});

    // Back in another order, beside a probe moved away from its enemy.
    probes[5]->transform()->SetPosition({1, 5});
    enemies[2]->SetEnabled(true);
    probes[0]->SetEnabled(true);
    Frames(1);
    expectTouching({true, true, true, true, true, false});
    Frames(1);
    expectTouching({true, true, true, true, true, false});
}

// The step works from its own copies of what it reads of colliders, bodies and layers; a change
// through any of their setters must be seen by the very next step.
TEST_F(Contacts, ChangedSettingsAreSeenByTheVeryNextStep) {
    struct Case {
        const char* what;
        std::function<void(SceneObject* parent, SceneObject* subject)> change;
        bool touching;
    };
    auto moveOntoTarget = [](SceneObject* s) {
        s->transform()->SetPosition({0, 3});
        Frames(1);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, 1);
    };
    // The target, no trigger itself, sits at (0, 3); the subject, a small trigger circle on a body,
    // starts at (3, 0) under a parent at the origin, touching nothing.
    const Case cases[] = {
        {"its radius grown", [](SceneObject*, SceneObject* s) { s->GetComponent<CircleCollider2D>()->SetRadius(4); }, true},
        {"its offset set", [](SceneObject*, SceneObject* s) { s->GetComponent<CircleCollider2D>()->SetOffset({-3, 3}); },
         true},
        {"placed on the target by its body", [](SceneObject*, SceneObject* s) { s->GetComponent<Rigidbody2D>()->MovePosition({0, 3}); },
         true},
        {"on the target, made no trigger",
         [&](SceneObject*, SceneObject* s) {
             moveOntoTarget(s);
             s->GetComponent<CircleCollider2D>()->SetIsTrigger(false);
         },
         false},
        {"on the target, its body no longer simulated",
         [&](SceneObject*, SceneObject* s) {
             moveOntoTarget(s);
             s->GetComponent<Rigidbody2D>()->SetSimulated(false);
         },
         false},
        {"on the target, its parent's layer set down the tree",
         [&](SceneObject* p, SceneObject* s) {
             moveOntoTarget(s);
             p->SetLayerRecursively(LayerMask::NameToLayer("Enemy"));
         },
         false},
        {"its body gone and one that is not simulated put on its parent, then moved onto the target",
         [](SceneObject* p, SceneObject* s) {
             World::Instance().DestroyImmediate(s->GetComponent<Rigidbody2D>());
             p->AddComponent<Rigidbody2D>()->SetSimulated(false);
             s->transform()->SetPosition({0, 3});
         },
         false},
        {"given a rect transform, then moved through it",
         [](SceneObject*, SceneObject* s) {
             s->AddComponent<RectTransform>();
             Frames(1);
             s->transform()->SetPosition({0, 3});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Box("Target", {0, 3}, {0.5f, 0.5f}, 0, "Enemy", false)->GetComponent<Collider>()->SetIsTrigger(false);
        SceneObject* parent = SceneObject::Create("Parent");
        parent->SetLayer(LayerMask::NameToLayer("Bullet"));
        SceneObject* subject = World::Instance().CreateObject("Subject", parent->transform());
        subject->transform()->SetLocalPosition({3, 0, 0});
        subject->SetLayer(LayerMask::NameToLayer("Bullet"));
        subject->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* circle = subject->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.2f);
        circle->SetIsTrigger(true);
        Frames(3); // long enough for the step to keep the shapes
        ASSERT_EQ(Physics2D::LastStepStats().contacts, 0);

        c.change(parent, subject);
        Frames(1);
        EXPECT_EQ(Physics2D::LastStepStats().contacts, c.touching ? 1 : 0);
        World::Instance().Reset();
    }
}

// Hundreds of shots switched off and on again in another order take one another's places in the
// step's lists of colliders and bodies: every contact, query and later switching off must still
// find the right collider and body.
TEST_F(Contacts, ManyShotsSwitchedOffAndOnInAnotherOrderKeepEveryContact) {
    constexpr int N = 400;
    std::vector<Collider*> enemies, shots;
    for (int i = 0; i < N; ++i) {
        Vec2 at{static_cast<float>(i % 20) * 2.0f, static_cast<float>(i / 20) * 2.0f};
        enemies.push_back(Box("Enemy", at, {0.5f, 0.5f}, 0, "Enemy", false)->GetComponent<Collider>());
        SceneObject* shot = Circle("Shot", at, 0.1f, "Bullet", false);
        shot->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        shots.push_back(shot->GetComponent<Collider>());
    }
    auto expectTouching = [&](const std::vector<bool>& on, const char* when) {
        SCOPED_TRACE(when);
        int count = 0;
        for (int i = 0; i < N; ++i) {
            count += on[i] ? 1 : 0;
            ASSERT_EQ(Physics2D::IsTouching(enemies[i], shots[i]), on[i]) << "pair " << i;
        }
        EXPECT_EQ(Physics2D::LastStepStats().contacts, count);
        EXPECT_EQ(Physics2D::LastStepStats().bodies, count);
    };
    Frames(2);
    std::vector<bool> on(N, true);
    expectTouching(on, "as made");

    // Every other shot off, then back on from the last to the first: each one taken again lands
    // after shots made later than it.
    for (int i = 0; i < N; i += 2) shots[i]->object()->SetActive(false);
    Frames(1);
    for (int i = 0; i < N; i += 2) on[i] = false;
    expectTouching(on, "half off");
    for (int i = N - 2; i >= 0; i -= 2) shots[i]->object()->SetActive(true);
    Frames(1);
    on.assign(N, true);
    expectTouching(on, "back on in reverse");

    // A shot moved away, one switched off and an enemy switched off after the shuffle.
    shots[7]->transform()->SetPosition({-50, -50});
    shots[100]->object()->SetActive(false);
    enemies[333]->SetEnabled(false);
    Frames(1);
    on[7] = on[100] = on[333] = false;
    {
        SCOPED_TRACE("changed after");
        int count = 0;
        for (int i = 0; i < N; ++i) {
            count += on[i] ? 1 : 0;
            ASSERT_EQ(Physics2D::IsTouching(enemies[i], shots[i]), on[i]) << "pair " << i;
        }
        EXPECT_EQ(Physics2D::LastStepStats().contacts, count);
    }
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, LayerMask::GetMask("Enemy")), enemies[1]);
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}, LayerMask::GetMask("Bullet")), shots[1]);
    // The moved shot still moves with its body.
    shots[7]->GetComponent<Rigidbody2D>()->SetVelocity({60, 0});
    Frames(1);
    EXPECT_GT(shots[7]->transform()->position().x, -50.0f);
}
