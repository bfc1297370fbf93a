/*
 * Steps animators frame by frame and checks what they did and in which frame. Controllers are
 * mostly written inline as JSON, given to an animator by the fixture's Make, and run with Frames;
 * state, curve values and events are then read back. Events and bare tickers write to one shared
 * log, which SetUp empties, so a test sees just its own entries. Child objects that curves or
 * events address by path are created after Make but before the first frame, which is when the
 * first state is entered.
 */
#include "helpers/EngineTest.h"

#include "engine/Registry.h"
#include "engine/Tintable.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// The label carries the event's argument too, and the defaulted comparison takes in the frame, so
// comparing two lists checks content, order and timing together.
struct Call {
    std::string what;
    uint64_t frame;
    bool operator==(const Call&) const = default;
};
// Shared by the event sink and the tickers. SetUp clears it, and the last test also clears it
// between its frames.
std::vector<Call> calls;

// Receives animation events and notes the frame they arrive in.
class AnimEventSink : public Component {
public:
    void Hit(std::string s) { calls.push_back({"Hit:" + s, Time::frameCount()}); }
    void HitInt(int i) { calls.push_back({"HitInt:" + std::to_string(i), Time::frameCount()}); }
    // std::to_string writes six decimals, so 0.5 is logged as "HitFloat:0.500000".
    void HitFloat(float f) { calls.push_back({"HitFloat:" + std::to_string(f), Time::frameCount()}); }
    // An object that was not found is logged as "null" instead of being dereferenced.
    void HitObject(SceneObject* g) { calls.push_back({"HitObject:" + (g ? g->name() : std::string("null")), Time::frameCount()}); }
    void Tick() { calls.push_back({"Tick", Time::frameCount()}); }
    // An event that restarts its own animator's state.
    void Restart(std::string state) {
        calls.push_back({"Restart", Time::frameCount()});
        // Calls back into the animator while it is still handing out this very event.
        GetComponent<Animator>()->Play(state);
    }
};

// Something with a colour and a sprite, as sprites and images are.
class TestTint : public Component, public Tintable {
public:
    Color color = Color::White();
    std::string sprite = "none";
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // Accepts whatever name it is given, so the curves can use sprite names that have no asset
    // behind them.
    bool SetSpriteName(const std::string& name) override { sprite = name; return true; }
    bool WantsUpdate() const override { return false; }
};

// These parse arguments make malformed text throw and allow comments in it, so a slip in an inline
// controller ends the test with an exception and not with an empty animator.
std::shared_ptr<const AnimatorController> Controller(const std::string& text) {
    auto json = Json::parse(text, nullptr, true, true);
    return AnimatorController::FromJson(json, "inline");
}

// The whole label must match, argument included. Repeats are kept, so an event that fires twice in
// a frame shows up as the same number twice.
std::vector<uint64_t> FramesOf(const std::string& what) {
    std::vector<uint64_t> out;
    for (auto& c : calls)
        if (c.what == what) out.push_back(c.frame);
    return out;
}
} // namespace

// Registered by the tests' component list (helpers/TestComponents.cpp).
NR_COMPONENT(AnimEventSink) {
    // Events find their method by these names; each must equal the "function" text used in the
    // clips.
    type.Method("Hit", &AnimEventSink::Hit)
        .Method("HitInt", &AnimEventSink::HitInt)
        .Method("HitFloat", &AnimEventSink::HitFloat)
        .Method("HitObject", &AnimEventSink::HitObject)
        .Method("Tick", &AnimEventSink::Tick)
        .Method("Restart", &AnimEventSink::Restart);
}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    // The sink sits on the animator's own object, where its events are delivered. Nothing plays
    // yet on return: the first state is entered in the next frame.
    Animator* Make(const std::string& controllerJson, const std::string& name = "anim") {
        SceneObject* go = SceneObject::Create(name);
        go->AddComponent<AnimEventSink>();
        auto* a = go->AddComponent<Animator>();
        a->SetControllerAsset(Controller(controllerJson));
        return a;
    }
};

