// Battle effects: the health bar's fill and percentage, and the bullet group that retires itself.
#include "../helpers/EngineTest.h"

#include "battle/BulletAutoRelease.h"
#include "battle/QXProgressBar.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

using BattleEffects = EngineTest;

// Drives a QXProgressBar and a BulletAutoRelease on bare scene objects. The bar is read straight
// after SetProgress, with no frame in between, while the group notices its children's state from
// frame to frame, so Frames must run before it is checked. The bull flag decides how a group ends:
// set, it is switched off for reuse; left alone, it is destroyed.
TEST_F(BattleEffects, TheHealthBarClampsItsFillAndRoundsItsPercentageUp) {
    SceneObject* go = SceneObject::Create("Bar");
    auto* bar = go->AddComponent<QXProgressBar>();
    bar->imgFill = go->AddComponent<Image>();
    bar->txtPercentage = go->AddComponent<Text>();
    // 0.333 is 33.3 %, shown as 34 %, while 0.5 is exact and stays at 50 %. 1.2 and -1 are cut to
    // 1 and 0, and the text agrees with the cut value.
    const struct {
        float set, fill;
        const char* text;
    } cases[] = {{1.2f, 1, "100%"}, {0.333f, 0.333f, "34%"}, {-1, 0, "0%"}, {0.5f, 0.5f, "50%"}};
    for (const auto& c : cases) {
        bar->SetProgress(c.set);
        EXPECT_FLOAT_EQ(bar->progress(), c.fill);
        EXPECT_EQ(bar->txtPercentage.Get()->text, c.text);
    }
}

TEST_F(BattleEffects, AReusableGroupHidesWithItsLastChildAndComesBackFull) {
    SceneObject* group = SceneObject::Create("Group");
    for (int i = 0; i < 3; ++i) World::Instance().CreateObject("Bullet" + std::to_string(i), group->transform());
    auto* release = group->AddComponent<BulletAutoRelease>();
    release->bull = true;
    Frames(1);
    const auto& children = group->transform()->Children();
    children[0]->object()->SetActive(false);
    children[1]->object()->SetActive(false);
    Frames(1);
    EXPECT_TRUE(group->activeSelf());
    children[2]->object()->SetActive(false);
    Frames(1);
    EXPECT_FALSE(group->activeSelf());
    // No frame follows this call, so the children must be switched back on within SetActive
    // itself.
    group->SetActive(true);
    for (Transform* child : children) EXPECT_TRUE(child->object()->activeSelf());
}

TEST_F(BattleEffects, AOneOffGroupRemovesItselfOnceItsChildrenAreGone) {
    SceneObject* group = SceneObject::Create("Group");
    SceneObject* child = World::Instance().CreateObject("Bullet", group->transform());
    group->AddComponent<BulletAutoRelease>();
    // The Ref reads null once the object is destroyed; the raw pointer could not be tested then.
    Ref<SceneObject> handle(group);
    Frames(2);
    EXPECT_TRUE(handle.Get());
    engine::Destroy(child);
    Frames(2);
    EXPECT_FALSE(handle.Get());
}
