// Paths, jumps, turns past a full circle, shakes and punches.
#include "helpers/EngineTest.h"
#include "engine/tween/TweenTestSupport.h"

#include "engine/Random.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace engine;
using tweentest::ExpectNear;

class TweenMotion : public EngineTest {
protected:
    // Tweens are cleared before the base class takes the engine down. Callbacks in these tests
    // capture locals of the test body by reference, so none may run once the body has returned.
    void TearDown() override {
        Tweens::Reset();
        EngineTest::TearDown();
    }
    static Transform* Make(Vec3 at = {}) {
        SceneObject* go = SceneObject::Create("mover");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // Steps frame by frame for `seconds`, calling sample after every frame.
    static void Run(double seconds, const std::function<void()>& sample) {
        // The end is fixed once in absolute time, so rounding does not add up over the frames. The
        // 1e-9 margin keeps a clock that lands a hair short of the end from running one frame too
        // many.
        double end = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() + 1e-9 < end) {
            World::Instance().Step();
            sample();
        }
    }
};

TEST_F(TweenMotion, PathsPassThroughEveryWaypointAndEndOnTheLast) {
    // The mover starts at the origin, so the straight path is 2 + 2 + 2 + 2.24 = 8.24 long. Over 4
    // s at 60 frames a second that is about 0.034 a frame, which puts some frame within 0.02 of
    // each waypoint and explains the 0.05 limit below.
    const std::vector<Vec3> waypoints = {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 4, 0}};
    for (PathType type : {PathType::Linear, PathType::CatmullRom}) {
        SCOPED_TRACE(EnumNames<PathType>::Names()[static_cast<int>(type)]);
        Transform* t = Make();
        bool done = false;
        Tweens::Path(t, waypoints, 4, type, PathMode::TopDown2D, 10).SetEase(Ease::Linear).OnComplete([&] {
            done = true;
        });
        std::vector<float> closest(waypoints.size(), std::numeric_limits<float>::max());
        float offChord = 0; // distance from the straight segment (2,0)-(2,2)
        Run(4.1, [&] {
            Vec3 p = t->position();
            for (size_t i = 0; i < waypoints.size(); ++i)
                closest[i] = std::min(closest[i], Vec3::Distance(p, waypoints[i]));
            // Looks at the middle of the second segment alone. The y window leaves out its
            // corners, where a curve and a straight path both come close to the waypoint, and x >
            // 1 leaves out the last leg.
            if (p.y > 0.2f && p.y < 1.8f && p.x > 1) offChord = std::max(offChord, std::fabs(p.x - 2));
        });
        EXPECT_TRUE(done);
        for (size_t i = 0; i < waypoints.size(); ++i) EXPECT_LT(closest[i], 0.05f) << "waypoint " << i;
        ExpectNear(t->position(), waypoints.back());
        if (type == PathType::Linear) EXPECT_LT(offChord, 1e-3f);
        else EXPECT_GT(offChord, 0.05f) << "a curved path bends between its waypoints";
    }
}

TEST_F(TweenMotion, PathMovesAtEvenSpeedAlongItsLength) {
    Transform* t = Make();
    // Segments of length 1 and 3: a quarter of the time reaches the first waypoint.
    Tweens::Path(t, {{1, 0, 0}, {1, 3, 0}}, 4).SetEase(Ease::Linear);
    Seconds(1);
    ExpectNear(t->position(), {1, 0, 0}, 1e-3f);
    // Three seconds in, at one unit a second: one unit along the first segment and two up the
    // second.
    Seconds(2);
    ExpectNear(t->position(), {1, 2, 0}, 1e-3f);
}