// The state entered in frame 1 is at time 0 there; frame n shows time (n - 1) / 60.
TEST_F(AnimatorTest, EventsFireOnceInTheFrameTheirTimeIsReached) {
    struct Row {
        float time;
        bool loop;
        std::vector<uint64_t> frames; // within the first 125 frames
    };
    // An event at 0.25 is due at frame 0.25 * 60 + 1 = 16 and again 60 frames later, at 76. One at
    // 0.01 falls between frames 1 and 2 and fires in 2. Those at 0.999 and 1.0 fire in frame 61,
    // where the loop has already wrapped: the end of the old pass must be covered before the new
    // one begins. An event at 1.0 does not fire on entry.
    const std::vector<Row> rows = {
        {0.0f, true, {1, 61, 121}},  {0.25f, true, {16, 76}}, {0.5f, true, {31, 91}},
        {0.999f, true, {61, 121}},   {1.0f, true, {61, 121}}, {0.01f, false, {2}},
        {0.0f, false, {1}},          {0.5f, false, {31}},     {1.0f, false, {61}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row's index travels as the event's argument, so all rows can run side by side in the
        // same frames and still be told apart in the log.
        std::string json = R"({"states": [{"name": "S", "clip": {"name": "C", "length": 1, "loop": )" +
                           std::string(rows[i].loop ? "true" : "false") + R"(, "events": [{"time": )" +
                           std::to_string(rows[i].time) + R"(, "function": "HitInt", "int": )" + std::to_string(i) + "}]}}]}";
        Make(json, "row" + std::to_string(i));
    }
    Frames(125);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(FramesOf("HitInt:" + std::to_string(i)), rows[i].frames)
            << "event at " << rows[i].time << (rows[i].loop ? " (looping)" : "");
}

TEST_F(AnimatorTest, EventsPassTheirArgument) {
    SceneObject* go = Make(R"({"states": [{"name": "S", "clip": {"name": "C", "length": 1, "events": [
        {"time": 0, "function": "Hit", "string": "gun1"},
        {"time": 0, "function": "HitFloat", "float": 0.5},
        {"time": 0, "function": "HitObject", "object": "Guns/Left"},
        {"time": 0, "function": "Tick"}]}}]})")->object();
    // These objects appear after the controller was set, so the path "Guns/Left" has to be looked
    // up when the animator runs, not when the controller is assigned.
    SceneObject* guns = World::Instance().CreateObject("Guns", go->transform());
    World::Instance().CreateObject("Left", guns->transform());
    Frames(1);
    // Events with the same time keep their order in the clip. The object event delivers the last
    // object on the path, Left.
    std::vector<Call> want = {{"Hit:gun1", 1}, {"HitFloat:0.500000", 1}, {"HitObject:Left", 1}, {"Tick", 1}};
    EXPECT_EQ(calls, want);
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    // Run can be entered from any state through its trigger. Its way back to Idle has neither
    // conditions nor an exit time and is taken when the clip ends, 0.5 s in.
    Animator* a = Make(R"({
      "parameters": [{"name": "state", "type": "int"}, {"name": "isHide", "type": "bool"},
                     {"name": "Run", "type": "trigger"}, {"name": "speedX", "type": "float"}],
      "states": [
        {"name": "Idle", "clip": {"name": "IdleClip", "length": 1, "loop": true},
         "transitions": [{"to": "Fly", "conditions": [{"param": "state", "equals": 1}]},
                         {"to": "Fast", "conditions": [{"param": "speedX", "greater": 2}]}]},
        {"name": "Fly", "clip": {"name": "FlyClip", "length": 1, "loop": true},
         "transitions": [{"to": "Hide", "conditions": [{"param": "isHide"}, {"param": "state", "notEqual": 0}]}]},
        {"name": "Hide", "clip": {"name": "HideClip", "length": 1},
         "transitions": [{"to": "Idle", "conditions": [{"param": "isHide", "is": false}]}]},
        {"name": "Fast", "clip": {"name": "FastClip", "length": 1}},
        {"name": "Run", "clip": {"name": "RunClip", "length": 0.5},
         "transitions": [{"to": "Idle"}]}],
      "anyState": [{"to": "Run", "conditions": [{"param": "Run"}]}]})");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    a->SetInteger("state", 1);
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Fly");
    EXPECT_EQ(a->CurrentClipName(), "FlyClip");
    // The way to Hide needs both conditions: isHide, and state other than 0, which still holds its
    // 1.
    a->SetBool("isHide", true);
    Frames(1);
    EXPECT_TRUE(a->IsName("Hide"));
    EXPECT_TRUE(a->IsName("Base Layer.Hide"));
    // state goes back to 0 as well, because Idle would otherwise leave for Fly again on the old 1.
    a->SetInteger("state", 0);
    a->SetBool("isHide", false);
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");

    a->SetTrigger("Run");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Run");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Run") << "the trigger is used up by its transition";
    // With the frame before, this makes 30 frames, or 0.5 s since Run was entered. A trigger still
    // set would have entered Run anew and put its end off.
    Frames(29); // 0.5 s into Run: its exit time sends it back
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    a->SetTrigger("Run");
    // Set and taken back before a frame ran, the trigger has no effect; speedX, being above 2,
    // decides the move out of Idle.
    a->ResetTrigger("Run");
    a->SetFloat("speedX", 3);
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Fast");
    EXPECT_FLOAT_EQ(a->GetFloat("speedX"), 3);
}

