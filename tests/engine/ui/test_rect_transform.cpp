/*
 * Checks where rectangles land when built from anchors, pivot, position and size, on a view of
 * 720x1280 pixels. The tests build a canvas and child rectangles with the fixture's helpers,
 * change an input such as the parent, its size or a world position, then compare WorldRect with
 * expected screen pixels. Rectangles are a lower-left corner plus a size, with y growing upward.
 * The expected numbers depend on the view size and on a centred pivot where none is passed.
 */
#include "UiTestHelpers.h"

#include "engine/Instantiate.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect expectedScreen; // lower-left x, y, width, height
    // Each corner is measured from its own anchor: offsetMin is the lower-left corner from
    // anchorMin, offsetMax the upper-right from anchorMax. A stretched rectangle inset on its
    // right therefore has a negative offsetMax.
    Vec2 offsetMin, offsetMax;
};

// The parent is 400x200 centred on the view: x 160..560, y 540..740.
const RectCase RECT_CASES[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {310, 615, 100, 50}, {-50, -25}, {50, 25}},
    {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {170, 545, 380, 190}, {10, 5}, {-10, -5}},
    {"top left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 30}, {170, 690, 50, 30}, {10, -50}, {60, -20}},
    {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}, {160, 545, 400, 40}, {0, 5}, {0, 45}},
    {"right edge", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {80, 60}, {470, 610, 80, 60}, {-90, -30}, {-10, 30}},
    {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {20, 10}, {40, 40}, {370, 620, 40, 40}, {10, -20}, {50, 20}},
};

void ExpectRect(const Rect& got, const Rect& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

} // namespace

class RectTransformTest : public UiTest {};

