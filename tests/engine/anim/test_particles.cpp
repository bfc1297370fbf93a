/*
 * Drives ParticleSystem through frames of fixed length and checks how many particles live, where
 * they are and how they look. Each test gets a quiet system that is already playing, changes the
 * fields it is about, then emits by hand, by burst or by rate. Frames and Seconds move the
 * simulation on, while Emit shows in the particle count at once. Expected counts therefore follow
 * from the time run so far, set against lifetimes, durations and burst times.
 */
#include "helpers/EngineTest.h"

#include "engine/Random.h"
#include "engine/anim/ParticleSystem.h"

using namespace engine;

class ParticleTest : public EngineTest {
protected:
    // A system that emits only what the test asks for.
    static ParticleSystem* Make(const std::string& name = "fx", Transform* parent = nullptr) {
        // The object is created inactive so that the fields below are in place before the system
        // wakes; SetActive(true) then starts it.
        SceneObject* go = World::Instance().CreateObject(name, parent, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startLifetime = 1;
        // Without speed a particle stays where it was emitted, unless a test sets a speed or
        // gravity.
        ps->startSpeed = 0;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, BurstsAndEmitAddTheirCounts) {
    ParticleSystem* ps = Make();
    // A burst is time, count, cycles and interval: 20 particles once at 0 s, then 5 at each of
    // 0.5, 0.6 and 0.7 s.
    ps->bursts = {{0, 20, 1, 0}, {0.5f, 5, 3, 0.1f}};
    // Make has already set the system playing, so it is stopped, emptied and played again to run
    // the bursts from time 0.
    ps->Stop();
    ps->Clear();
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Emit(4);
    EXPECT_EQ(ps->particleCount(), 24);
    // One frame and 0.5 s make about 0.52 s: past the cycle at 0.5 and short of the one at 0.6, so
    // 24 + 5 = 29.
    Seconds(0.5);
    EXPECT_EQ(ps->particleCount(), 29) << "first cycle of the second burst";
    // Now at about 0.77 s, past 0.6 and 0.7, which adds 10. The first 20 live for 1 s and still
    // count.
    Seconds(0.25);
    EXPECT_EQ(ps->particleCount(), 39) << "its three cycles, 0.1 s apart";
    ps->maxParticles = 40;
    // With 39 alive and a limit of 40, one of the ten is emitted and the rest are dropped.
    ps->Emit(10);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(ParticleTest, RateOverTimeEmitsSteadily) {
    ParticleSystem* ps = Make();
    // A lifetime far beyond the second that is run keeps deaths out of the count, so it equals the
    // number emitted. The tolerance of 1 covers a particle due right at the end.
    ps->startLifetime = 10;
    ps->rateOverTime = 30;
    Seconds(1);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->looping = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.3f;
    ps->bursts = {{0, 10, 1, 0}};
    ps->stopAction = ParticleStopAction::Disable;
    ps->object()->SetActive(false);
    ps->object()->SetActive(true); // plays on activation, afresh
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_TRUE(ps->isPlaying());
    // About 0.37 s in: beyond the lifetime of 0.3 but inside the duration of 0.5, so the system is
    // empty and yet alive.
    Seconds(0.35);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive()) << "still within its duration";
    // About 0.57 s in: the duration is over and no particle is left, and both are needed before
    // the stop action runs.
    Seconds(0.2);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->object()->activeSelf()) << "the stop action switched it off";
}

namespace {
// Counts the stop callbacks; it sits on the same object as the system that it listens to.
class StopListener : public Component {
public:
    int stops = 0;
    void OnParticleSystemStopped() override { ++stops; }
};
} // namespace

TEST_F(ParticleTest, TheCallbackStopActionTellsTheObjectOnce) {
    ParticleSystem* ps = Make();
    auto* listener = ps->object()->AddComponent<StopListener>();
    ps->looping = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.1f;
    ps->stopAction = ParticleStopAction::Callback;
    ps->Play();
    // The system ends after its 0.2 s, and the rest of the second would show a callback that came
    // again.
    Seconds(1);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(listener->stops, 1);
    EXPECT_TRUE(ps->object()->activeSelf());
}

TEST_F(ParticleTest, PlayAndStopReachTheChildren) {
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", parent->transform());
    ParticleSystem* grandchild = Make("grandchild", child->transform());
    for (auto* ps : {parent, child, grandchild}) {
        ps->rateOverTime = 20;
        ps->startLifetime = 0.2f;
    }
    // Ten frames are about 0.17 s, enough for some three particles at 20 a second and less than
    // their lifetime of 0.2 s.
    Frames(10);
    // By default Stop reaches the systems below and ends emission while the living particles play
    // out.
    parent->Stop();
    for (auto* ps : {parent, child, grandchild}) {
        EXPECT_FALSE(ps->isEmitting());
        EXPECT_GT(ps->particleCount(), 0);
    }
    EXPECT_TRUE(parent->IsAlive(true));
    // Longer than the 0.2 s lifetime, so the last particles are gone in all three. IsAlive(true)
    // asks the children as well.
    Seconds(0.3);
    EXPECT_FALSE(parent->IsAlive(true));
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(grandchild->isPlaying());
    // Passing false stops the child alone, so the grandchild below it plays on and keeps the
    // parent's whole tree alive.
    child->Stop(false);
    EXPECT_TRUE(grandchild->isPlaying());
    EXPECT_TRUE(parent->IsAlive(true));
    // Makes sure there is something to clear, as no frame has run since Play.
    grandchild->Emit(3);
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(grandchild->particleCount(), 0);
    EXPECT_FALSE(parent->IsAlive(true));
    parent->Pause();
    EXPECT_FALSE(parent->isPaused()) << "nothing to pause";
}

TEST_F(ParticleTest, LifetimeColourFadesAndSizeScales) {
    ParticleSystem* ps = Make();
    ps->startColor = {1, 0.5f, 0, 1};
    ps->colorOverLifetime = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};
    ps->sizeOverLifetime = {{0, 1}, {1, 3}};
    ps->startSize = 0.5f;
    ps->Emit(1);
    Seconds(0.5);
    ASSERT_EQ(ps->particleCount(), 1);
    // Halfway through a lifetime of 1 s the alpha is halfway from 1 to 0. Green is the start
    // colour's 0.5 times white's 1.
    EXPECT_NEAR(ps->ParticleColor(0).a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(ps->ParticleColor(0).g, 0.5f);
    // The size curve is at 2, halfway from 1 to 3, and multiplies the start size: 0.5 * 2 = 1.
    EXPECT_NEAR(ps->ParticleSize(0), 1.0f, 0.02f);
}

TEST_F(ParticleTest, MotionGravityAndSimulationSpace) {
    ParticleSystem* local = Make("local");
    ParticleSystem* world = Make("world");
    world->simulationSpace = ParticleSimulationSpace::World;
    for (auto* ps : {local, world}) {
        ps->shape = ParticleShape::Box;
        // A box without extent puts the particle exactly on the emitter, so its position shows
        // nothing but its motion.
        ps->shapeBoxSize = {0, 0};
        ps->startSpeed = 2;
        ps->gravity = 4;
        ps->Emit(1);
    }
    Seconds(0.5);
    // Up at 2 units/s against 4 units/s^2: y = 2t - 2t^2 = 0.5 at t = 0.5 (to the step size).
    EXPECT_NEAR(local->ParticlePosition(0).y, 0.5f, 0.03f);
    // No frame runs between the move and the checks, so any change in x comes from the simulation
    // space and not from a step.
    local->transform()->SetPosition({3, 0, 0});
    world->transform()->SetPosition({3, 0, 0});
    EXPECT_NEAR(local->ParticlePosition(0).x, 3, 1e-5) << "local particles move with their emitter";
    EXPECT_NEAR(world->ParticlePosition(0).x, 0, 1e-5) << "world particles stay behind";
}

TEST_F(ParticleTest, ShapesEmitWhereTheySay) {
    ParticleSystem* ps = Make();
    ps->shape = ParticleShape::Circle;
    ps->shapeRadius = 2;
    ps->shapeEmitFromEdge = true;
    ps->Emit(50);
    // The emitter sits at the origin, so a particle's distance from there is its distance from the
    // circle's centre.
    for (int i = 0; i < ps->particleCount(); ++i) EXPECT_NEAR(ps->ParticlePosition(i).Length(), 2, 1e-3);
    ps->Clear();
    ps->shape = ParticleShape::Cone;
    // With no radius all particles start at one point, so after a frame the direction to a
    // particle is the direction it was sent in.
    ps->shapeRadius = 0;
    ps->shapeAngle = 30;
    ps->startSpeed = 1;
    ps->Emit(50);
    Frames(1);
    for (int i = 0; i < ps->particleCount(); ++i) {
        Vec2 p = ps->ParticlePosition(i);
        EXPECT_GT(p.y, 0);
        // Passing x before y measures the angle from straight up, the axis of the cone. The extra
        // 0.01 degrees is for rounding.
        EXPECT_LE(std::fabs(std::atan2(p.x, p.y)) * RAD2DEG, 30.01f);
    }
}

TEST_F(ParticleTest, ReproducibleAndLeavesTheSharedRandomAlone) {
    Random::InitState(7);
    RandomState before = Random::GetState();
    // Make is no use here, because it activates the object before a seed could be set.
    auto seeded = [](const std::string& name) {
        SceneObject* go = World::Instance().CreateObject(name, nullptr, false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->randomSeed = 1234; // taken when the system first wakes
        ps->shape = ParticleShape::Circle;
        ps->startSpeed = {1, 3};
        ps->rateOverTime = 0;
        go->SetActive(true);
        ps->Emit(10);
        return ps;
    };
    ParticleSystem* a = seeded("a");
    ParticleSystem* b = seeded("b");
    Frames(5);
    ASSERT_EQ(a->particleCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a->ParticlePosition(i), b->ParticlePosition(i));
    // Guards the loop above: if all particles were alike, equal systems would prove nothing about
    // the seed.
    EXPECT_NE(a->ParticlePosition(0), a->ParticlePosition(1));
    EXPECT_EQ(Random::GetState(), before) << "effects draw from their own generator";
}

TEST_F(ParticleTest, TimeScaleZeroFreezesUnlessUnscaled) {
    ParticleSystem* scaled = Make("scaled");
    ParticleSystem* unscaled = Make("unscaled");
    unscaled->useUnscaledTime = true;
    scaled->startLifetime = unscaled->startLifetime = 0.2f;
    scaled->Emit(3);
    unscaled->Emit(3);
    Time::SetTimeScale(0);
    // Half a second of unscaled time, well past the lifetime of 0.2 s, while scaled time stands
    // still.
    Frames(30);
    EXPECT_EQ(scaled->particleCount(), 3);
    EXPECT_EQ(unscaled->particleCount(), 0);
    Time::SetTimeScale(1);
}

TEST_F(ParticleTest, DrawsOneItemOfQuadsOrSoftDots) {
    ParticleSystem* ps = Make();
    ps->sortingOrder = 7;
    ps->Emit(3);
    DrawList list;
    World::Instance().DrawAll(list);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].sortingOrder, 7);
    EXPECT_EQ(list.Items()[0].vertices.size(), 3u * 24) << "soft dots: eight triangles each";
    ps->sprite = "spark";
    list.Clear();
    World::Instance().DrawAll(list);
    // With a sprite each particle is a quad of two triangles, six vertices instead of the dot's
    // 24.
    EXPECT_EQ(list.Items()[0].vertices.size(), 3u * 6);
    EXPECT_EQ(list.Items()[0].sprite, "spark");
}