TEST_F(AnimatorTest, ExitTimeOnALoopWaitsForThePointInEachLoop) {
    // The exit time is a fraction of the loop, so in this 1 s clip the transition is open at 0.5,
    // 1.5 and so on.
    Animator* a = Make(R"({"parameters": [{"name": "go", "type": "bool"}],
      "states": [{"name": "A", "clip": {"name": "A", "length": 1, "loop": true},
                  "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"param": "go"}]}]},
                 {"name": "B", "clip": {"name": "B", "length": 1}}]})");
    Frames(40); // time 0.65: past the exit point of the first loop
    // The condition holds from 0.65, but this loop's exit point has passed. Leaving at once would
    // be wrong; the next chance is 1.5, in frame 91.
    a->SetBool("go", true);
    Frames(50); // time 1.48
    EXPECT_EQ(a->GetCurrentStateName(), "A");
    Frames(1); // time 1.5
    EXPECT_EQ(a->GetCurrentStateName(), "B");
}

TEST_F(AnimatorTest, HasParameterAndMissingParameters) {
    // The state has no clip; parameters and their defaults can be read before a frame has run.
    Animator* a = Make(R"({"parameters": [{"name": "phase", "type": "int", "default": 2}, {"name": "Left", "type": "bool", "default": true}],
                          "states": [{"name": "S"}]})");
    EXPECT_TRUE(a->HasParameter("phase"));
    EXPECT_TRUE(a->HasParameter("Left"));
    EXPECT_FALSE(a->HasParameter("left")) << "names compare exactly";
    EXPECT_FALSE(a->HasParameter("P0_S2"));
    EXPECT_EQ(a->GetInteger("phase"), 2);
    EXPECT_TRUE(a->GetBool("Left"));
    a->SetBool("P0_S2", false);       // no such parameter: nothing happens
    a->SetInteger("Left", 3);         // wrong type: nothing happens
    EXPECT_TRUE(a->GetBool("Left"));
    // A missing parameter reads as 0, and the failed writes above have added none, so the count
    // stays at two.
    EXPECT_EQ(a->GetInteger("nothing"), 0);
    EXPECT_EQ(a->parameterCount(), 2);
}

TEST_F(AnimatorTest, PlayRestartsAStateFromTimeZero) {
    // The curve runs x from 0 to 10 in one second, so the position shows the state's time: frame
    // 31 is at 0.5 s and x is 5.
    Animator* a = Make(R"({"states": [
        {"name": "Attack", "clip": {"name": "AttackClip", "length": 1, "events": [{"time": 0, "function": "Tick"}],
                                     "curves": [{"path": "", "property": "position.x", "keys": [[0, 0], [1, 10]]}]}},
        {"name": "Other", "clip": {"name": "OtherClip", "length": 1}}]})");
    Frames(31);
    EXPECT_NEAR(a->transform()->localPosition().x, 5, 1e-3);
    EXPECT_NEAR(a->NormalizedTime(), 0.5f, 1e-4);
    a->Play("Attack");
    EXPECT_EQ(a->GetCurrentStateName(), "Attack");
    // The frame after Play shows time 0 and not one step beyond it, and the event at time 0 fires
    // a second time, in frame 32.
    Frames(1);
    EXPECT_NEAR(a->NormalizedTime(), 0, 1e-6);
    EXPECT_NEAR(a->transform()->localPosition().x, 0, 1e-6);
    EXPECT_EQ(FramesOf("Tick"), (std::vector<uint64_t>{1, 32}));

    a->Play("Missing");
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Attack") << "an unknown state plays nothing new";
    a->Play("OtherClip"); // a clip's name reaches its state
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Other");
    // The third argument is the starting point. The next frame shows exactly that point, x = 10 *
    // 0.5; one step further would give about 5.17.
    a->Play("Attack", -1, 0.5f);
    Frames(1);
    EXPECT_NEAR(a->transform()->localPosition().x, 5, 1e-4);
}