TEST_F(RectTransformTest, AnchorsPivotsAndOffsetsPlaceTheRectangle) {
    auto* canvas = MakeCanvas("Canvas");
    auto* parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200})->object();
    for (const RectCase& c : RECT_CASES) {
        RectTransform* rt = MakeRect(c.name, parent, c.anchorMin, c.anchorMax, c.position, c.size, c.pivot);
        ExpectRect(rt->WorldRect(), c.expectedScreen, c.name);
        EXPECT_NEAR(rt->offsetMin().x, c.offsetMin.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt->offsetMin().y, c.offsetMin.y, 1e-3f) << c.name;
        EXPECT_NEAR(rt->offsetMax().x, c.offsetMax.x, 1e-3f) << c.name;
        EXPECT_NEAR(rt->offsetMax().y, c.offsetMax.y, 1e-3f) << c.name;

        // The same rectangle made from its offsets alone.
        RectTransform* again = MakeRect(std::string(c.name) + " again", parent, c.anchorMin, c.anchorMax, {0, 0}, {0, 0}, c.pivot);
        // Position and size start at zero, so both must come from the offsets: the size delta is
        // offsetMax - offsetMin, and the position is offsetMin + pivot * size. In the off-centre
        // row, x gives 10 + 0.25 * 40 = 20.
        again->SetOffsetMin(c.offsetMin);
        again->SetOffsetMax(c.offsetMax);
        ExpectRect(again->WorldRect(), c.expectedScreen, c.name);
        EXPECT_NEAR(again->GetAnchoredPosition().x, c.position.x, 1e-3f) << c.name;
        EXPECT_NEAR(again->GetAnchoredPosition().y, c.position.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* corner = MakeRect("Corner", parent->object(), {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    RectTransform* fill = MakeRect("Fill", parent->object(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The parent now spans x 60..660 and y 440..840, so the corner's anchor moves to (660, 840)
    // and its centre to (650, 830).
    parent->SetSizeDelta({600, 400});
    ExpectRect(corner->WorldRect(), {640, 820, 20, 20}, "corner");
    ExpectRect(fill->WorldRect(), {60, 440, 600, 400}, "fill");
    EXPECT_EQ(corner->GetAnchoredPosition(), (Vec2{-10, -10}));

    parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(fill->rect().width, 100);
    // The fill is stretched over a parent 400 tall, so a height of 50 needs a size delta of -350,
    // not 50.
    fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50);
    EXPECT_FLOAT_EQ(fill->rect().height, 50);
}

TEST_F(RectTransformTest, MovesThroughThePlainTransformBecomeTheAnchoredPosition) {
    auto* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    RectTransform* child = MakeRect("Child", parent->object(), {0, 0}, {0, 0}, {50, 50}, {20, 20});
    // World positions under a screen canvas are screen pixels.
    child->SetPosition({300, 600, 0});
    // The child is anchored to the parent's lower-left corner (160, 540), which is taken off the
    // world position.
    EXPECT_EQ(child->GetAnchoredPosition(), (Vec2{140, 60}));
    // and the anchored position holds when the parent changes size afterwards
    parent->SetSizeDelta({200, 100});
    // The parent's corner is now (260, 590); adding (140, 60) puts the child's centre at (400,
    // 650).
    ExpectRect(child->WorldRect(), {390, 640, 20, 20}, "after resize");

    // Reparenting that keeps the world position keeps the rectangle where it is on the screen.
    RectTransform* other = MakeRect("Other", canvas, {1, 1}, {1, 1}, {-100, -100}, {100, 100});
    // Copied before the reparent. To stay put on the screen the child needs a new anchored
    // position: the corner of Other is (570, 1130), so it becomes (-170, -480).
    Rect before = child->WorldRect();
    child->SetParent(other, true);
    ExpectRect(child->WorldRect(), before, "reparented");
    // Without keeping it, the anchored values are kept instead.
    Vec2 anchored = child->GetAnchoredPosition();
    child->SetParent(parent, false);
    EXPECT_EQ(child->GetAnchoredPosition(), anchored);
}

// With matchHeight 0 the canvas takes the reference width and its height follows the view's shape;
// with 1 the height is fixed instead. For 720x1000 matched on height the scale is 1280 / 1000 =
// 1.28, so the width is 720 / 1.28 = 562.5.
TEST_F(RectTransformTest, ScalerFitsTheReferenceLayoutToTheView) {
    struct Case {
        Vec2 reference;
        float match;
        Vec2 canvasSize;
    };
    const Case cases[] = {
        {{720, 1280}, 0, {720, 1280}},
        {{1080, 1920}, 0, {1080, 1920}},
        {{1080, 1920}, 1, {1080, 1920}},
        {{720, 1000}, 1, {562.5f, 1000}},
        {{360, 1280}, 0, {360, 640}},
    };
    for (const Case& c : cases) {
        auto* canvas = MakeCanvas("Canvas");
        auto* scaler = canvas->AddComponent<CanvasFit>();
        scaler->designSize = c.reference;
        scaler->matchHeight = c.match;
        Frames(1);
        auto* rt = dynamic_cast<RectTransform*>(canvas->transform());
        EXPECT_NEAR(rt->rect().width, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(rt->rect().height, c.canvasSize.y, 1e-2f);
        // A full-canvas child always covers the view.
        RectTransform* full = MakeRect("Full", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        ExpectRect(full->WorldRect(), {0, 0, 720, 1280}, "full");
        World::Instance().DestroyImmediate(canvas);
    }
}

TEST_F(RectTransformTest, FileValuesAndAFilePositionBothPlaceTheRectangle) {
    // A gives its place as anchoredPosition, B as a plain position. From the centre (360, 640),
    // B's (-260, -340) leads to (100, 300), which is also its anchored position because its anchor
    // is the lower-left corner.
    Json node = Json::parse(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "A", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
                                      "anchoredPosition": [100, 200], "sizeDelta": [10, 10]}]},
        {"name": "B", "position": [-260, -340, 0], "components": [{"type": "RectTransform", "anchorMin": [0, 0],
                                      "anchorMax": [0, 0], "sizeDelta": [10, 10]}]}]})");
    SceneObject* root = Builder::BuildObject(node, nullptr, "test");
    root->SetActive(true);
    auto* a = dynamic_cast<RectTransform*>(root->transform()->Find("A"));
    auto* b = dynamic_cast<RectTransform*>(root->transform()->Find("B"));
    ASSERT_TRUE(a && b);
    ExpectRect(a->WorldRect(), {95, 195, 10, 10}, "A");
    // A plain position is relative to the parent's pivot (the view's centre).
    ExpectRect(b->WorldRect(), {95, 295, 10, 10}, "B");
    EXPECT_EQ(b->GetAnchoredPosition(), (Vec2{100, 300}));
}
