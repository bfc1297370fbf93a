// Body motion: gravity by scale, impulses and forces, torque, drag, kinematic moves, time scale,
// and the physics components as templates describe them.
#include "PhysicsFixture.h"

#include "engine/Time.h"

#include <cstring>
#include <functional>

using namespace engine;

namespace {
// The length of one frame at normal time scale; the expected values below are worked out from it.
constexpr float DT = 1.0f / 60.0f;

// Makes a body at the origin without a collider, so several of them can share a place in one test
// without touching.
Rigidbody2D* Body(RigidbodyType2D type, float gravityScale = 1) {
    SceneObject* go = SceneObject::Create("body");
    auto* b = go->AddComponent<Rigidbody2D>();
    b->SetBodyType(type);
    b->SetGravityScale(gravityScale);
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
        EXPECT_NEAR(b->velocity().y, c.velocityY, 1e-3f);
        // After step k the velocity is k/60 of the final one, and each step moves by it for 1/60
        // s. The sum of 1 to 60 is 1830, and 1830 / 3600 = 61/120. For the plain fall that is
        // -9.81 * 0.5083, about -4.99, where the exact curve would give -4.905.
        EXPECT_NEAR(b->position().y, c.velocityY * (61.0f / 120.0f), 1e-3f);
        // Clears the world so that the next case starts with its own body alone.
        World::Instance().Reset();
    }
}

TEST_F(Bodies, ImpulsesActAtOnceForcesOverOneStep) {
    Rigidbody2D* a = Body(RigidbodyType2D::Dynamic, 0);
    a->SetMass(2);
    // An impulse changes the velocity in the call itself, divided by the mass: 2 / 2 = 1, with no
    // frame run.
    a->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_FLOAT_EQ(a->velocity().x, 1);

    Rigidbody2D* f = Body(RigidbodyType2D::Dynamic, 0);
    // Without a mode this is a force, which is kept until the next step: 60 for 1/60 s on a mass
    // of 1 gives a velocity of 1.
    f->AddForce({60, 0});
    EXPECT_FLOAT_EQ(f->velocity().x, 0);

    Rigidbody2D* k = Body(RigidbodyType2D::Kinematic, 0);
    k->AddForce({5, 5}, ForceMode2D::Impulse);
    EXPECT_EQ(k->velocity(), Vec2{}) << "forces do not move kinematic bodies";

    Frames(1);
    EXPECT_FLOAT_EQ(f->velocity().x, 1);
    // The velocity is updated before the position, so the force already moves the body within its
    // first step, by 1 * DT.
    EXPECT_NEAR(f->position().x, DT, 1e-6f);
    Frames(59);
    EXPECT_FLOAT_EQ(f->velocity().x, 1) << "a force lasts one step";
    // Sixty frames at a velocity of 1 make one unit.
    EXPECT_NEAR(a->position().x, 1, 1e-4f);
}

TEST_F(Bodies, TorqueTurnsByTheInertia) {
    Rigidbody2D* set = Body(RigidbodyType2D::Dynamic, 0);
    set->inertia = 2;
    set->AddTorque(1, ForceMode2D::Impulse);
    // Angular velocity is in degrees a second: 1 / 2 = 0.5 rad/s, about 28.6 degrees.
    EXPECT_NEAR(set->angularVelocity(), 0.5f * RAD2DEG, 1e-3f);

    // Without an inertia of its own: a solid disc of radius 0.5 and mass 1, I = m r^2 / 2.
    Rigidbody2D* disc = Body(RigidbodyType2D::Dynamic, 0);
    // The collider supplies the inertia here, so it has to be in place before the torque is
    // applied.
    disc->object()->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    EXPECT_NEAR(disc->EffectiveInertia(), 0.125f, 1e-5f);
    // An impulse as large as the inertia turns the disc at exactly 1 rad/s.
    disc->AddTorque(0.125f, ForceMode2D::Impulse);
    EXPECT_NEAR(disc->angularVelocity(), RAD2DEG, 1e-3f);

    // Drag would slow the turn, so it is switched off to let one second cover one full radian.
    disc->angularDrag = 0;
    Frames(60);
    EXPECT_NEAR(disc->rotation(), RAD2DEG, 1e-2f);

    Rigidbody2D* frozen = Body(RigidbodyType2D::Dynamic, 0);
    frozen->freezeRotation = true;
    frozen->AddTorque(10, ForceMode2D::Impulse);
    // A body with frozen rotation drops the torque at once, so it has no spin to show later
    // either.
    EXPECT_EQ(frozen->angularVelocity(), 0);
}