TEST_F(AnimatorTest, AnEventThatPlaysAStateEntersItInTheSameFrame) {
    // Restart at 0.25 plays the same state again from inside its own event. Tick at 0.3 would be
    // due in frame 19, but by then the state has begun anew.
    Animator* a = Make(R"({"states": [
        {"name": "Loop", "clip": {"name": "L", "length": 0.5, "events": [{"time": 0.25, "function": "Restart", "string": "Loop"},
                                                                     {"time": 0.3, "function": "Tick"}]}}]})");
    Frames(16);
    EXPECT_EQ(FramesOf("Restart"), (std::vector<uint64_t>{16}));
    // The restart has already taken hold within frame 16, so the next 0.25 s end in frame 31, 15
    // frames later and not 16.
    EXPECT_NEAR(a->NormalizedTime(), 0, 1e-6);
    Frames(15);
    EXPECT_EQ(FramesOf("Restart"), (std::vector<uint64_t>{16, 31}));
    EXPECT_TRUE(FramesOf("Tick").empty()) << "the event after a restart never comes";
}

TEST_F(AnimatorTest, UnscaledModeRunsWhileTimeStands) {
    const char* json = R"({"states": [{"name": "Show", "clip": {"name": "Show", "length": 0.5,
        "curves": [{"path": "", "property": "scale", "keys": [[0, 0], [0.5, 1]]}],
        "events": [{"time": 0.5, "function": "Tick"}]}}]})";
    Animator* scaled = Make(json, "scaled");
    Animator* unscaled = Make(json, "unscaled");
    // Both animators share the same clip; just this one leaves the time scale out of account.
    unscaled->updateMode = AnimatorUpdateMode::UnscaledTime;
    Time::SetTimeScale(0);
    Frames(31);
    // The stopped one still entered its state and applied the first key, scale 0. The other has
    // run 30 steps, 0.5 s, to its last key. The single "scale" curve drives x and y alike.
    EXPECT_NEAR(scaled->transform()->localScale().x, 0, 1e-6);
    EXPECT_NEAR(unscaled->transform()->localScale().x, 1, 1e-5);
    EXPECT_NEAR(unscaled->transform()->localScale().y, 1, 1e-5);
    // One Tick in all: the stopped animator does not reach its event.
    EXPECT_EQ(calls.size(), 1u);
    // The time scale is global, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroHoldsIt) {
    // The state's speed and the animator's multiply: 2 * 0.5 = 1. After 61 frames one second has
    // passed, a quarter of the 4 s clip.
    Animator* a = Make(R"({"states": [{"name": "S", "speed": 2, "clip": {"name": "C", "length": 4, "loop": true}}]})");
    a->speed = 0.5f;
    Frames(61);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-4);
    a->speed = 0;
    // At the former speed these frames would have brought it to 0.375.
    Frames(30);
    EXPECT_NEAR(a->NormalizedTime(), 0.25f, 1e-4);
}

