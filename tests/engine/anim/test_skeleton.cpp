/*
 * Plays the animations of small test skeletons through SkeletonAnimation and its track state, and
 * checks what plays when, which events fire and what the pose looks like. Make wakes a component
 * with its data, animation and skin already named, and Listen turns the state's callbacks into
 * strings in the log. Tests step whole frames and compare against times in the animation, so 0.4 s
 * means 24 frames. Callbacks may change the tracks while those are being advanced, and unknown
 * names must leave the component usable.
 */
#include "helpers/EngineTest.h"

#include "engine/anim/SkeletonAnimation.h"

#include <string>
#include <vector>

using namespace engine;

class SkeletonTest : public EngineTest {
protected:
    // Creates the object inactive and names data, animation and skin before waking it, because the
    // starting animation and skin are taken from these fields.
    SkeletonAnimation* Make(const std::string& data, const std::string& anim = "", const std::string& skin = "") {
        SceneObject* go = World::Instance().CreateObject("ship", nullptr, false);
        auto* s = go->AddComponent<SkeletonAnimation>();
        s->skeletonData = data;
        s->animationName = anim;
        s->initialSkinName = skin;
        go->SetActive(true);
        return s;
    }
    std::vector<std::string> log;
    // Appends completions as "complete:shot" and events as "event:fire/gun@6": the name, the
    // string if not empty, the integer if not 0, then the frame. Completions carry no frame. The
    // handlers write to this fixture's log, so they must not be called after the test ends.
    void Listen(SkeletonAnimation* s) {
        s->state().complete.Add([this](TrackEntry* e) { log.push_back("complete:" + e->animationName()); });
        s->state().event.Add([this](TrackEntry*, const SkeletonEvent& ev) {
            log.push_back("event:" + ev.name + (ev.stringValue.empty() ? "" : "/" + ev.stringValue) +
                          (ev.intValue ? "/" + std::to_string(ev.intValue) : "") + "@" + std::to_string(Time::frameCount()));
        });
    }
};

TEST_F(SkeletonTest, QueuedAnimationFollowsTheCurrentOne) {
    SkeletonAnimation* s = Make("TestShip");
    Listen(s);
    TrackEntry* shot = s->state().SetAnimation(0, "shot", false);
    ASSERT_NE(shot, nullptr);
    // With a delay of 0 the entry waits for the current one to end instead of replacing it.
    s->state().AddAnimation(0, "idle", true, 0);
    EXPECT_EQ(s->CurrentAnimationName(0), "shot");
    EXPECT_EQ(s->state().QueuedCount(0), 1u);
    Frames(23);
    EXPECT_EQ(s->CurrentAnimationName(0), "shot");
    Frames(1); // 0.4 s: the shot ends and idle takes over
    EXPECT_EQ(s->CurrentAnimationName(0), "idle");
    EXPECT_EQ(s->state().QueuedCount(0), 0u);
    // The event at the very start fires in frame 1, and the completion comes after the events of
    // its animation.
    std::vector<std::string> want = {"event:aim@1", "event:fire/gun@6", "complete:shot"};
    EXPECT_EQ(log, want);
}

TEST_F(SkeletonTest, DelayedStartOnAnEmptyTrackAndClearing) {
    SkeletonAnimation* s = Make("TestShip");
    // On an empty track the entry becomes current at once but holds at time 0 until its delay is
    // over.
    s->state().AddAnimation(1, "shot", false, 0.5f);
    EXPECT_EQ(s->CurrentAnimationName(1), "shot");
    Frames(29);
    EXPECT_FLOAT_EQ(s->state().GetCurrent(1)->trackTime, 0);
    // Frame 30 reaches the delay of 0.5 s with nothing to spare, so the time is still about 0; the
    // frames after it move it on.
    Frames(1);
    EXPECT_NEAR(s->state().GetCurrent(1)->trackTime, 0, 1e-4);
    Frames(6);
    EXPECT_GT(s->state().GetCurrent(1)->trackTime, 0);
    s->state().SetAnimation(0, "run", true);
    // Clearing one track leaves the others playing, and a cleared track answers with an empty
    // name.
    s->state().ClearTrack(1);
    EXPECT_EQ(s->CurrentAnimationName(1), "");
    EXPECT_EQ(s->CurrentAnimationName(0), "run");
    s->state().ClearTracks();
    EXPECT_EQ(s->state().GetCurrent(0), nullptr);
    Frames(2); // nothing to play: no trouble
}

TEST_F(SkeletonTest, LoopingAnimationCompletesAndFiresEveryLoop) {
    SkeletonAnimation* s = Make("TestShip", "run");
    Listen(s);
    Frames(1);
    EXPECT_EQ(s->CurrentAnimationName(), "run") << "the starting animation plays on track 0";
    // "step" sits at 0.25 of a 0.5 s loop; a track plays 1/60 s in every frame from frame 1 on.
    Frames(75);
    // A loop is 30 frames and the event comes 15 frames into it: 15, 45 and 75. The 76 frames run
    // so far hold two completions, at 30 and 60, and stop short of the third at 90.
    std::vector<std::string> want = {"event:step/7@15", "complete:run", "event:step/7@45", "complete:run", "event:step/7@75"};
    EXPECT_EQ(log, want);
}