TEST_F(Bodies, DragKinematicMovesTimeScaleAndSimulation) {
    Rigidbody2D* dragged = Body(RigidbodyType2D::Dynamic, 0);
    dragged->SetDrag(1);
    dragged->SetVelocity({6, 0});

    Rigidbody2D* k = Body(RigidbodyType2D::Kinematic);
    k->SetVelocity({0, 6});
    // The move takes the place of the velocity's own motion for that step: the body ends at y = 3,
    // not at 3.1.
    k->MovePosition({3, 3});

    Rigidbody2D* off = Body(RigidbodyType2D::Dynamic);
    // Its gravity scale is 1, so it would fall if the step touched it.
    off->SetSimulated(false);

    Frames(1);
    // Drag divides by 1 + drag * step rather than subtracting: 6 / (1 + 1/60) is about 5.9016,
    // where subtracting would give 5.9.
    EXPECT_NEAR(dragged->velocity().x, 6 / (1 + DT), 1e-5f);
    EXPECT_EQ(k->position(), (Vec2{3, 3})) << "a kinematic move lands exactly";
    Frames(1);
    // One frame at a velocity of 6 adds 6 / 60 = 0.1.
    EXPECT_NEAR(k->position().y, 3.1f, 1e-5f) << "then its velocity moves it again";
    EXPECT_EQ(off->position(), Vec2{});

    Time::SetTimeScale(0);
    // At a time scale of 0 the frames go by but no body moves.
    Frames(5);
    EXPECT_NEAR(k->position().y, 3.1f, 1e-5f);
    Time::SetTimeScale(0.5f);
    // Two frames at half speed are worth one full step, so y grows by 0.1 to 3.2.
    Frames(2);
    EXPECT_NEAR(k->position().y, 3.2f, 1e-5f);
}

TEST_F(Bodies, ABodyCarriesItsChildCollidersIntoContact) {
    SceneObject* bullet = SceneObject::Create("bullet");
    auto* body = bullet->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // At 60 units a second the bullet covers one unit in a frame, which takes the tip from x = 0.5
    // to 1.5. The target is at 1.55 and the radii add up to 0.2, so they overlap after the move
    // and not before.
    body->SetVelocity({60, 0});
    SceneObject* tip = World::Instance().CreateObject("tip", bullet->transform());
    tip->transform()->SetLocalPosition({0.5f, 0, 0});
    auto* c = tip->AddComponent<CircleCollider2D>();
    c->SetRadius(0.1f);
    c->SetIsTrigger(true);
    // The log sits on the body's object and not on the tip: a contact of a child collider is
    // reported to the body that carries it, while the target is told the name of the tip.
    bullet->AddComponent<physics_test::ContactLog>();
    Circle("target", {1.55f, 0}, 0.1f);
    // The tip has no body of its own, so its collider belongs to the one on its parent.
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
    // The same checks run on the built object and on a copy of it, so a field that loads but is
    // not copied fails in the second round.
    for (SceneObject* g : {go, Instantiate(go)}) {
        auto* body = g->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
        EXPECT_EQ(body->velocity(), (Vec2{0, 3}));
        EXPECT_EQ(body->gravityScale(), -5);
        auto* circle = g->GetComponent<CircleCollider2D>();
        ASSERT_NE(circle, nullptr);
        EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
        EXPECT_TRUE(circle->isTrigger());
        EXPECT_EQ(circle->offset(), (Vec2{0, 0.1f}));
        auto* box = g->GetComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr);
        // The box is switched off in the description, and that state has to survive both loading
        // and copying.
        EXPECT_FALSE(box->enabled());
        EXPECT_EQ(box->size(), (Vec2{0.2f, 0.8f}));
        // Three points form a triangle, which is convex and needs no splitting.
        EXPECT_EQ(g->GetComponent<PolygonCollider2D>()->PieceCount(), 1);
        EXPECT_EQ(g->layer(), LayerMask::NameToLayer("Bullet"));
    }
}

