/*
 * Drives scene objects through their life and compares the hooks that ran, in order, with the
 * expected list. The component classes below append "label:hook" to one shared list, and Take()
 * hands that list over and empties it, so each expectation covers what happened since the Take()
 * before. Frames() and Seconds() move the engine on; hooks that run at once are checked before
 * such a call, deferred ones after it. Later tests change components in the middle of a pass or of
 * a wake-up and check that the order, and the set of components reached, still hold.
 */
#include "helpers/EngineTest.h"

#include "engine/SpriteRenderer.h"
#include "engine/Instantiate.h"
#include "engine/Registry.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// Shared by every test in the file and emptied only by Take() and the fixture's SetUp(). The
// position of an entry is the order in which the hooks ran.
std::vector<std::string> calls;

// Writes each hook it receives into the shared list. Ping, Pong and Say are not hooks: the tests
// reach them by delayed call or by name.
class Recorder : public Component {
public:
    // Read when a hook runs, not when the component is added. On an active object, creation and
    // enabling are over before the caller can set a label, so those two entries still say "r".
    std::string label = "r";
    void OnCreate() override { calls.push_back(label + ":create"); }
    void OnEnable() override { calls.push_back(label + ":enable"); }
    void Start() override { calls.push_back(label + ":start"); }
    void Update() override { calls.push_back(label + ":update"); }
    void LateUpdate() override { calls.push_back(label + ":late"); }
    void OnDisable() override { calls.push_back(label + ":disable"); }
    void OnDestroy() override { calls.push_back(label + ":destroy"); }
    void Ping() { calls.push_back(label + ":ping"); }
    void Pong() { calls.push_back(label + ":pong"); }
    void Say(std::string s) { calls.push_back(label + ":" + s); }
};

// Named before it is enabled: it is enabled as soon as it is added to an object that is on.
class Added : public Recorder {
public:
    Added() { label = "added"; }
};

// As it is enabled, removes one component of its object and adds another.
class Rearranger : public Recorder {
public:
    // Set by the test before the object wakes. While it is null, enabling is merely recorded.
    Component* removes = nullptr;
    void OnEnable() override {
        // Its own entry goes in first, so the record shows it as enabled before the list of
        // components changes around it.
        Recorder::OnEnable();
        if (!removes) return;
        World::Instance().DestroyImmediate(removes);
        // Cleared because the component is gone, and so that later enablings leave the object's
        // components alone.
        removes = nullptr;
        object()->AddComponent<Added>();
    }
};

// Deactivates its own object when it wakes, as pooled templates often do.
class SelfHider : public Component {
public:
    // This runs inside the SetActive(true) that wakes the object, so the object goes off again
    // while its components are still being walked.
    void OnCreate() override { object()->SetActive(false); }
};

// Also called for its effect alone, to drop entries a test does not care about, such as those of
// its set-up.
std::vector<std::string> Take() {
    auto out = calls;
    calls.clear();
    return out;
}

using Calls = std::vector<std::string>;
} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(Recorder) {
    // Makes the label and two methods reachable by name. Pong is left out, so it can be called
    // through a member pointer but not by its name.
    type.Field("label", &Recorder::label).Method("Ping", &Recorder::Ping).Method("Say", &Recorder::Say);
}