TEST_F(SkeletonTest, ACompleteHandlerMayReplaceTheAnimation) {
    SkeletonAnimation* s = Make("TestShip");
    s->state().complete.Add([s](TrackEntry* e) {
        // The name check matters, as "run" loops and its own completions arrive here too; without
        // it each would start "run" again.
        if (e->animationName() == "shot") s->state().SetAnimation(0, "run", true);
    });
    TrackEntry* entry = s->state().SetAnimation(0, "shot", false);
    int own = 0;
    // The entry's own handler must still be called, once, although the state's handler replaces
    // that entry during the same completion.
    entry->complete.Add([&own](TrackEntry*) { ++own; });
    Frames(30);
    EXPECT_EQ(s->CurrentAnimationName(), "run");
    EXPECT_EQ(own, 1);
    // An unknown name gives null and leaves the track as it was.
    EXPECT_EQ(s->state().SetAnimation(0, "no such animation", true), nullptr);
    EXPECT_EQ(s->CurrentAnimationName(), "run");
}

TEST_F(SkeletonTest, NonLoopingEntryHoldsAfterItCompletes) {
    SkeletonAnimation* s = Make("TestShip");
    s->state().SetAnimation(0, "die", false);
    Frames(60);
    EXPECT_EQ(s->CurrentAnimationName(), "die");
    // With nothing queued, a finished entry stays current and keeps its last pose.
    EXPECT_TRUE(s->state().GetCurrent(0)->IsComplete());
    auto pose = s->Pose();
    ASSERT_FALSE(pose.empty());
    EXPECT_FLOAT_EQ(pose[0].color.a, 0) << "the ramp faded it out and holds there";
}

TEST_F(SkeletonTest, SkinsPickTheSprites) {
    SkeletonAnimation* s = Make("TestShip", "", "body 2");
    EXPECT_EQ(s->SkinName(), "body 2");
    // Finds the body by its width, the distance in x between opposite corners. The "?" tells a
    // missing body from one whose sprite name is empty.
    auto spriteOfBody = [s] {
        for (auto& p : s->Pose())
            if (p.corners[2].x - p.corners[0].x > 0.9f) return p.sprite; // the 1 x 1 body, not the flame
        return std::string("?");
    };
    // Sprites without art draw as flat quads: the name is kept by the skin, not the drawing.
    EXPECT_EQ(s->Data()->SpriteFor(s->Data()->parts[1], s->Data()->FindSkin("body 2")), "test_ship_2");
    EXPECT_TRUE(s->SetSkinNumber(3));
    EXPECT_EQ(s->SkinName(), "body 3");
    EXPECT_EQ(s->Data()->SpriteFor(s->Data()->parts[1], s->Data()->FindSkin(s->SkinName())), "test_ship_3");
    // A skin that does not exist is refused and the current one stays.
    EXPECT_FALSE(s->SetSkin("body 9"));
    EXPECT_EQ(s->SkinName(), "body 3");
    EXPECT_EQ(spriteOfBody(), "");
    EXPECT_EQ(Make("TestShip", "", "nope")->SkinName(), "default");
}

TEST_F(SkeletonTest, SkeletonDataSwapsAtRunTime) {
    SkeletonAnimation* s = Make("TestEnemyA", "fly", "2");
    Frames(3);
    EXPECT_EQ(s->SkinName(), "2");
    // The swap reads the initial skin again, so it has to be set before SetSkeletonData; the
    // starting animation is also played anew.
    s->initialSkinName = "3";
    s->SetSkeletonData("TestEnemyB");
    EXPECT_EQ(s->SkeletonDataName(), "TestEnemyB");
    EXPECT_EQ(s->SkinName(), "3");
    EXPECT_EQ(s->CurrentAnimationName(), "fly");
    EXPECT_FLOAT_EQ(s->state().GetCurrent(0)->trackTime, 0) << "a fresh start";
    EXPECT_NE(s->Data()->FindAnimation("attack"), nullptr);
    // Unknown data leaves the component without a skeleton: setting a skin or an animation then
    // fails quietly, and frames still run.
    s->SetSkeletonData("NoSuchSkeleton");
    EXPECT_FALSE(s->valid());
    EXPECT_FALSE(s->SetSkin("1"));
    EXPECT_EQ(s->state().SetAnimation(0, "fly", true), nullptr);
    Frames(2);
}

TEST_F(SkeletonTest, PartsMoveWhileAnimating) {
    SkeletonAnimation* s = Make("TestShip", "run", "body 1");
    s->transform()->SetPosition({2, 3, 0});
    Frames(1);
    auto a = s->Pose();
    Frames(8); // an eighth of a second into the bob
    auto b = s->Pose();
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    // The flame (order -1) comes first; the body bobs up.
    EXPECT_NEAR((a[1].corners[0].x + a[1].corners[2].x) / 2, 2, 1e-4);
    // Halfway between two opposite corners is the body's centre, in world units. After one frame
    // the bob has moved it less than 0.03 from the object's y of 3.
    EXPECT_NEAR((a[1].corners[0].y + a[1].corners[2].y) / 2, 3, 0.03);
    EXPECT_GT((b[1].corners[0].y + b[1].corners[2].y) / 2, 3.05f);
    EXPECT_NE(a[0].corners[2].x - a[0].corners[0].x, b[0].corners[2].x - b[0].corners[0].x) << "the flame pulses";
    DrawList list;
    World::Instance().DrawAll(list);
    EXPECT_EQ(list.Items().size(), 2u);
    s->SetColor(Color::White().WithAlpha(0.5f));
    // The tint shows in the pose at once, with no frame needed.
    EXPECT_FLOAT_EQ(s->Pose()[1].color.a, 0.5f);
}
