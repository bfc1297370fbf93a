/*
 * Checks camera conversions, the choice of main camera, sprite bounds and sorting orders against
 * values worked out by hand. Each test builds its own objects in the world, changes a transform or
 * a switch, and reads the result straight away without stepping a frame. The expected screen
 * values assume a view of 720x1280 pixels whose y grows upwards.
 */
#include "helpers/EngineTest.h"

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

using namespace engine;

namespace {
// The camera sits on an object of its own, so tests switch off or destroy that object to take the
// camera out of use.
Camera* MakeCamera(Vec3 pos, float size, float rotation) {
    SceneObject* go = SceneObject::Create("Camera");
    go->transform()->SetPosition(pos);
    go->transform()->SetRotation(rotation);
    auto* c = go->AddComponent<Camera>();
    c->orthographicSize = size;
    return c;
}

void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
} // namespace

using CameraTest = EngineTest;

TEST_F(CameraTest, ConversionsMatchTheViewAndRoundTrip) {
    struct Case {
        Vec3 pos;
        float size, rotation;
    };
    for (const Case& c : {Case{{0, 0, -10}, 6.4f, 0}, Case{{1, 2, -10}, 5, 0}, Case{{-3, 7, -5}, 9.6f, 30}}) {
        Camera* cam = MakeCamera(c.pos, c.size, c.rotation);
        // The camera's own position is the middle of the view; its z is depth zero.
        ExpectNear(cam->WorldToScreenPoint({c.pos.x, c.pos.y, 0}), {360, 640, -c.pos.z});
        // The viewport runs from 0 to 1 on both axes. This point shares the camera's z, so its
        // depth is 0, whereas a point at z 0 is -pos.z away.
        ExpectNear(cam->WorldToViewportPoint({c.pos.x, c.pos.y, c.pos.z}), {0.5f, 0.5f, 0});
        // Under rotation the edges of the view no longer lie straight above or beside the camera,
        // so these offsets hold only at angle 0.
        if (c.rotation == 0) {
            // orthographicSize is half the height; the width follows the 720x1280 view.
            ExpectNear(cam->WorldToScreenPoint({c.pos.x, c.pos.y + c.size, 0}), {360, 1280, -c.pos.z});
            // 0.5625 is 720/1280. For size 5 the half width is 2.8125, which puts this point on
            // the lower left corner.
            ExpectNear(cam->WorldToViewportPoint({c.pos.x - c.size * 0.5625f, c.pos.y - c.size, 0}), {0, 0, -c.pos.z});
        }
        // The depth in the converted point carries the world z, so points off the z = 0 plane come
        // back whole too.
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2.5f, -1.25f, 3}, Vec3{-7, 11, 0}}) {
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p);
        }
        // Removes this case's camera before the next one is made.
        World::Instance().DestroyImmediate(cam->object());
    }
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, 5, 0);
    Camera* second = MakeCamera({}, 5, 0);
    EXPECT_EQ(Camera::main(), first);
    first->object()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    first->object()->SetActive(true);
    EXPECT_EQ(Camera::main(), second) << "switched on again, it comes after the other";
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Only the second camera is left, and it is still disabled from above.
    World::Instance().DestroyImmediate(first->object());
    EXPECT_EQ(Camera::main(), nullptr) << "a switched-off camera is never the main one";
}

TEST_F(CameraTest, TallScreensKeepTheDesignWidth) {
    // A 16:9 design shown on a taller 19.5:9 screen grows its half height to keep the width.
    float size = Camera::SizeToKeepWidth(6.4f, 9.0f / 16.0f, 9.0f / 19.5f);
    // Half height times aspect is half the width: 6.4 * 9/16 = 3.6, so the taller screen needs 3.6
    // * 19.5/9 = 7.8.
    EXPECT_NEAR(size * 9.0f / 19.5f, 6.4f * 9.0f / 16.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Camera::SizeToKeepWidth(6.4f, 9.0f / 16.0f, 3.0f / 4.0f), 6.4f); // wider: unchanged
}

TEST_F(CameraTest, SpriteBoundsFollowScaleRotationAndPivot) {
    SceneObject* go = SceneObject::Create("Sprite");
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = "test_red"; // 32 px at 32 px per unit: one unit square, pivot in the middle
    go->transform()->SetPosition({1, 2, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    // x and y are the lower left corner: the centre (1, 2) less half of the 2 by 1 size gives (0,
    // 1.5).
    Rect b = s->bounds();
    EXPECT_NEAR(b.x, 0, 1e-4);
    EXPECT_NEAR(b.y, 1.5f, 1e-4);
    EXPECT_NEAR(b.width, 2, 1e-4);
    EXPECT_NEAR(b.height, 1, 1e-4);
    go->transform()->SetRotation(90);
    // Bounds stay parallel to the axes, so a quarter turn swaps width and height.
    b = s->bounds();
    EXPECT_NEAR(b.width, 1, 1e-4);
    EXPECT_NEAR(b.height, 2, 1e-4);
}

TEST_F(CameraTest, SortingOrderReachesTheWholeTreeInactiveToo) {
    SceneObject* root = SceneObject::Create("Root");
    auto* a = root->AddComponent<SpriteRenderer>();
    // The child is made inactive, to show that the walk does not skip it.
    SceneObject* child = World::Instance().CreateObject("Child", root->transform(), false);
    auto* b = child->AddComponent<SpriteRenderer>();
    b->sortingOrder = 3;
    // Set overwrites the child's own 3, while Add below shifts what each renderer has: 7 - 2 = 5.
    SetSortingOrderRecursive(root, 7);
    EXPECT_EQ(a->sortingOrder, 7);
    EXPECT_EQ(b->sortingOrder, 7);
    AddSortingOrderRecursive(root, -2);
    EXPECT_EQ(a->sortingOrder, 5);
    EXPECT_EQ(b->sortingOrder, 5);
}