TEST_F(TweenMotion, LoopingPathRestartsAndClosedPathReturnsHome) {
    Transform* looped = Make();
    int completions = 0;
    // Four units in 2 s is two units a second, so at 3 s the second pass is two units in, at the
    // first waypoint. A thousand passes would take 2000 s, far beyond the 10.1 s run here, so no
    // completion may be seen.
    Tweens::Path(looped, {{2, 0, 0}, {2, 2, 0}}, 2).SetEase(Ease::Linear).SetLoops(1000, LoopType::Restart)
        .OnComplete([&] { ++completions; });
    Transform* closed = Make({5, 5, 0});
    PathOptions o;
    // Closing adds the leg from (5,6) back to (5,5). The square is then 4 units round in 4 s, and
    // at 3 s the mover is on the third waypoint.
    o.closed = true;
    Tweens::Path(closed, {{6, 5, 0}, {6, 6, 0}, {5, 6, 0}}, 4, o).SetEase(Ease::Linear);
    Seconds(3);
    ExpectNear(looped->position(), {2, 0, 0}, 1e-3f); // half-way through the second pass
    ExpectNear(closed->position(), {5, 6, 0}, 1e-3f);
    Seconds(1.1);
    ExpectNear(closed->position(), {5, 5, 0}); // a closed path ends where it began
    Seconds(6);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenMotion, OrientToPathTurnsUpAlongTheWay) {
    Transform* t = Make();
    PathOptions o;
    o.orientToPath = true;
    Tweens::Path(t, {{3, 0, 0}, {3, 3, 0}}, 2, o).SetEase(Ease::Linear);
    // The corner is reached at 1 s, so 0.5 s and 1.5 s fall in the middle of each leg, away from
    // the turn. A rotation of 0 points up, which makes heading right -90.
    Seconds(0.5);
    EXPECT_NEAR(t->rotation(), -90, 0.5f) << "heading right";
    Seconds(1.0);
    EXPECT_NEAR(t->rotation(), 0, 0.5f) << "heading up";
}