class Lifecycle : public EngineTest {
protected:
    // The record starts empty: the tear-down of an earlier test records its hooks too.
    void SetUp() override {
        // The base goes first, so that anything recorded while it sets up is cleared as well.
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(Lifecycle, HooksRunInOrderAcrossFrames) {
    SceneObject* go = SceneObject::Create("a");
    go->AddComponent<Recorder>();
    // The object is on, so creating and enabling happen inside AddComponent. Start waits for the
    // next frame.
    EXPECT_EQ(Take(), (Calls{"r:create", "r:enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r:start", "r:update", "r:late"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r:update", "r:late"}));
    Destroy(go);
    EXPECT_TRUE(Take().empty()) << "destroy waits for the end of the frame";
    Frames(1);
    // An object marked for destruction still gets its full last frame; disable and destroy come
    // after the late update.
    EXPECT_EQ(Take(), (Calls{"r:update", "r:late", "r:disable", "r:destroy"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivatedAndStartsOnce) {
    // The last argument creates the object switched off, so adding a component runs none of its
    // hooks, not even OnCreate.
    SceneObject* go = World::Instance().CreateObject("a", nullptr, false);
    go->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"r:create", "r:enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r:start", "r:update", "r:late"}));
    // Off and on with no frame between: both hooks run at once, inside the SetActive calls.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"r:disable", "r:enable"})) << "creation and start never run twice";
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r:update", "r:late"}));
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
    SceneObject* go = SceneObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    // No frame has passed since the component was added, so it is created and enabled but not
    // started. Start is still owed and comes in the first frame after it is enabled again, ahead
    // of Update.
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"r:create", "r:enable", "r:disable"}));
    Frames(1);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"r:enable", "r:start", "r:update", "r:late"}));
}

TEST_F(Lifecycle, ChildrenFollowTheParentsActiveState) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = World::Instance().CreateObject("c", parent->transform());
    child->AddComponent<Recorder>()->label = "c";
    // Drops the child's creation and enabling, recorded as "r" because the label was set after
    // them.
    Take();
    parent->SetActive(false);
    // The two flags part here: the child's own switch is still on, but its parent keeps it from
    // being active.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (Calls{"c:disable"}));
    // The component was already disabled through the parent, so this changes the child's own
    // switch and records nothing. That switch then keeps the child off when the parent returns.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty()) << "a child switched off itself stays off";
    child->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"c:enable"}));
}

TEST_F(Lifecycle, TemplateInstantiatedInactiveWakesWhenActivated) {
    SceneObject* go = InstantiateTemplate("InactiveRecorder");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->activeSelf());
    // A frame is run on purpose: an object instantiated switched off must not be created or
    // started merely because time passes.
    Frames(1);
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"tmpl:create", "tmpl:enable", "tmpl:start", "tmpl:update", "tmpl:late"}));
}

TEST_F(Lifecycle, OnCreateThatHidesItsObjectStopsTheWalk) {
    SceneObject* go = World::Instance().CreateObject("a", nullptr, false);
    // The order of adding matters: the hider has to come before the recorder, so that the
    // recorder's turn would come after the object has gone off.
    go->AddComponent<SelfHider>();
    go->AddComponent<Recorder>();
    go->SetActive(true);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(Take().empty()) << "components after the hider never woke";
}

TEST_F(Lifecycle, HandlesReadAbsentAfterDestroyIncludingStatics) {
    // Static handles live on past the object, and past this test too, so they must read as absent
    // by themselves once their target is gone.
    static Ref<SceneObject> kept;
    static Ref<Recorder> keptComponent;
    SceneObject* go = SceneObject::Create("a");
    kept = go;
    keptComponent = go->AddComponent<Recorder>();
    // Destroying the object marks it and no more, so the handle still reads as present until the
    // frame has ended; the component's handle then empties along with the object's.
    Destroy(go);
    EXPECT_TRUE(kept) << "still there until the end of the frame";
    Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(keptComponent);
    EXPECT_EQ(kept.Get(), nullptr);
    static_assert(!std::is_convertible_v<Ref<SceneObject>, SceneObject*>, "a handle is read through Get()");
}

TEST_F(Lifecycle, DelayedDestroyAndComponentDestroy) {
    SceneObject* go = SceneObject::Create("a");
    Ref<SceneObject> ref(go);
    auto* r = go->AddComponent<Recorder>();
    Destroy(go, 0.5f);
    // 0.45 seconds is short of the 0.5 delay, and the next 0.1 brings the total to 0.55, past it.
    Seconds(0.45);
    EXPECT_TRUE(ref);
    Seconds(0.1);
    EXPECT_FALSE(ref);

    SceneObject* other = SceneObject::Create("b");
    Ref<Recorder> comp(other->AddComponent<Recorder>());
    // Destroying a component leaves its object alive: other can still be asked for its components
    // afterwards, and finds no recorder.
    Destroy(comp.Get());
    Frames(1);
    EXPECT_FALSE(comp);
    EXPECT_EQ(other->GetComponent<Recorder>(), nullptr);
    (void)r;
}