// The step moves a body by its own copy of the body's settings; it must land exactly where the
// body's own integration puts a twin that the step does not move, whatever acts on the body and
// whatever the game changes between steps.
TEST_F(Bodies, TheStepMovesABodyExactlyAsItsOwnIntegrationWould) {
    // One way to treat a body: setUp runs once on each twin, and between, if given, before each
    // frame. The two flags choose what the body hangs from: a plain root, a turned root or
    // nothing.
    struct Case {
        const char* what;
        std::function<void(Rigidbody2D*)> setUp;
        std::function<void(Rigidbody2D*, int frame)> between; // before each frame, to both twins
        bool underTurnedRoot = false;
        bool withoutRoot = false; // an object at the top of the scene, as the bench's bullets
    };
    const Case cases[] = {
        {"kinematic", [](Rigidbody2D* b) { b->SetBodyType(RigidbodyType2D::Kinematic); b->SetVelocity({0.3f, 7.1f}); }, {}},
        {"dynamic without gravity", [](Rigidbody2D* b) { b->SetGravityScale(0); b->SetVelocity({-1.7f, 9.3f}); }, {}},
        {"falling and dragged",
         [](Rigidbody2D* b) {
             b->SetGravityScale(-5);
             b->SetDrag(0.7f);
             b->SetMass(3);
             b->SetVelocity({0.1f, -2});
         },
         {}},
        {"under a turned root", [](Rigidbody2D* b) { b->SetGravityScale(0.05f); b->SetVelocity({2, 3}); }, {}, true},
        {"kinematic, without a root",
         [](Rigidbody2D* b) { b->SetBodyType(RigidbodyType2D::Kinematic); b->SetVelocity({-0.3f, 11.7f}); }, {}, false,
         true},
        {"falling and dragged, without a root",
         [](Rigidbody2D* b) {
             b->SetGravityScale(2);
             b->SetDrag(0.3f);
             b->SetVelocity({0.7f, 3});
         },
         {}, false, true},
        {"its velocity, type and gravity changed between steps",
         [](Rigidbody2D* b) { b->SetGravityScale(0); },
         [](Rigidbody2D* b, int frame) {
             // A copy of the settings left over from an earlier step would show here: each change
             // has to take effect in the very next step. The body is kinematic for frames 4 and 5,
             // dynamic again from 6 to 8, and static from 9 to the end.
             if (frame == 2) b->SetVelocity({4.4f, -0.9f});
             if (frame == 4) b->SetBodyType(RigidbodyType2D::Kinematic);
             if (frame == 6) b->SetBodyType(RigidbodyType2D::Dynamic);
             if (frame == 7) b->SetGravityScale(1);
             if (frame == 9) b->SetBodyType(RigidbodyType2D::Static);
         }},
        {"pushed, turned and placed now and then",
         [](Rigidbody2D* b) { b->SetGravityScale(0); b->SetVelocity({1, 1}); },
         [](Rigidbody2D* b, int frame) {
             // The force has to be used up in the step that follows it, or the velocities part one
             // frame later. The spin lasts from frame 5 to 7, so the rotation is compared both
             // while it changes and while it rests.
             if (frame == 1) b->AddForce({30, 0});
             if (frame == 3) b->AddForce({0, 2}, ForceMode2D::Impulse);
             if (frame == 5) b->SetAngularVelocity(90);
             if (frame == 6) b->MovePosition({-2, 5});
             if (frame == 8) b->SetAngularVelocity(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The roots move every frame, as a pool or a wave may.
        SceneObject* roots[2] = {};
        Rigidbody2D* twins[2];
        // Both twins get the same root, place and settings, so whatever differs later comes from
        // how they were moved. Floats cannot hold values such as 0.37 or 1.3 exactly, so sums done
        // in another order are likely to round differently and show up.
        for (int i = 0; i < 2; ++i) {
            if (!c.withoutRoot) {
                roots[i] = SceneObject::Create("root");
                roots[i]->transform()->SetPosition(Vec3{0.37f, -1.3f, 0.71f});
                // Under a turned root the parent's axes are not the world's, so motion has to be
                // converted before it becomes a local position.
                if (c.underTurnedRoot) roots[i]->transform()->SetRotation(33);
            }
            SceneObject* go = World::Instance().CreateObject("body", roots[i] ? roots[i]->transform() : nullptr);
            go->transform()->SetLocalPosition({1.1f, 2.3f, 0.37f});
            twins[i] = go->AddComponent<Rigidbody2D>();
            c.setUp(twins[i]);
        }
        Rigidbody2D* stepped = twins[0];
        Rigidbody2D* own = twins[1];
        own->SetEnabled(false); // the step leaves it alone: it integrates itself below
        for (int frame = 0; frame < 12; ++frame) {
            for (int i = 0; i < 2; ++i) {
                // Each twin gets the same change and the same shift of its root before the frame,
                // so both start the step from equal states.
                if (c.between) c.between(twins[i], frame);
                if (roots[i]) roots[i]->transform()->Translate({0.01f, 0.02f, 0});
            }
            Frames(1);
            // Comes after the frame so that deltaTime is that of the step which has just moved the
            // other twin.
            own->Integrate(Time::deltaTime(), Physics2D::gravity());
            Vec3 a = stepped->transform()->localPosition(), b = own->transform()->localPosition();
            // Compares the bytes of the three floats, with no tolerance; even 0 against -0 counts
            // as a difference. It is an ASSERT because one difference would carry on into the
            // frames that follow.
            ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "frame " << frame << ": " << a.x << "," << a.y << " against "
                                                         << b.x << "," << b.y;
            ASSERT_EQ(stepped->transform()->localRotation(), own->transform()->localRotation()) << "frame " << frame;
            ASSERT_EQ(stepped->velocity(), own->velocity()) << "frame " << frame;
        }
        World::Instance().Reset();
    }
}

// Two shapes on one body never meet. A body given to their parent makes them one, and once it is
// gone they meet again, though neither collider changed in between.
TEST_F(Bodies, CollidersFollowABodyGivenToTheirParentAndTakenAway) {
    using physics_test::TakeLog;
    using Log = std::vector<std::string>;
    SceneObject* ship = SceneObject::Create("ship");
    // The centres are 0.4 apart and the radii add up to 1, so the circles overlap from the start
    // and stay that way; nothing but who owns them changes.
    for (auto [name, x] : {std::pair{"left", -0.2f}, std::pair{"right", 0.2f}}) {
        SceneObject* go = World::Instance().CreateObject(name, ship->transform());
        go->transform()->SetLocalPosition({x, 0, 0});
        auto* c = go->AddComponent<CircleCollider2D>();
        c->SetRadius(0.5f);
        c->SetIsTrigger(true);
        go->AddComponent<physics_test::ContactLog>();
    }
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"left>enter:right", "right>enter:left"}));
    // The body is added to the parent, so the colliders are not touched and have to find their new
    // owner without being told by a change of their own.
    auto* body = ship->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    Frames(1);
    EXPECT_EQ(TakeLog(), (Log{"left>exit:right", "right>exit:left"})) << "one body, one owner";
    Frames(1);
    // Once the exits are out nothing more is reported, not even a stay, though the shapes still
    // overlap.
    EXPECT_EQ(TakeLog(), Log{});
    Destroy(body);
    // Of the two frames the first still has no contact to report: had the circles met in it, the
    // second would have added stay lines to the log.
    Frames(2);
    EXPECT_EQ(TakeLog(), (Log{"left>enter:right", "right>enter:left"})) << "the body gone, two owners again";
}