TEST_F(AnimatorTest, ControllerFileListsItsClipsWithLengths) {
    SceneObject* go = SceneObject::Create("popup");
    auto* tint = go->AddComponent<TestTint>();
    auto* a = go->AddComponent<Animator>();
    // Loads the controller by name from a file, unlike the inline ones. Its clips and the default
    // of "open" can be read before the first frame.
    a->SetController("Popup");
    std::vector<AnimatorClipInfo> clips = a->GetClips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[0].name, "Show");
    EXPECT_FLOAT_EQ(clips[0].length, 0.25f);
    EXPECT_EQ(clips[1].name, "Hide");
    EXPECT_FLOAT_EQ(clips[1].length, 0.3f);
    EXPECT_EQ(clips[2].name, "Blink") << "a clip from its own file";
    EXPECT_FLOAT_EQ(a->GetClipLength("Blink"), 0.5f);
    // An unknown clip name gives length 0 and no error.
    EXPECT_EQ(a->GetClipLength("Nope"), 0);
    EXPECT_TRUE(a->GetBool("open"));

    Frames(1);
    EXPECT_EQ(a->CurrentClipName(), "Show");
    EXPECT_FLOAT_EQ(a->CurrentClipLength(), 0.25f);
    EXPECT_NEAR(go->transform()->localScale().x, 0.5f, 1e-6);
    Frames(15); // the show clip ends at 0.25 s and the state moves on
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-6);
    // Idle was entered in frame 16 at time 0, so these 15 frames are counted from there: half of
    // the 0.5 s blink.
    Frames(15); // 0.25 s into the blink
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3);

    go->SetActive(false);
    // No frame runs between switching off and this check; the empty name must come at once.
    EXPECT_EQ(a->CurrentClipName(), "") << "nothing plays on an object that is off";
}

TEST_F(AnimatorTest, CurvesDriveAlphaSpriteActiveAndTransform) {
    // Number curves are blended between keys, while sprite and active hold a key's value until the
    // next is reached. A curve with one key holds it throughout. The path "Missing" has no object,
    // and that must not disturb the other curves.
    Animator* a = Make(R"({"states": [{"name": "S", "clip": {"name": "C", "length": 1, "curves": [
        {"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.5, 1]]},
        {"path": "Panel", "property": "color.r", "keys": [[0, 0.2]]},
        {"path": "Body", "property": "sprite", "keys": [[0, "ship_a"], [0.5, "ship_b"]]},
        {"path": "Fx", "property": "active", "keys": [[0, false], [0.25, true], [0.75, false]]},
        {"path": "Body/Gun", "property": "rotation", "keys": [[0, 0], [1, 90]]},
        {"path": "Body/Gun", "property": "position.y", "keys": [[0, 1], [1, 3]]},
        {"path": "Body/Gun", "property": "scale.y", "keys": [[0, 2]]},
        {"path": "Missing", "property": "alpha", "keys": [[0, 0.3]]}]}}]})");
    Transform* root = a->transform();
    auto* panel = World::Instance().CreateObject("Panel", root)->AddComponent<TestTint>();
    SceneObject* body = World::Instance().CreateObject("Body", root);
    auto* bodyTint = body->AddComponent<TestTint>();
    SceneObject* gun = World::Instance().CreateObject("Gun", body->transform());
    SceneObject* fx = World::Instance().CreateObject("Fx", root);

    // The first frame applies time 0 to every target it finds, so Fx, created switched on, is
    // turned off here.
    Frames(1);
    EXPECT_FLOAT_EQ(panel->color.a, 0);
    EXPECT_FLOAT_EQ(panel->color.r, 0.2f);
    EXPECT_EQ(bodyTint->sprite, "ship_a");
    EXPECT_FALSE(fx->activeSelf());
    Frames(15); // 0.25 s
    // Halfway between the alpha keys at 0 and 0.5. The active key at exactly 0.25 already counts,
    // while the sprite waits for its key at 0.5.
    EXPECT_NEAR(panel->color.a, 0.5f, 1e-5);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(bodyTint->sprite, "ship_a");
    Frames(15); // 0.5 s
    EXPECT_EQ(bodyTint->sprite, "ship_b");
    // Half of the way to 90 degrees; y is likewise halfway from 1 to 3. The scale.y curve leaves x
    // at 1.
    EXPECT_NEAR(gun->transform()->localRotation(), 45, 1e-3);
    EXPECT_NEAR(gun->transform()->localPosition().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(gun->transform()->localScale().y, 2);
    EXPECT_FLOAT_EQ(gun->transform()->localScale().x, 1);
    // Frame 76 is at 1.25 s, past the 1 s clip, which does not loop.
    Frames(45); // past the end: the last values hold
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_FLOAT_EQ(panel->color.a, 1);
    EXPECT_NEAR(gun->transform()->localRotation(), 90, 1e-4);
}