TEST_F(Lifecycle, TheListOfAClassHoldsItsLiveComponentsOnly) {
    // Copies the world's list into a set, so the checks depend on membership and not on order, and
    // a later change to the list cannot alter a result already taken.
    auto members = [](uint32_t id) {
        const auto& list = World::Instance().ComponentsOfClass(id);
        return std::set<Component*>(list.begin(), list.end());
    };
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = World::Instance().CreateObject("c", parent->transform());
    SceneObject* hidden = World::Instance().CreateObject("h", nullptr, false);
    SceneObject* other = SceneObject::Create("o");
    Recorder* a = parent->AddComponent<Recorder>();
    Recorder* b = child->AddComponent<Recorder>();
    Recorder* c = hidden->AddComponent<Recorder>();
    Recorder* d = other->AddComponent<Recorder>();
    Recorder* e = other->AddComponent<Recorder>();
    uint32_t id = a->ClassId();
    EXPECT_EQ(members(id), (std::set<Component*>{a, b, c, d, e})); // inactive ones too
    // The parent has a transform, yet the list for the transform's class is empty: transforms are
    // not listed by class.
    EXPECT_EQ(members(parent->transform()->ClassId()), std::set<Component*>{});
    // Immediate destruction takes d off the list at once. Plain Destroy leaves e, a and b listed
    // until the frame ends, which is why the same four are expected before and after those calls.
    World::Instance().DestroyImmediate(d);
    EXPECT_EQ(members(id), (std::set<Component*>{a, b, c, e}));
    Destroy(e);
    Destroy(parent); // and its child with it, at the end of the frame
    EXPECT_EQ(members(id), (std::set<Component*>{a, b, c, e}));
    Frames(1);
    // Only c is left: its object stands apart from the parent and was not destroyed, and being
    // switched off does not unlist it.
    EXPECT_EQ(members(id), (std::set<Component*>{c}));
    // Beginning a scene clears away what the last one left, so c goes too.
    World::Instance().BeginScene("next");
    EXPECT_EQ(members(id), std::set<Component*>{});
}

// Headless, nothing draws: the renderers switched off and on again, as pooled shots are many times
// a second, must not leave the list of renderers growing without end.
TEST_F(Lifecycle, RenderersSwitchedOffAndOnHeadlessDoNotGrowTheirList) {
    SceneObject* still = SceneObject::Create("still");
    SpriteRenderer* stillDraws = still->AddComponent<SpriteRenderer>();
    std::vector<SceneObject*> shots;
    for (int i = 0; i < 3; ++i) shots.push_back(SceneObject::Create("shot"));
    for (SceneObject* shot : shots) shot->AddComponent<SpriteRenderer>();
    // Three shots over 500 frames make 1500 switches off and on. A list that gained an entry each
    // time would end far above the limit checked below.
    for (int frame = 0; frame < 500; ++frame) {
        for (SceneObject* shot : shots) {
            shot->SetActive(false);
            shot->SetActive(true);
        }
        Frames(1);
    }
    const auto& list = World::Instance().Renderers();
    // Four renderers are alive, so the limit is 2 * (3 + 1) = 8. The list may hold more than the
    // live ones, but its length must not depend on how often they were switched.
    EXPECT_LE(list.size(), 2 * (shots.size() + 1));
    // The one never switched off is still listed first, and every shot once.
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front(), stillDraws);
    for (SceneObject* shot : shots)
        EXPECT_EQ(std::count(list.begin(), list.end(), shot->GetComponent<SpriteRenderer>()), 1);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildren) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = World::Instance().CreateObject("c", parent->transform());
    Ref<SceneObject> childRef(child);
    Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    // The whole world is checked, not just the handle, so a child left behind without its parent
    // would be noticed.
    EXPECT_TRUE(World::Instance().Objects().empty());
}

