// Timing, end values, callbacks, time scale and control by target.
#include "helpers/EngineTest.h"
#include "engine/tween/TweenTestSupport.h"

#include "engine/tween/Tweens.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using tweentest::ExpectNear;
using tweentest::Swatch;

class Tweening : public EngineTest {
protected:
    // The time scale is set through a static call and one test sets it to 0, so it is put back
    // here whichever way a test ends.
    void TearDown() override {
        Tweens::Reset();
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
    static Transform* Make(const std::string& name = "t", Vec3 at = {}) {
        SceneObject* go = SceneObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }
};

// Tweens made before the first frame start at time 0; a 1 s tween is done in the frame at time 1.
TEST_F(Tweening, EachKindReachesItsEndValueInTheFrameItsTimeIsUp) {
    // make starts one tween on a fresh object; check runs in the frame the tween ends and again
    // five frames later, so a late extra write would be noticed.
    struct Case {
        std::string name;
        std::function<Tween(Transform*, Swatch*)> make;
        std::function<void(Transform*, Swatch*)> check;
    };
    // The lambdas of the last three cases capture these by reference, so they are declared ahead
    // of the case list and outlive the tweens.
    float value = 0;
    Vec3 vec{};
    Color col{};
    // LocalMoveY has a wider tolerance because neighbouring floats near 1500 are about 0.00012
    // apart, already more than the default of 0.0001.
    const std::vector<Case> cases = {
        {"Move", [](Transform* t, Swatch*) { return Tweens::Move(t, {3, -2, 1}, 1); },
         [](Transform* t, Swatch*) { ExpectNear(t->position(), {3, -2, 1}); }},
        {"LocalMove", [](Transform* t, Swatch*) { return Tweens::LocalMove(t, {1, 1, 0}, 1); },
         [](Transform* t, Swatch*) { ExpectNear(t->localPosition(), {1, 1, 0}); }},
        {"MoveX", [](Transform* t, Swatch*) { return Tweens::MoveX(t, -4, 1); },
         [](Transform* t, Swatch*) { ExpectNear(t->position(), {-4, 5, 0}); }},
        {"LocalMoveY", [](Transform* t, Swatch*) { return Tweens::LocalMoveY(t, 1500, 1); },
         [](Transform* t, Swatch*) { ExpectNear(t->localPosition(), {0, 1500, 0}, 1e-2f); }},
        {"Scale", [](Transform* t, Swatch*) { return Tweens::Scale(t, Vec3{0.7f, 0.7f, 0}, 1); },
         [](Transform* t, Swatch*) { ExpectNear(t->localScale(), {0.7f, 0.7f, 0}); }},
        {"ScaleUniform", [](Transform* t, Swatch*) { return Tweens::Scale(t, 0.001f, 1); },
         [](Transform* t, Swatch*) { ExpectNear(t->localScale(), {0.001f, 0.001f, 0.001f}); }},
        {"LocalRotate", [](Transform* t, Swatch*) { return Tweens::LocalRotate(t, 90, 1); },
         [](Transform* t, Swatch*) { EXPECT_NEAR(t->localRotation(), 90, 1e-3f); }},
        {"Fade", [](Transform*, Swatch* s) { return Tweens::Fade(s, 0.2f, 1); },
         [](Transform*, Swatch* s) { EXPECT_NEAR(s->color.a, 0.2f, 1e-5f); EXPECT_EQ(s->color.r, 1); }},
        {"FadeByObject", [](Transform* t, Swatch*) { return Tweens::Fade(t->object(), 0, 1); },
         [](Transform*, Swatch* s) { EXPECT_NEAR(s->color.a, 0, 1e-5f); }},
        {"Tint", [](Transform*, Swatch* s) { return Tweens::Tint(s, Color::Red(), 1); },
         [](Transform*, Swatch* s) { EXPECT_EQ(s->color, Color::Red()); }},
        {"Float", [&](Transform*, Swatch*) {
             // Set when the tween is made, so the getter has a start value that differs from both
             // zero and the end value.
             value = 2;
             return Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10, 1);
         },
         [&](Transform*, Swatch*) { EXPECT_NEAR(value, 10, 1e-4f); }},
        {"Vec3", [&](Transform*, Swatch*) {
             return Tweens::To([&] { return vec; }, [&](Vec3 v) { vec = v; }, Vec3{1, 2, 3}, 1);
         },
         [&](Transform*, Swatch*) { ExpectNear(vec, {1, 2, 3}); }},
        {"Color", [&](Transform*, Swatch*) {
             return Tweens::To([&] { return col; }, [&](Color c) { col = c; }, Color{0.5f, 0.25f, 1, 0}, 1);
         },
         [&](Transform*, Swatch*) { EXPECT_EQ(col, (Color{0.5f, 0.25f, 1, 0})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the clock back so that this case's first frame is at time 0 again; the frame counts
        // below depend on it.
        Time::Reset();
        // The start height of 5 shows whether an axis tween leaves the other axes alone: MoveX
        // must end at (-4, 5, 0).
        Transform* t = Make(c.name, {0, 5, 0});
        Swatch* s = t->object()->AddComponent<Swatch>();
        int completions = 0;
        Tween tw = c.make(t, s).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        // Sixty frames cover the times 0/60 to 59/60. The 61st is at 1 s and has to finish the
        // tween.
        Frames(60);
        EXPECT_TRUE(tw.IsActive()) << "still running at 59/60 s";
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_FALSE(tw.IsActive());
        EXPECT_EQ(completions, 1);
        c.check(t, s);
        Frames(5);
        EXPECT_EQ(completions, 1) << "completion runs once";
        c.check(t, s);
    }
}

TEST_F(Tweening, StartValueIsReadWhenTheDelayIsOverAndEaseShapesTheWay) {
    Transform* t = Make();
    // Timeline: waiting until 0.5 s, half-way at 1 s, done at 1.5 s. With the start read at 0.5 s
    // the half-way value is 4 + 6 * 0.25 = 5.5; a start read when the tween was made would give 10
    // * 0.25 = 2.5.
    Tween tw = Tweens::MoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::InQuad);
    Frames(1);
    t->SetPosition({4, 0, 0}); // moved by someone else while the tween waits
    Seconds(0.5);              // the tween starts in this frame, from x = 4
    EXPECT_NEAR(t->position().x, 4, 1e-4f);
    Seconds(0.5);
    EXPECT_NEAR(t->position().x, 4 + 6 * 0.25f, 1e-3f) << "InQuad is a quarter of the way at half time";
    Seconds(0.5);
    EXPECT_NEAR(t->position().x, 10, 1e-4f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(Tweening, DefaultEaseIsOutQuad) {
    Transform* t = Make();
    Tweens::MoveX(t, 1, 1);
    Seconds(0.5);
    // A linear tween would be at 0.5 here, so 0.75 tells the two apart.
    EXPECT_NEAR(t->position().x, 0.75f, 1e-3f);
}

TEST_F(Tweening, TimeScaleZeroStopsScaledTweensButNotUnscaledOnes) {
    Transform* scaled = Make("scaled");
    Transform* unscaled = Make("unscaled");
    int done = 0;
    Tweens::MoveY(scaled, 1, 0.5f).OnComplete([&] { ++done; });
    // This completion adds 10 and the scaled one adds 1, so the sum shows which of them ran: 10
    // while time stands still, 11 once both are done.
    Tween popup = Tweens::Scale(unscaled, 2.0f, 0.5f).SetUpdate(true).OnComplete([&] { done += 10; });
    // This frame is at time 0, so the scaled tween has started but not moved when the clock stops.
    // Its full 0.5 s is still ahead when the scale goes back to 1.
    Frames(1);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(done, 10) << "only the unscaled tween completed";
    EXPECT_FALSE(popup.IsActive());
    ExpectNear(unscaled->localScale(), {2, 2, 2});
    EXPECT_EQ(scaled->position().y, 0) << "a scaled tween does not move at time scale 0";
    Time::SetTimeScale(1);
    Seconds(0.5);
    EXPECT_EQ(done, 11);
    EXPECT_NEAR(scaled->position().y, 1, 1e-4f);
}

TEST_F(Tweening, LoopsEndWhereTheirTypeSays) {
    struct Case { int loops; LoopType type; float end; float afterFirstLoopAndAHalf; };
    // The last column is the value 1.5 s in. Restart is half-way up again and Yoyo half-way back
    // down, both at 2, while Incremental has added a whole pass: 4 + 2 = 6. An even Yoyo count
    // ends at the start, an odd one at the target, and three Incremental passes end at 3 * 4 = 12.
    const Case cases[] = {
        {2, LoopType::Restart, 4, 2},
        {2, LoopType::Yoyo, 0, 2},
        {3, LoopType::Yoyo, 4, 2},
        {3, LoopType::Incremental, 12, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumNames<LoopType>::Names()[static_cast<int>(c.type)]) + " x" +
                     std::to_string(c.loops));
        Time::Reset();
        Transform* t = Make();
        int steps = 0, completions = 0;
        Tweens::MoveX(t, 4, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completions; });
        Frames(1);
        Seconds(1.5);
        EXPECT_NEAR(t->position().x, c.afterFirstLoopAndAHalf, 1e-3f);
        // The rest of the loops and a tenth of a second more: three loops wait another 1.6 s and
        // stop at 3.1 s.
        Seconds(c.loops - 1.5 + 0.1);
        EXPECT_NEAR(t->position().x, c.end, 1e-4f);
        // The last pass counts as a step too, besides running the completion.
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Tweening, EndlessLoopsKeepGoingUntilKilled) {
    Transform* t = Make();
    int completions = 0;
    Tween tw = Tweens::Scale(t, 0.8f, 0.7f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Seconds(70);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(completions, 0);
    // 70 s hold about 100 passes of 0.7 s; asking for more than 90 leaves room for frame rounding.
    EXPECT_GT(tw.CompletedLoops(), 90);
    tw.Kill();
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(Tweening, KillPausePlayAndCompleteByTarget) {
    Transform* t = Make("enemy");
    Swatch* s = t->object()->AddComponent<Swatch>();
    Transform* other = Make("other");
    int killed = 0, completed = 0;
    // Three kinds of target: the transform, a component on the same object, and another object's
    // transform. The counts returned below show which tweens each call matched.
    Tween move = Tweens::Move(t, {0, -5, 0}, 2).OnKill([&] { ++killed; });
    Tween fade = Tweens::Fade(s, 0, 2);
    Tween keep = Tweens::Move(other, {5, 0, 0}, 2);
    Seconds(0.5);

    // Just the move matches, as the fade belongs to the Swatch and not to the transform.
    EXPECT_EQ(Tweens::Pause(t), 1);
    Vec3 held = t->position();
    Seconds(0.5);
    EXPECT_EQ(t->position(), held) << "a paused tween does not move";
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_EQ(Tweens::Play(t), 1);
    Seconds(0.2);
    EXPECT_LT(t->position().y, held.y) << "it carries on from where it stopped";

    EXPECT_EQ(Tweens::Kill(t), 1) << "the transform's tweens, not the sprite's";
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(t->object()));

    // A callback may be added while the tween is already running.
    fade.OnComplete([&] { ++completed; });
    // The move was killed above, so the fade is the one tween left for this object and the count
    // is 1.
    EXPECT_EQ(Tweens::Kill(t->object(), true), 1) << "the object matches its components' tweens";
    EXPECT_EQ(completed, 1) << "kill with complete runs the completion";
    EXPECT_EQ(s->color.a, 0) << "and jumps to the end value";
    EXPECT_FALSE(Tweens::IsTweening(t->object()));
    EXPECT_TRUE(keep.IsActive()) << "other objects keep their tweens";
    EXPECT_EQ(Tweens::Kill(t), 0);
}

TEST_F(Tweening, CompletingATweenJumpsToTheEndOnce) {
    Transform* t = Make();
    int completed = 0;
    // With three Yoyo passes the final value is the target. With two it would be the start, so
    // Complete has to take the loop count into account and not just finish the current pass.
    Tween tw = Tweens::Move(t, {1, 2, 0}, 5).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
    Frames(3);
    tw.Complete();
    ExpectNear(t->position(), {1, 2, 0});
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tw.IsActive());
    // The handle outlives its tween, and further calls through it must neither move the target nor
    // run the completion again.
    tw.Complete();
    tw.Kill(true);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweening, AxisTweensOnOneObjectAllApply) {
    Transform* t = Make();
    Tweens::MoveX(t, 2, 1).SetEase(Ease::Linear);
    Tweens::MoveY(t, -3, 1).SetEase(Ease::Linear);
    // This leg starts at 2 s and must read y = -3 then, not the 0 that was there when it was made.
    // It ends at 2.5 s, which is when the last check looks.
    Tweens::LocalMoveY(t, 1, 0.5f).SetDelay(2).SetEase(Ease::Linear); // a later leg on the same axis
    Seconds(1.0);
    ExpectNear(t->position(), {2, -3, 0});
    Seconds(1.5);
    ExpectNear(t->position(), {2, 1, 0});
}

TEST_F(Tweening, TwoTweensOnOneAxisBothWriteAndTheLaterOneWins) {
    Transform* t = Make();
    Tween first = Tweens::MoveX(t, 10, 2).SetEase(Ease::Linear);
    Frames(1);
    Seconds(1);
    // Starts from about 5, where the first tween has got to, and falls 7.5 a second. Half a second
    // later it writes about 1.25 while the first writes 7.5, so a value below 5 shows whose write
    // came last.
    Tween second = Tweens::MoveX(t, -10, 2).SetEase(Ease::Linear);
    Seconds(0.5);
    float x = t->position().x;
    EXPECT_LT(x, 5) << "the later tween's write is the one left";
    EXPECT_GT(x, -10);
    EXPECT_TRUE(first.IsActive());
    // The first tween ends here with a write of 10, while the second is at about -2.5.
    Seconds(0.5);
    EXPECT_FALSE(first.IsActive()) << "the first completed underneath";
    EXPECT_LT(t->position().x, 0) << "its last write to 10 was overwritten in the same frame";
    Seconds(1);
    EXPECT_NEAR(t->position().x, -10, 1e-4f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Tweening, DestroyedTargetKillsItsTweensSilently) {
    Transform* t = Make();
    Swatch* s = t->object()->AddComponent<Swatch>();
    int calls = 0;
    Tween move = Tweens::Move(t, {5, 5, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Tween fade = Tweens::Fade(s, 0, 1).OnKill([&] { ++calls; });
    // A value tween linked to the sprite: its setter must never run on freed memory.
    Tween linked = Tweens::To([s] { return s->color.g; }, [s](float g) { s->color.g = g; }, 0, 1).SetTarget(s);
    Frames(10);
    Destroy(t->object());
    Frames(1); // the tweens still run in this frame; the object goes at its end
    // The object was still there during the frame above, so callbacks from it do not count. From
    // here on not a single one may run, not even on kill.
    calls = 0;
    move.Complete();        // neither completing nor finishing everything may touch the gone object
    Tweens::KillAll(true);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(linked.IsActive());
    // Counts tweens held by the engine, not just the three handles: the dead ones must be gone
    // from its list.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, TweenOnAnInactiveObjectKeepsRunning) {
    Transform* t = Make();
    // The tween must get its frames from the tween system, not from the object's own updates.
    t->object()->SetActive(false);
    bool done = false;
    Tweens::MoveX(t, 1, 0.5f).OnComplete([&] { done = true; });
    Seconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_NEAR(t->position().x, 1, 1e-4f);
}

TEST_F(Tweening, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    Transform* t = Make("t", {1, 1, 0});
    // Relative makes the given value an offset from the current position: (1,1,0) + (0,3,0) =
    // (1,4,0). From then swaps the direction, so the tween runs back to (1,1,0).
    Tweens::Move(t, {0, 3, 0}, 1).SetRelative().From();
    ExpectNear(t->position(), {1, 4, 0}); // jumps there at once
    Seconds(1.1);
    ExpectNear(t->position(), {1, 1, 0});
}

TEST_F(Tweening, CallbacksMayStartTheNextTweenAndKillTheirOwn) {
    Transform* t = Make();
    std::vector<std::string> order;
    // Declared before it is assigned because the completion below captures it by reference. By the
    // time that runs, it holds the handle of the tween that is completing.
    Tween first;
    first = Tweens::MoveX(t, 1, 0.5f).OnStart([&] { order.push_back("start"); }).OnComplete([&] {
        order.push_back("complete");
        first.Kill(); // harmless inside its own completion
        Tweens::MoveX(t, 0, 0.5f).OnComplete([&] { order.push_back("back"); });
    });
    // Long enough for both half-second moves, the second of which exists only because the first
    // one's completion made it.
    Seconds(1.2);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "complete", "back"}));
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
}

TEST_F(Tweening, RestartAndAutoKillOff) {
    Transform* t = Make();
    int completions = 0;
    // Without auto-kill a finished tween stays active and complete, which is what allows the
    // restart below.
    Tween tw = Tweens::MoveX(t, 2, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    Seconds(0.6);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_EQ(completions, 1);
    tw.Restart();
    // Checked before another frame runs: Restart itself puts the start value back.
    EXPECT_NEAR(t->position().x, 0, 1e-4f);
    Seconds(0.6);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(t->position().x, 2, 1e-4f);
}

TEST_F(Tweening, SequencePlaysInOrderWithJoinsIntervalsAndCallbacks) {
    Transform* t = Make();
    Swatch* s = t->object()->AddComponent<Swatch>();
    std::vector<std::pair<std::string, float>> events;
    auto mark = [&](std::string what) { events.push_back({std::move(what), Time::time()}); };
    Sequence seq = Tweens::NewSequence();
    // Timeline: MoveX and the fade from 0 to 1 s, the moved callback at 1 s, a pause to 1.5 s,
    // MoveY to 2.5 s. InsertCallback takes a time from the start of the sequence, so early runs at
    // 0.25 s although it is added last.
    seq.Append(Tweens::MoveX(t, 2, 1).SetEase(Ease::Linear))
        .Join(Tweens::Fade(s, 0, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { mark("moved"); })
        .AppendInterval(0.5f)
        .Append(Tweens::MoveY(t, 3, 1).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { mark("early"); });
    seq.OnComplete([&] { mark("done"); });
    Seconds(0.5);
    EXPECT_NEAR(t->position().x, 1, 1e-3f);
    EXPECT_NEAR(s->color.a, 0.5f, 1e-3f) << "joined tweens run side by side";
    // Now at 1.25 s, inside the pause: the first move is done and y has not begun to change.
    Seconds(0.75);
    ExpectNear(t->position(), {2, 0, 0}, 1e-3f);
    Seconds(0.75);
    EXPECT_NEAR(t->position().y, 1.5f, 1e-2f) << "the second move starts after the interval, from where the first ended";
    Seconds(0.6);
    ExpectNear(t->position(), {2, 3, 0});
    // An ASSERT, because the indexing below would read past the end of a shorter list.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].first, "early");
    // A callback runs in a frame, so its time can be up to 1/60 s off; 0.02 is just above that.
    EXPECT_NEAR(events[0].second, 0.25f, 0.02f);
    EXPECT_EQ(events[1].first, "moved");
    EXPECT_NEAR(events[1].second, 1.0f, 0.02f);
    EXPECT_EQ(events[2].first, "done");
    EXPECT_NEAR(events[2].second, 2.5f, 0.02f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, YoyoSequenceComesBackAndDelayedCallFires) {
    Transform* t = Make();
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear)).Append(Tweens::MoveY(t, 1, 0.5f).SetEase(Ease::Linear));
    // The backward pass plays the whole sequence in reverse, MoveY first and then MoveX.
    seq.SetLoops(2, LoopType::Yoyo);
    bool called = false;
    Tweens::DelayedCall(1.5f, [&] { called = true; });
    Seconds(1.0);
    ExpectNear(t->position(), {1, 1, 0});
    // At 1.75 s the way back is 0.75 s old: 0.5 s took y back to 0 and 0.25 s took x half of its
    // way, to 0.5.
    Seconds(0.75);
    ExpectNear(t->position(), {0.5f, 0, 0}, 1e-2f);
    EXPECT_TRUE(called);
    Seconds(0.5);
    ExpectNear(t->position(), {0, 0, 0});
    EXPECT_FALSE(seq.IsActive());
}