// Switched on by its animator's curve, it gives that animator another controller (the only hold on
// the old one).
class SwapControllerOnEnable : public Component {
public:
    Animator* animator = nullptr;
    std::shared_ptr<const AnimatorController> next;
    // Runs in the middle of the animator's curve pass, when the "active" curve switches this
    // object on. The test for null lets it pass quietly while its fields are not filled in.
    void OnEnable() override {
        if (animator && next) animator->SetControllerAsset(std::move(next));
    }
    bool WantsUpdate() const override { return false; }
};

TEST_F(AnimatorTest, ACurveWhoseSwitchSwapsTheControllerEndsThatFramesCurves) {
    Animator* a = Make(R"({"states": [{"name": "Old", "clip": {"name": "OldClip", "length": 1, "curves": [
        {"path": "Fx", "property": "active", "keys": [[0, true]]},
        {"path": "Body", "property": "rotation", "keys": [[0, 30]]}]}}]})");
    SceneObject* fx = World::Instance().CreateObject("Fx", a->transform());
    // Fx has to start switched off: only then is the curve's "true" a real change that calls
    // OnEnable, and the fields below can be set before it.
    fx->SetActive(false);
    SceneObject* body = World::Instance().CreateObject("Body", a->transform());
    auto* swap = fx->AddComponent<SwapControllerOnEnable>();
    swap->animator = a;
    swap->next = Controller(R"({"states": [{"name": "New", "clip": {"name": "NewClip", "length": 1, "curves": [
        {"path": "Body", "property": "rotation", "keys": [[0, 60]]}]}}]})");

    Frames(1);
    EXPECT_TRUE(fx->activeSelf());
    // The Fx curve comes first and swaps the controller. Going on to the Body curve would write 30
    // and could read the data of a controller already released. The new controller's 60 arrives a
    // frame later.
    EXPECT_FLOAT_EQ(body->transform()->localRotation(), 0) << "the old clip's later curves are not applied";
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "New");
    EXPECT_FLOAT_EQ(body->transform()->localRotation(), 60);
}

TEST_F(AnimatorTest, SwitchedOffItReturnsToItsDefaults) {
    Animator* a = Make(R"({"parameters": [{"name": "state", "type": "int"}],
      "states": [{"name": "Idle", "clip": {"name": "I", "length": 1, "loop": true, "events": [{"time": 0, "function": "Tick"}]},
                  "transitions": [{"to": "Fly", "conditions": [{"param": "state", "equals": 1}]}]},
                 {"name": "Fly", "clip": {"name": "F", "length": 1, "loop": true}}]})");
    // Set before the first frame, yet Idle is still entered in frame 1 and logs its Tick; the move
    // to Fly follows in frame 2.
    a->SetInteger("state", 1);
    Frames(3);
    EXPECT_EQ(a->GetCurrentStateName(), "Fly");
    a->object()->SetActive(false);
    Frames(2);
    EXPECT_EQ(FramesOf("Tick"), (std::vector<uint64_t>{1}));
    a->object()->SetActive(true);
    // Back at its default as soon as the object is on, without waiting for a frame.
    EXPECT_EQ(a->GetInteger("state"), 0);
    a->SetInteger("state", 1); // set while switching on (as an enemy's enable step does) survives
    Frames(1);
    // Frames 4 and 5 passed while it was off, so this is frame 6. Idle, the first state, is
    // entered at time 0 and fires its Tick again; the transition on state = 1 is taken in the
    // frame after.
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    EXPECT_EQ(FramesOf("Tick"), (std::vector<uint64_t>{1, 6}));
    Frames(1);
    EXPECT_EQ(a->GetCurrentStateName(), "Fly");
}

TEST_F(AnimatorTest, BrokenOrMissingControllerIsHarmless) {
    SceneObject* go = SceneObject::Create("x");
    auto* a = go->AddComponent<Animator>();
    // The load fails without an exception and leaves no controller. Every call below must cope
    // with that: setters and Play do nothing, and names and lists come back empty.
    a->SetController("Broken");
    EXPECT_FALSE(a->HasController());
    EXPECT_FALSE(a->HasParameter("x"));
    a->Play("Anything");
    a->SetTrigger("t");
    Frames(2);
    EXPECT_EQ(a->GetCurrentStateName(), "");
    EXPECT_TRUE(a->GetClips().empty());
    a->SetController("NoSuchController");
    Frames(1);
    EXPECT_EQ(a->CurrentClipName(), "");
}

