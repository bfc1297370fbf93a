// An interface image stretched into a line must start at A and end at B, whatever its parent's scale.
#include "CoreTest.h"

#include "core/QXUtils.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

class UIDrawLineTest : public CoreTest {
protected:
    // The parent gets its scale first, and the line is attached with false so that it takes that
    // scale on instead of keeping its own size in the world.
    Image* LineUnder(Vec3 parentScale) {
        SceneObject* parent = SceneObject::Create("Panel");
        parent->AddComponent<RectTransform>();
        parent->transform()->SetLocalScale(parentScale);
        SceneObject* go = SceneObject::Create("Line");
        go->AddComponent<RectTransform>();
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<Image>();
    }
};

TEST_F(UIDrawLineTest, LineRunsFromAToB) {
    struct Case {
        Vec3 scale;
        Vec3 a, b;
    };
    // The same ends need a different sizeDelta under each scale. From (100, 200) to (400, 600) is
    // 500 long, so the width is 500 at scale 1 and 250 at scale 2. The last row is about 206.2
    // long and needs about 412.3 at scale 0.5.
    const Case cases[] = {
        {{1, 1, 1}, {100, 200, 0}, {400, 600, 0}},
        {{2, 2, 1}, {100, 200, 0}, {400, 600, 0}},
        {{0.5f, 0.5f, 1}, {300, 300, 0}, {100, 250, 0}}, // pointing left and down
    };
    for (const Case& c : cases) {
        Image* image = LineUnder(c.scale);
        QXUtils::UIDrawLine(c.a, c.b, image, 8, true);
        RectTransform* rect = image->rectTransform();
        // With the pivot in the middle of the left edge, the position is the start of the line and
        // the local point (width, 0) is its end.
        EXPECT_EQ(rect->pivot, (Vec2{0, 0.5f}));
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, 8);
        Vec3 start = rect->position();
        Vec3 end = rect->TransformPoint({rect->sizeDelta.x, 0, 0});
        EXPECT_NEAR(start.x, c.a.x, 0.01f);
        EXPECT_NEAR(start.y, c.a.y, 0.01f);
        EXPECT_NEAR(end.x, c.b.x, 0.01f);
        EXPECT_NEAR(end.y, c.b.y, 0.01f);
    }
}

TEST_F(UIDrawLineTest, WithoutReposTheLineKeepsItsPlace) {
    Image* image = LineUnder({1, 1, 1});
    image->rectTransform()->SetPosition({50, 60, 0});
    // With false as the last argument only the angle and the length follow the points: straight up
    // is 90 degrees, 100 long.
    QXUtils::UIDrawLine({0, 0, 0}, {0, 100, 0}, image, 4, false);
    EXPECT_NEAR(image->rectTransform()->position().x, 50, 0.01f);
    EXPECT_NEAR(image->rectTransform()->position().y, 60, 0.01f);
    EXPECT_NEAR(image->rectTransform()->rotation(), 90, 0.01f);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta.x, 100);
    QXUtils::UIDrawLine({0, 0, 0}, {0, 100, 0}, nullptr, 4, true); // no image: nothing to do
}
