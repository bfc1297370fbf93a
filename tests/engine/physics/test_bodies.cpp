// Body motion: gravity by scale, impulses and forces, torque, drag, kinematic moves, time scale,
// and the physics components as templates describe them.
#include "PhysicsFixture.h"

#include "engine/Time.h"

using namespace engine;

namespace {
constexpr float DT = 1.0f / 60.0f;

Rigidbody2D* Body(RigidbodyType2D type, float gravityScale = 1) {
    SceneObject* go = SceneObject::Create("body");
    auto* b = go->AddComponent<Rigidbody2D>();
    b->bodyType = type;
    b->gravityScale = gravityScale;
    return b;
}
} // namespace

class Bodies : public PhysicsTest {};

TEST_F(Bodies, GravityScaleDecidesTheFallOfDynamicBodiesOnly) {
    struct Case {
        const char* what;
        RigidbodyType2D type;
        float gravityScale;
        float velocityY;
    };
    // One second of steps; semi-implicit: y = sum of the velocities after each step times the step.
    const Case cases[] = {
        {"plain fall", RigidbodyType2D::Dynamic, 1, -9.81f},
        {"rising bullet (-5)", RigidbodyType2D::Dynamic, -5, 49.05f},
        {"fire ball (-0.05)", RigidbodyType2D::Dynamic, -0.05f, 0.4905f},
        {"no gravity", RigidbodyType2D::Dynamic, 0, 0},
        {"kinematic ignores gravity", RigidbodyType2D::Kinematic, 1, 0},
        {"static ignores gravity", RigidbodyType2D::Static, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rigidbody2D* b = Body(c.type, c.gravityScale);
        Frames(60);
        EXPECT_NEAR(b->velocity.y, c.velocityY, 1e-3f);
        EXPECT_NEAR(b->position().y, c.velocityY * (61.0f / 120.0f), 1e-3f);
        World::Instance().Reset();
    }
}

TEST_F(Bodies, ImpulsesActAtOnceForcesOverOneStep) {
    Rigidbody2D* a = Body(RigidbodyType2D::Dynamic, 0);
    a->mass = 2;
    a->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(a->velocity.x, 1);

    Rigidbody2D* f = Body(RigidbodyType2D::Dynamic, 0);
    f->AddForce({60, 0});
    EXPECT_FLOAT_EQ(f->velocity.x, 0);

    Rigidbody2D* k = Body(RigidbodyType2D::Kinematic, 0);
    k->AddForce({5, 5}, ForceMode2D::Impulse);
    EXPECT_EQ(k->velocity, Vec2{}) << "forces do not move kinematic bodies";

    Frames(1);
    EXPECT_FLOAT_EQ(f->velocity.x, 1);
    EXPECT_NEAR(f->position().x, DT, 1e-6f);
    Frames(59);
    EXPECT_FLOAT_EQ(f->velocity.x, 1) << "a force lasts one step";
    EXPECT_NEAR(a->position().x, 1, 1e-4f);
}

TEST_F(Bodies, TorqueTurnsByTheInertia) {
    Rigidbody2D* set = Body(RigidbodyType2D::Dynamic, 0);
    set->inertia = 2;
    set->AddTorque(1, ForceMode2D::Impulse);
    EXPECT_NEAR(set->angularVelocity, 0.5f * RAD2DEG, 1e-3f);

    // Without an inertia of its own: a solid disc of radius 0.5 and mass 1, I = m r^2 / 2.
    Rigidbody2D* disc = Body(RigidbodyType2D::Dynamic, 0);
    disc->object()->AddComponent<CircleCollider2D>()->radius = 0.5f;
    EXPECT_NEAR(disc->EffectiveInertia(), 0.125f, 1e-5f);
    disc->AddTorque(0.125f, ForceMode2D::Impulse);
    EXPECT_NEAR(disc->angularVelocity, RAD2DEG, 1e-3f);

    disc->angularDrag = 0;
    Frames(60);
    EXPECT_NEAR(disc->rotation(), RAD2DEG, 1e-2f);

    Rigidbody2D* frozen = Body(RigidbodyType2D::Dynamic, 0);
    frozen->freezeRotation = true;
    frozen->AddTorque(10, ForceMode2D::Impulse);
    EXPECT_EQ(frozen->angularVelocity, 0);
}

TEST_F(Bodies, DragKinematicMovesTimeScaleAndSimulation) {
    Rigidbody2D* dragged = Body(RigidbodyType2D::Dynamic, 0);
    dragged->drag = 1;
    dragged->velocity = {6, 0};

    Rigidbody2D* k = Body(RigidbodyType2D::Kinematic);
    k->velocity = {0, 6};
    k->MovePosition({3, 3});

    Rigidbody2D* off = Body(RigidbodyType2D::Dynamic);
    off->simulated = false;

    Frames(1);
    EXPECT_NEAR(dragged->velocity.x, 6 / (1 + DT), 1e-5f);
    EXPECT_EQ(k->position(), (Vec2{3, 3})) << "a kinematic move lands exactly";
    Frames(1);
    EXPECT_NEAR(k->position().y, 3.1f, 1e-5f) << "then its velocity moves it again";
    EXPECT_EQ(off->position(), Vec2{});

    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_NEAR(k->position().y, 3.1f, 1e-5f);
    Time::SetTimeScale(0.5f);
    Frames(2);
    EXPECT_NEAR(k->position().y, 3.2f, 1e-5f);
}

TEST_F(Bodies, ABodyCarriesItsChildCollidersIntoContact) {
    SceneObject* bullet = SceneObject::Create("bullet");
    auto* body = bullet->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    body->velocity = {60, 0};
    SceneObject* tip = World::Instance().CreateObject("tip", bullet->transform());
    tip->transform()->SetLocalPosition({0.5f, 0, 0});
    auto* c = tip->AddComponent<CircleCollider2D>();
    c->radius = 0.1f;
    c->isTrigger = true;
    bullet->AddComponent<physics_test::ContactLog>();
    Circle("target", {1.55f, 0}, 0.1f);
    EXPECT_EQ(c->attachedRigidbody(), body);
    Frames(1);
    EXPECT_EQ(physics_test::TakeLog(), (Log{"bullet>enter:target", "target>enter:tip"}))
        << "moved by its body first, the tip reaches the target in the same step";
}

TEST_F(Bodies, PhysicsComponentsComeFromFilesAndCopies) {
    Json node = Json::parse(R"({
        "name": "BullPlayer", "tag": "bull", "layer": "Bullet",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "velocity": [0, 3], "gravityScale": -5},
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true, "offset": [0, 0.1]},
            {"type": "BoxCollider2D", "size": [0.2, 0.8], "isTrigger": true, "enabled": false},
            {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}
        ]})");
    SceneObject* go = Builder::BuildObject(node, nullptr, "test");
    ASSERT_NE(go, nullptr);
    for (SceneObject* g : {go, Instantiate(go)}) {
        auto* body = g->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->bodyType, RigidbodyType2D::Kinematic);
        EXPECT_EQ(body->velocity, (Vec2{0, 3}));
        EXPECT_EQ(body->gravityScale, -5);
        auto* circle = g->GetComponent<CircleCollider2D>();
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->radius, 0.3f);
        EXPECT_TRUE(circle->isTrigger);
        EXPECT_EQ(circle->offset, (Vec2{0, 0.1f}));
        auto* box = g->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(box->size, (Vec2{0.2f, 0.8f}));
        EXPECT_EQ(g->GetComponent<PolygonCollider2D>()->PieceCount(), 1);
        EXPECT_EQ(g->layer(), LayerMask::NameToLayer("Bullet"));
    }
}