TEST_F(Lifecycle, ObjectsCreatedDuringUpdateStartNextFrame) {
    class Spawner : public Component {
    public:
        void Update() override {
            // Spawns once. Without the flag the second frame would add another recorder, and its
            // entries would mix with those expected.
            if (!spawned) {
                spawned = true;
                // Made switched off so that the label is in place before the object wakes;
                // creation and enabling are then recorded under "s" and not "r".
                SceneObject* go = World::Instance().CreateObject("spawned", nullptr, false);
                go->AddComponent<Recorder>()->label = "s";
                go->SetActive(true);
            }
        }
        bool spawned = false;
    };
    SceneObject::Create("a")->AddComponent<Spawner>();
    Frames(1);
    // The spawned component wakes inside the spawner's Update but gets neither Start nor
    // LateUpdate in that same frame. All of its frame hooks begin with the next one.
    EXPECT_EQ(Take(), (Calls{"s:create", "s:enable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"s:start", "s:update", "s:late"}));
}

TEST_F(Lifecycle, MethodsByNameAndDelayedCalls) {
    SceneObject* go = SceneObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Take();
    // The result tells whether a component answered to the name: Say is registered and takes the
    // text, while Missing is not found and nothing runs.
    EXPECT_TRUE(go->CallOnComponents("Say", MethodArg("hello")));
    EXPECT_FALSE(go->CallOnComponents("Missing"));
    EXPECT_EQ(Take(), (Calls{"r:hello"}));

    r->SetEnabled(false);
    r->CallLater(&Recorder::Ping, 0.5f);
    go->SetActive(false); // delayed calls still reach inactive objects
    EXPECT_TRUE(r->IsCallPending(&Recorder::Ping));
    EXPECT_FALSE(r->IsCallPending(&Recorder::Pong));
    Seconds(0.6);
    // The single disable comes from SetEnabled; switching the object off adds none, as the
    // component was already disabled. The ping arrives although both are off.
    EXPECT_EQ(Take(), (Calls{"r:disable", "r:ping"}));

    go->SetActive(true);
    // The first call comes after 0.1 seconds and the others every 0.2 after that: 0.1, 0.3 and 0.5
    // fall within the 0.55 seconds run, 0.7 does not. Hence three pings.
    r->CallRepeating(&Recorder::Ping, 0.1f, 0.2f);
    Seconds(0.55);
    EXPECT_EQ(Take(), (Calls{"r:ping", "r:ping", "r:ping"}));
    // Without an argument every pending call of the component is cancelled; given a member, as in
    // the next test, just the calls to that one.
    r->CancelCalls();
    Seconds(1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, DelayedCallsAreCancelledOneByOneAndEndWithTheirComponent) {
    auto* r = SceneObject::Create("a")->AddComponent<Recorder>();
    r->CallLater(&Recorder::Ping, 0.2f);
    r->CallLater(&Recorder::Pong, 0.2f);
    // Both calls were due at the same moment, so the single ping expected at the end shows that
    // cancelling one leaves the other in place.
    r->CancelCalls(&Recorder::Pong);
    EXPECT_FALSE(r->IsCallPending(&Recorder::Pong));

    // A destroyed component's calls never fire, whether it goes alone or with its object.
    SceneObject* b = SceneObject::Create("b");
    auto* alone = b->AddComponent<Recorder>();
    alone->label = "alone";
    alone->CallRepeating(&Recorder::Ping, 0.1f, 0.1f);
    auto* withObject = SceneObject::Create("c")->AddComponent<Recorder>();
    withObject->label = "with";
    withObject->CallLater(&Recorder::Ping, 0.2f);
    Destroy(alone);
    Destroy(withObject->object());

    // A member of another type is refused when the call is made.
    class Other : public Component {
    public:
        // Ends in ":ping" like the recorder's own entry, so it would pass the filter below and
        // fail the test if the call were ever made.
        void Ping() { calls.push_back("other:ping"); }
    };
    r->CallLater(&Other::Ping, 0.1f);

    Take();
    Seconds(1);
    Calls fired;
    // The recorder r is enabled and also records its frame hooks for the whole second, so
    // everything but the delayed calls is filtered out.
    for (auto& c : Take())
        if (c.ends_with(":ping") || c.ends_with(":pong")) fired.push_back(c);
    EXPECT_EQ(fired, (Calls{"r:ping"}));
}

namespace {
// Records its per-frame hooks under its label and runs, once, what a test gives it for each hook.
class Scripted : public Component {
public:
    std::string label;
    // One action for each hook, empty unless a test fills it in.
    std::function<void()> onUpdate, onLate;

protected:
    void Run(const char* hook, std::function<void()>& action) {
        calls.push_back(label + ":" + hook);
        // The slot is emptied before the action runs, so it runs once. The function being run is
        // then a temporary outside the component, which lets an action destroy its own component
        // without destroying itself.
        if (action) std::exchange(action, {})();
    }
};
class BothHooks : public Scripted {
public:
    void Update() override { Run("update", onUpdate); }
    void LateUpdate() override { Run("late", onLate); }
};
class UpdateOnly : public Scripted {
public:
    void Update() override { Run("update", onUpdate); }
};
// Takes part in the late pass alone, so leaving and rejoining shows in the late order while the
// update order stays as it was.
class LateOnly : public Scripted {
public:
    void LateUpdate() override { Run("late", onLate); }
};
// Its hooks are its base's.
class HeirOfBoth : public BothHooks {};

// Every component gets an object of its own, so destroying that object takes just one of them out
// of the passes. Setting the label afterwards is early enough, since these classes record nothing
// on creation or enabling.
template <typename T> T* AddScripted(const std::string& label) {
    auto* c = SceneObject::Create(label)->AddComponent<T>();
    c->label = label;
    return c;
}
} // namespace

// The update and late-update passes keep to the order the components were enabled while
// components leave, come back and join during the frame, and the holes this leaves close.
TEST_F(Lifecycle, UpdatesAndLateUpdatesKeepTheirOrderThroughChangesDuringTheFrame) {
    // Made and enabled in the order a, b, c, d. By the hooks they have, the update order is a, c,
    // d and the late order a, b, d.
    struct Parts {
        BothHooks* a;
        LateOnly* b;
        UpdateOnly* c;
        HeirOfBoth* d;
    };
    struct Case {
        const char* what;
        // Either changes the components at once or plants an action that fires during the frame.
        // That frame is compared with frame, the one after it with next, to show that the new
        // order lasts.
        std::function<void(Parts&)> act; // before the frame
        Calls frame, next;
    };
    const Case cases[] = {
        {"nothing changes", [](Parts&) {},
         {"a:update", "c:update", "d:update", "a:late", "b:late", "d:late"},
         {"a:update", "c:update", "d:update", "a:late", "b:late", "d:late"}},
        {"an update disables a later late-only component",
         [](Parts& p) { p.a->onUpdate = [b = p.b] { b->SetEnabled(false); }; },
         {"a:update", "c:update", "d:update", "a:late", "d:late"},
         {"a:update", "c:update", "d:update", "a:late", "d:late"}},
        {"an update enables a started component again: it joins the late pass at its end",
         [](Parts& p) {
             // Taking b out before the frame and back in during a's update puts it behind d: its
             // old place between a and d is not kept.
             p.b->SetEnabled(false);
             p.a->onUpdate = [b = p.b] { b->SetEnabled(true); };
         },
         {"a:update", "c:update", "d:update", "a:late", "d:late", "b:late"},
         {"a:update", "c:update", "d:update", "a:late", "d:late", "b:late"}},
        {"an update destroys a later object at once",
         [](Parts& p) { p.a->onUpdate = [d = p.d] { World::Instance().DestroyImmediate(d->object()); }; },
         {"a:update", "c:update", "a:late", "b:late"},
         {"a:update", "c:update", "a:late", "b:late"}},
        {"an update destroys its own object at once",
         [](Parts& p) { p.c->onUpdate = [c = p.c] { World::Instance().DestroyImmediate(c->object()); }; },
         {"a:update", "c:update", "d:update", "a:late", "b:late", "d:late"},
         {"a:update", "d:update", "a:late", "b:late", "d:late"}},
        {"a component made during the frame starts in the next",
         [](Parts& p) { p.a->onUpdate = [] { AddScripted<BothHooks>("e"); }; },
         {"a:update", "c:update", "d:update", "a:late", "b:late", "d:late"},
         {"a:update", "c:update", "d:update", "e:update", "a:late", "b:late", "d:late", "e:late"}},
        // With the first entries gone, the pass moves the others down as it goes: leaving the list
        // after that must clear the place the component holds now.
        {"after a hole, an update disables a component the pass already moved",
         [](Parts& p) {
             World::Instance().DestroyImmediate(p.a->object());
             // c has already had its update when d's runs, so it still shows in this frame and is
             // missing from the next.
             p.d->onUpdate = [c = p.c] { c->SetEnabled(false); };
         },
         {"c:update", "d:update", "b:late", "d:late"},
         {"d:update", "b:late", "d:late"}},
        {"after a hole, a late update disables a component the pass already moved",
         [](Parts& p) {
             World::Instance().DestroyImmediate(p.a->object());
             p.d->onLate = [b = p.b] { b->SetEnabled(false); };
         },
         {"c:update", "d:update", "b:late", "d:late"},
         {"c:update", "d:update", "d:late"}},
        {"after a hole, a late update disables and enables a moved component again",
         [](Parts& p) {
             World::Instance().DestroyImmediate(p.a->object());
             // b has had its late update by now. Rejoining puts it at the end of the list, yet it
             // must not run twice in this frame; the next frame shows its new place after d.
             p.d->onLate = [b = p.b] {
                 b->SetEnabled(false);
                 b->SetEnabled(true);
             };
         },
         {"c:update", "d:update", "b:late", "d:late"},
         {"c:update", "d:update", "d:late", "b:late"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The expected lists are exact, so components left over from the case before would spoil
        // them.
        EngineContext::Restart();
        // Braces evaluate their entries from left to right, which fixes the order of enabling that
        // all the expected lists rest on. Arguments in parentheses would not promise it.
        Parts parts{AddScripted<BothHooks>("a"), AddScripted<LateOnly>("b"), AddScripted<UpdateOnly>("c"),
                    AddScripted<HeirOfBoth>("d")};
        // Gets the first frame, and with it Start, out of the way, so that the cases work on
        // components already started.
        Frames(1);
        Take();
        test.act(parts);
        Frames(1);
        EXPECT_EQ(Take(), test.frame);
        Frames(1);
        EXPECT_EQ(Take(), test.next);
    }
}

namespace {
// Counts every resumption of the routine below, and stands still once the engine stops running it.
int routineTicks = 0;
Routine CountFrames() {
    // Does not end by itself, so if the count stops, the engine has stopped the routine.
    for (;;) {
        ++routineTicks;
        co_await NextFrame();
    }
}
} // namespace

// Switching an object off reaches every component that was enabled or hosts a routine, however it
// came to be so (enabled late, added late, moved up the list by a removal, far down a long list),
// and again after the object was switched on once more.
TEST_F(Lifecycle, SwitchingOffReachesEveryEnabledComponentAndRoutineHoweverItCameAbout) {
    using Parts = std::vector<Recorder*>;
    struct Case {
        const char* name;
        int components;
        int startsOff; // the component switched off before the object wakes, or -1
        // Gets the list by reference, since some cases add or remove entries and have to keep it
        // in step with the object's own components.
        std::function<void(Parts&)> change; // run while the object is on
        std::set<std::string> disabled;                     // the labels that must get OnDisable
    };
    auto label = [](int i) { return "c" + std::to_string(i); };
    const Case cases[] = {
        {"all on from the start", 3, -1, [](Parts&) {}, {"c0", "c1", "c2"}},
        {"one enabled after the object woke", 3, 1, [](Parts& r) { r[1]->SetEnabled(true); }, {"c0", "c1", "c2"}},
        {"one added while the object is on", 2, -1,
         [](Parts& r) {
             r.push_back(r[0]->object()->AddComponent<Recorder>());
             r.back()->label = "c2";
         },
         {"c0", "c1", "c2"}},
        {"the first removed, the others move up", 3, 1,
         [](Parts& r) {
             World::Instance().DestroyImmediate(r[0]);
             // Once c0 is gone, r[0] is c1, the one that started off. Enabling it tests a
             // component whose place has changed since it was added. Labels stay with their
             // components, so c1 and c2 are expected.
             r.erase(r.begin());
             r[0]->SetEnabled(true);
         },
         {"c1", "c2"}},
        {"the 70th enabled late", 70, 69, [](Parts& r) { r[69]->SetEnabled(true); },
         [&] {
             // Builds c0 to c69, so the 69 enabled from the start are required along with the last
             // one, which is enabled late.
             std::set<std::string> all;
             for (int i = 0; i < 70; ++i) all.insert("c" + std::to_string(i));
             return all;
         }()},
        {"a switched-off component hosting a routine", 3, 1, [](Parts& r) { r[1]->StartRoutine(CountFrames()); },
         {"c0", "c2"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SceneObject* go = SceneObject::Create(k.name);
        // Switched off before anything is added, so the components wake together in the first
        // round, after the chosen one has been disabled.
        go->SetActive(false);
        std::vector<Recorder*> r;
        for (int i = 0; i < k.components; ++i) {
            r.push_back(go->AddComponent<Recorder>());
            r.back()->label = label(i);
        }
        if (k.startsOff >= 0) r[k.startsOff]->SetEnabled(false);
        // The change is made in the first round alone. The second checks that it is still taken
        // into account after the object has been off and on.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round == 0 ? "first time off" : "after coming back on");
            go->SetActive(true);
            if (round == 0) k.change(r);
            routineTicks = 0;
            Take();
            go->SetActive(false);
            // A set, because which components were reached matters here and the order does not.
            std::set<std::string> got;
            for (const std::string& c : Take())
                if (c.ends_with(":disable")) got.insert(c.substr(0, c.size() - 8));
            // The component that hosts the routine is disabled and must get no OnDisable, so c1 is
            // not among the labels expected there; its routine is checked apart, just below.
            EXPECT_EQ(got, k.disabled);
            // Taken after the object went off, so any rise over the next two frames comes from a
            // routine still running.
            int ticks = routineTicks;
            Frames(2);
            EXPECT_EQ(routineTicks, ticks) << "no routine of a switched-off object runs on";
        }
        World::Instance().DestroyImmediate(go);
    }
}

TEST_F(Lifecycle, SwitchingOnReachesEveryComponentThatHasSomethingToDo) {
    // Switching an object on visits only what is enabled or not yet created: whatever switched a
    // component off or on meanwhile, each must hear exactly what it used to.
    struct Case {
        const char* what;
        std::function<void(SceneObject*, Recorder*)> whileOff; // before the second switching on
        // Compared as a list, so order and repeats count as well as presence.
        Calls woken;                                            // what the second switching on runs
    };
    const Case cases[] = {
        {"left alone", [](SceneObject*, Recorder*) {}, {"a:enable", "b:enable"}},
        {"switched off while its object was off", [](SceneObject*, Recorder* b) { b->SetEnabled(false); }, {"a:enable"}},
        {"switched off and on again while its object was off",
         [](SceneObject*, Recorder* b) {
             b->SetEnabled(false);
             b->SetEnabled(true);
         },
         {"a:enable", "b:enable"}},
        {"added switched off, never created", [](SceneObject* go, Recorder*) {
             // The object is off, so c is added without being created, and its label is set before
             // any hook runs. When the object wakes, c is created even though it is switched off,
             // but it is not enabled.
             auto* c = go->AddComponent<Recorder>();
             c->label = "c";
             c->SetEnabled(false);
         },
         {"a:enable", "b:enable", "c:create"}},
        {"added, switched off, then on", [](SceneObject* go, Recorder*) {
             auto* c = go->AddComponent<Recorder>();
             c->label = "c";
             c->SetEnabled(false);
             // On again before the object wakes, so c gets both its creation and its enabling
             // then, after a and b, which were added earlier.
             c->SetEnabled(true);
         },
         {"a:enable", "b:enable", "c:create", "c:enable"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SceneObject* go = SceneObject::Create(k.what);
        auto* a = go->AddComponent<Recorder>();
        a->label = "a";
        auto* b = go->AddComponent<Recorder>();
        b->label = "b";
        // Once on and off, with b off for one round trip of the object, so that b was created and
        // switched off before.
        b->SetEnabled(false);
        go->SetActive(false);
        go->SetActive(true);
        // b missed the object's last wake-up and is enabled on its own here, while the object is
        // on. It has to be remembered as enabled, or the second switching on would pass it by.
        b->SetEnabled(true);
        go->SetActive(false);
        k.whileOff(go, b);
        // Drops the set-up and whatever the case itself recorded, leaving just the wake-up that
        // follows.
        Take();
        go->SetActive(true);
        Calls woken;
        for (const std::string& c : Take())
            if (c.ends_with(":enable") || c.ends_with(":create")) woken.push_back(c);
        EXPECT_EQ(woken, k.woken);
        World::Instance().DestroyImmediate(go);
    }
}

// A hook that removes a component and adds another while its object wakes moves the others along
// the list: each is still switched off and on as the object is.
TEST_F(Lifecycle, ComponentsMovedAlongByAHookAsTheObjectWakesAreStillSwitchedOffAndOn) {
    SceneObject* go = SceneObject::Create("Moved");
    go->SetActive(false);
    auto* first = go->AddComponent<Recorder>();
    first->label = "first";
    go->AddComponent<Recorder>()->label = "second";
    auto* rearranger = go->AddComponent<Rearranger>();
    rearranger->label = "rearranger";
    // first stands at the head of the list, so removing it shifts every other component, including
    // the rearranger whose hook is running at that moment.
    rearranger->removes = first;
    go->AddComponent<Recorder>()->label = "last";
    go->SetActive(true);
    // Picks the labels that got one given hook by cutting the colon and the hook's name off the
    // end: "last:enable" has 11 characters, less 6 and 1 leaves "last".
    auto only = [](const Calls& all, const std::string& hook) {
        std::set<std::string> got;
        for (const std::string& c : all)
            if (c.ends_with(":" + hook)) got.insert(c.substr(0, c.size() - hook.size() - 1));
        return got;
    };
    // Who is left after the wake-up: first has been removed and added has taken its place among
    // them. last stood behind the rearranger and must not be skipped because of the shift.
    const std::set<std::string> staying{"second", "rearranger", "last", "added"};
    std::set<std::string> woken = staying;
    woken.insert("first"); // enabled before the rearranger removed it
    EXPECT_EQ(only(Take(), "enable"), woken);
    // The rearranger has nothing left to remove, so the same four must answer each time. Going
    // round twice shows that the record of who is enabled was right after the shift and stays
    // right.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        go->SetActive(false);
        EXPECT_EQ(only(Take(), "disable"), staying);
        go->SetActive(true);
        EXPECT_EQ(only(Take(), "enable"), staying);
    }
}