TEST_F(TweenMotion, JumpEndsOnItsEndPointAndPeaksAtItsPower) {
    struct Case { Vec3 end; float power; int hops; };
    const Case cases[] = {
        {{4, 0, 0}, 2, 1},
        {{4, -1, 0}, 2, 1}, // the hop rides on the line from start to end
        {{4, 0, 0}, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hops);
        Time::Reset();
        Transform* t = Make();
        bool done = false;
        Tweens::Jump(t, c.end, c.power, c.hops, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
        float peak = -1e9f; // height above the straight line from start to end
        int groundings = 0; // frames back on that line between the hops
        Run(1.05, [&] {
            Vec3 p = t->position();
            // Height of the straight line at the current x; it holds because the mover starts at
            // the origin and each case has a non-zero end.x. For the end (4,-1) the line is at
            // -0.5 when x is 2, so a peak of 2 means y = 1.5.
            float line = c.end.y * (p.x / c.end.x);
            peak = std::max(peak, p.y - line);
            // The x window leaves out take-off and the final landing. With two hops the touch-down
            // between them is at x = 2 in the frame at 0.5 s, giving one grounding.
            if (p.x > 0.2f && p.x < 3.8f && std::fabs(p.y - line) < 1e-3f) ++groundings;
        });
        EXPECT_TRUE(done);
        ExpectNear(t->position(), c.end);
        EXPECT_NEAR(peak, c.power, 1e-3f);
        EXPECT_EQ(groundings, c.hops - 1);
    }
}

TEST_F(TweenMotion, RotationGoesPastAFullTurnOnlyWhenAskedTo) {
    struct Case { const char* name; float start; float to; RotateMode mode; float half; float end; };
    // half is the angle after 1 of the 2 seconds. Angles are not folded back into 0..360: going
    // from 350 to 10 the short way ends at 370. The wound-up case runs from 100 to -1440, so
    // half-way it is at 100 - 770 = -670.
    const Case cases[] = {
        {"beyond 360 spins twice", 0, 720, RotateMode::FastBeyond360, 360, 720},
        {"fast takes the short way", 0, 720, RotateMode::Fast, 0, 0},
        {"fast across zero", 350, 10, RotateMode::Fast, 360, 370},
        {"added", 30, -360, RotateMode::LocalAxisAdd, -150, -330},
        // the start is read as 0..360, so -1700 starts at 100
        {"from a wound-up angle", -1700, -1440, RotateMode::FastBeyond360, -670, -1440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        Transform* t = Make();
        t->SetLocalRotation(c.start);
        Tweens::LocalRotate(t, c.to, 2, c.mode).SetEase(Ease::Linear);
        Frames(1);
        Seconds(1);
        EXPECT_NEAR(t->localRotation(), c.half, 0.01f);
        Seconds(1.1);
        EXPECT_NEAR(t->localRotation(), c.end, 0.01f);
    }
}

TEST_F(TweenMotion, RelativeRotationTurnsByTheGivenAngle) {
    Transform* t = Make();
    bool ended = false;
    Tweens::LocalRotate(t, -360, 3).SetRelative().SetEase(Ease::Linear).OnComplete([&] { ended = true; });
    Seconds(1.5);
    EXPECT_NEAR(t->localRotation(), -180, 0.01f);
    Seconds(1.6);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(t->localRotation(), -360, 0.01f);
}

TEST_F(TweenMotion, ShakeFadesOutAndComesBackToItsOrigin) {
    auto shake = [&](uint32_t seed) {
        Random::InitState(seed);
        Transform* cam = Make({1, 2, -10});
        Tweens::ShakePosition(cam, 1, 0.5f, 10, 90, false, true);
        std::vector<Vec3> trace;
        float early = 0, late = 0;
        Run(1.05, [&] {
            Vec3 off = cam->position() - Vec3{1, 2, -10};
            trace.push_back(cam->position());
            EXPECT_EQ(off.z, 0);
            float d = off.Length();
            // These windows compare absolute engine time with the 1 s shake, so a run has to begin
            // with the clock at zero.
            if (Time::time() < 0.3f) early = std::max(early, d);
            else if (Time::time() > 0.8f) late = std::max(late, d);
        });
        EXPECT_GT(early, 0.2f);
        EXPECT_LE(early, 0.5f + 1e-4f);
        EXPECT_LT(late, early / 3) << "the strength fades out";
        EXPECT_EQ(cam->position(), (Vec3{1, 2, -10})) << "ends exactly at the origin";
        return trace;
    };
    auto first = shake(7);
    // Without this the second run would start past 1 s, no frame would fall in the early window
    // and early would stay 0. The frame times would differ from the first run's as well.
    Time::Reset();
    auto again = shake(7);
    EXPECT_EQ(first, again) << "the same seed shakes the same way";
}

TEST_F(TweenMotion, ShakesAndPunchesOfEveryKindEndWhereTheyStarted) {
    Transform* t = Make({3, 3, 0});
    t->SetLocalScale({2, 2, 1});
    t->SetLocalRotation(45);
    // The three tweens write rotation, scale and position of the same transform, so they overlap
    // in time without overwriting each other.
    Tweens::ShakeRotation(t, 0.5f, 30, 10, 90, false);
    Tweens::PunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
    Tweens::PunchPosition(t, {0, 1, 0}, 0.5f, 10, 1);
    float maxScale = 0, minY = 1e9f;
    Run(0.55, [&] {
        maxScale = std::max(maxScale, t->localScale().x);
        minY = std::min(minY, t->position().y);
    });
    // The scale starts at 2 and is punched by 0.5, so 2.3 asks for more than half of the full
    // swing. The upward punch from y = 3 has to rebound by over 0.5 to get below 2.5.
    EXPECT_GT(maxScale, 2.3f);
    EXPECT_LT(minY, 2.5f) << "an elastic punch swings back past the start";
    ExpectNear(t->position(), {3, 3, 0});
    ExpectNear(t->localScale(), {2, 2, 1});
    EXPECT_NEAR(t->localRotation(), 45, 1e-4f);
}
