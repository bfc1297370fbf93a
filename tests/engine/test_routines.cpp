/*
 * Exercises routines and events against the frame count and the lifetime of the objects they hang
 * on. Routine bodies in Host append labels to one shared trace; a test starts them, steps frames
 * and calls Take, which hands over the labels and empties the trace, so each check covers only the
 * time since the last Take. The event tests work the same way with a vector that their handlers
 * push into, cleared by hand between raises.
 */
#include "helpers/EngineTest.h"

#include "engine/Registry.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Shared by the whole file and not reset by the fixture, so a test has to end with the trace taken
// or its labels show up in the next one.
std::vector<std::string> trace;

class Host : public Component {
public:
    bool flag = false;
    Routine Timed() {
        trace.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await Wait(1.0f);
        trace.push_back("after1s@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        trace.push_back("next@" + std::to_string(Time::frameCount()));
    }
    Routine ZeroWait() {
        co_await Wait(0);
        trace.push_back("zero@" + std::to_string(Time::frameCount()));
    }
    Routine UntilFlag() {
        // The condition reads the component through this on each check, so it must not run once
        // the component is freed.
        co_await WaitUntil([this] { return flag; });
        trace.push_back("flag@" + std::to_string(Time::frameCount()));
    }
    Routine Real(float s) {
        co_await WaitRealtime(s);
        trace.push_back("real");
    }
    Routine Child() {
        trace.push_back("child-begin");
        co_await Wait(0.5f);
        trace.push_back("child-end");
    }
    Routine Parent() {
        // The child starts at once inside the parent, and the parent goes on only when the child's
        // body has ended.
        co_await Child();
        trace.push_back("parent-resumed");
    }
    Routine EndFrame() {
        co_await EndOfFrame();
        trace.push_back("endofframe@" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        // Leaves one tick when started and one more for each frame it is resumed in, so the number
        // of ticks counts the frames it lived.
        for (;;) {
            trace.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine Throws() {
        // Waiting first makes the error come out while frames are being stepped, not inside
        // StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};
using Trace = std::vector<std::string>;
Trace Take() { auto t = trace; trace.clear(); return t; }
} // namespace

class Routines : public EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = SceneObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenOnGameTime) {
    host->StartRoutine(host->Timed());
    EXPECT_EQ(Take(), (Trace{"begin@0"})) << "runs synchronously up to the first wait";
    Frames(61); // the first step is frame 1 at time 0: game time reaches 1.0 s at frame 61
    EXPECT_EQ(Take(), (Trace{"after1s@61"}));
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"next@62"}));
}

TEST_F(Routines, ZeroSecondWaitLastsOneFrame) {
    Frames(1);
    host->StartRoutine(host->ZeroWait());
    // A wait of zero seconds still gives up control. Started after frame 1, the routine resumes in
    // frame 2.
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"zero@2"}));
}

TEST_F(Routines, GameTimeStopsAtTimeScaleZeroButRealTimeRuns) {
    host->StartRoutine(host->Timed());
    host->StartRoutine(host->Real(0.5f));
    Take();
    Time::SetTimeScale(0);
    // These 120 steps stand for two seconds, more than the half second the real-time wait asks,
    // while game time does not move.
    Frames(120);
    EXPECT_EQ(Take(), (Trace{"real"}));
    Time::SetTimeScale(1);
    // Sixty steps bring exactly one second of game time, so the wait ends in the last of them. A
    // second label would mean it had ended a frame early.
    Frames(60);
    EXPECT_EQ(Take().size(), 1u) << "the game-time wait resumes once a second of game time has passed";
}

TEST_F(Routines, WaitUntilAndEndOfFrame) {
    host->StartRoutine(host->UntilFlag());
    Frames(5);
    EXPECT_TRUE(Take().empty());
    host->flag = true;
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"flag@6"}));
    Frames(1);
    // Started between frames 7 and 8, so the end of frame it waits for is that of frame 8.
    host->StartRoutine(host->EndFrame());
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"endofframe@8"}));
}

TEST_F(Routines, AwaitingARoutineResumesWhenTheChildEnds) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(Take(), (Trace{"child-begin"}));
    // Runs past the child's half second with some margin; what matters is the order of the two
    // labels, not the frame.
    Seconds(0.6);
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"child-end", "parent-resumed"}));
}

TEST_F(Routines, StopWithTheHostObjectDeactivatedOrDestroyed) {
    host->StartRoutine(host->Forever());
    Frames(2);
    // One tick from the start and one from each of the two frames.
    EXPECT_EQ(Take().size(), 3u);
    host->object()->SetActive(false);
    Frames(3);
    EXPECT_TRUE(Take().empty());
    host->object()->SetActive(true);
    Frames(3);
    EXPECT_TRUE(Take().empty()) << "a stopped routine does not come back with its object";

    host->StartRoutine(host->Forever());
    Take();
    host->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take().size(), 1u) << "disabling the component alone does not stop it";
    // Destroy takes effect at the end of the frame, so one more tick may still come before the
    // routine ends.
    Destroy(host->object());
    Frames(3);
    EXPECT_LE(Take().size(), 1u);
}