namespace {
// A bare participant of the animation phase: notes its ticks and runs, once, what a test gives it.
class NotedTicker : public AnimationTicker {
public:
    explicit NotedTicker(std::string label_) : label(std::move(label_)) {}
    std::string label;
    std::function<void()> onTick;
    void AnimationTick() override {
        calls.push_back({label, Time::frameCount()});
        // The action is taken out of onTick before it is called, so later ticks just write their
        // label.
        if (onTick) std::exchange(onTick, {})();
    }
};
} // namespace

// The phase ticks in the order of joining while participants leave and join during it, and a
// participant that leaves after the tick moved it down past a hole is really gone.
TEST_F(AnimatorTest, ThePhaseKeepsItsOrderWhileParticipantsLeaveAndJoinDuringIt) {
    // "frame" is the expected order in the frame in which the action takes effect, "next" the
    // order in the one after it.
    struct Case {
        const char* what;
        std::function<void(std::vector<std::unique_ptr<NotedTicker>>&)> act; // a, b, c, d and e
        std::vector<std::string> frame, next;
    };
    const Case cases[] = {
        {"a later one leaves", [](auto& t) { t[0]->onTick = [b = t[1].get()] { AnimationSystem::Leave(b); }; },
         {"a", "c", "d"}, {"a", "c", "d"}},
        {"one joins: it ticks from the next frame",
         [](auto& t) { t[0]->onTick = [e = t[4].get()] { AnimationSystem::Join(e); }; },
         {"a", "b", "c", "d"}, {"a", "b", "c", "d", "e"}},
        {"after a hole, one the tick moved leaves",
         [](auto& t) {
             // Leaving between frames opens a hole at the front, and the next tick moves the
             // others down as it goes. When c runs, b has ticked and sits in a new place; leaving
             // must find it there, or it would tick again next frame.
             AnimationSystem::Leave(t[0].get());
             t[2]->onTick = [b = t[1].get()] { AnimationSystem::Leave(b); };
         },
         {"b", "c", "d"}, {"c", "d"}},
        {"after a hole, one the tick moved leaves and joins again",
         [](auto& t) {
             AnimationSystem::Leave(t[0].get());
             // d is last, so b leaves and joins when the whole phase has nearly passed. It must
             // not tick twice in this frame, and it comes back at the end: c, d, b.
             t[3]->onTick = [b = t[1].get()] {
                 AnimationSystem::Leave(b);
                 AnimationSystem::Join(b);
             };
         },
         {"b", "c", "d"}, {"c", "d", "b"}},
        {"after a hole, one the tick moved is deleted",
         [](auto& t) {
             AnimationSystem::Leave(t[0].get());
             // No Leave is called here. Deleting the ticker has to take it out of the phase by
             // itself, or the next frame would call a dead object. The vector is captured by
             // reference because it owns the ticker.
             t[2]->onTick = [&t] { t[1].reset(); };
         },
         {"b", "c", "d"}, {"c", "d"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<std::unique_ptr<NotedTicker>> tickers;
        for (const char* label : {"a", "b", "c", "d", "e"}) tickers.push_back(std::make_unique<NotedTicker>(label));
        // Four join; e is kept back for the case in which one joins during the tick.
        for (size_t i = 0; i < 4; ++i) AnimationSystem::Join(tickers[i].get());
        // One plain frame first, so that a to d are settled in the phase before the case acts. Its
        // log entries are cleared below.
        Frames(1);
        test.act(tickers);
        // Reads the log and empties it, so each call gives the order of one frame.
        auto labels = [] {
            std::vector<std::string> out;
            for (const Call& c : calls) out.push_back(c.what);
            calls.clear();
            return out;
        };
        calls.clear();
        Frames(1);
        EXPECT_EQ(labels(), test.frame);
        Frames(1);
        EXPECT_EQ(labels(), test.next);
        tickers.clear();
    }
}