TEST_F(Routines, StopByHandleOrAllAndHostedOnAnotherObject) {
    auto h = host->StartRoutine(host->Forever());
    Take();
    EXPECT_TRUE(h.IsRunning());
    host->StopRoutine(h);
    // The handle reports the stop at once, without waiting for a frame.
    EXPECT_FALSE(h.IsRunning());
    Frames(2);
    EXPECT_TRUE(Take().empty());

    // A routine of this component hosted by another object ends with that object.
    Host* other = SceneObject::Create("other")->AddComponent<Host>();
    // The body belongs to host but runs under other, so switching off other ends it although host
    // stays active.
    other->StartRoutine(host->Forever());
    Take();
    other->object()->SetActive(false);
    Frames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, AMemberRoutineHostedElsewhereEndsWithItsOwnComponent) {
    Host* other = SceneObject::Create("other")->AddComponent<Host>();
    auto waiting = other->StartRoutine(host->UntilFlag()); // its condition reads the host
    auto ticking = other->StartRoutine(host->Forever());
    Take();
    host->object()->SetActive(false);
    Frames(1);
    // Switching off the owner of the body does not stop it here, because the object that hosts the
    // routine is still active.
    EXPECT_EQ(Take(), (Trace{"tick"})) << "a hidden owner is still there";

    Destroy(host->object());
    Frames(3); // freed at the end of the first: neither the condition nor the body may run again
    EXPECT_EQ(Take(), (Trace{"tick"}));
    EXPECT_FALSE(waiting.IsRunning());
    EXPECT_FALSE(ticking.IsRunning());
    // Both routines must be gone from the scheduler, not just left there without running.
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(Routines, StartingOnAnInactiveObjectDoesNothing) {
    host->object()->SetActive(false);
    auto h = host->StartRoutine(host->Forever());
    // Refused before its body begins: Forever would leave a tick before its first wait, and the
    // trace stays empty.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(Take().empty());
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutine) {
    host->StartRoutine(host->Throws());
    host->StartRoutine(host->Forever());
    Take();
    Frames(3);
    // One tick per frame for three frames: the other routine's error in the first of them does not
    // disturb this one.
    EXPECT_EQ(Take().size(), 3u);
}

namespace {
// Hears an event through its own `this`: a call after it is gone would touch freed memory.
class Listener : public Component {
public:
    std::vector<int>* heard = nullptr;
    int scale = 1;
    // Passing this as the owner ties the handler to the component, so the event drops it once the
    // component is destroyed.
    void Listen(Event<int>& e) {
        e.Add([this](int v) { heard->push_back(v * scale); }, this);
    }
};
} // namespace

class Events : public EngineTest {
protected:
    Event<int> e;
    std::vector<int> seen;
    Listener* Listen(SceneObject* go, int scale) {
        auto* l = go->AddComponent<Listener>();
        l->heard = &seen;
        l->scale = scale;
        l->Listen(e);
        return l;
    }
};

TEST_F(Events, HandlersAddRemoveAndSafeDuringInvoke) {
    // Declared ahead of the first handler, which captures it by reference and sees the token
    // stored by the next Add.
    Event<int>::Token second = 0;
    e.Add([&](int v) { seen.push_back(v); e.Remove(second); });
    second = e.Add([&](int v) { seen.push_back(v * 10); });
    Listener* owner = Listen(SceneObject::Create("owner"), 100);
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100})) << "a handler removed during the call still runs this time";
    seen.clear();
    EXPECT_TRUE(e.HasOwner(owner));
    e.RemoveOwner(owner);
    // Only the first handler is left. It removes the second one's token again, which has no
    // effect.
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2}));
}

TEST_F(Events, AHandlerBoundToAnOwnerEndsWithIt) {
    SceneObject* a = SceneObject::Create("a");
    Listener* alone = Listen(a, 1);
    SceneObject* b = SceneObject::Create("b");
    Listen(b, 10);
    SceneObject* c = SceneObject::Create("c");
    e.Add([this](int v) { seen.push_back(v * 100); }, c); // an object as the owner
    e.Add([this](int v) { seen.push_back(v * 1000); });   // bound to nothing
    e.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10, 100, 1000}));

    seen.clear();
    Destroy(alone); // the component alone
    Destroy(b);
    Destroy(c);
    e.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 20, 200, 2000})) << "destroyed at the end of the frame, not before";

    seen.clear();
    Frames(1);
    e.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3000}));
    EXPECT_EQ(e.Count(), 1u) << "the dead owners' handlers are dropped";
    // The object outlives its destroyed component, so the handler ended with the component and not
    // with the object.
    EXPECT_TRUE(a->GetComponents<Listener>().empty());
}

TEST_F(Events, AnOwnerDestroyedDuringTheRaiseIsNotCalled) {
    SceneObject* doomed = SceneObject::Create("doomed");
    // Runs before the listener's handler and frees its owner in the middle of the raise. Owners
    // therefore have to be checked right before each call; a check at the start of Invoke would
    // still find this one alive.
    e.Add([doomed](int) { World::Instance().DestroyImmediate(doomed); });
    Listen(doomed, 1);
    e.Invoke(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(e.Count(), 1u);
}
