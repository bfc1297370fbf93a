/*
 * Checks what the interface hands over for drawing: the order, shape, colour, clipping and text of
 * the draw items. The tests build small trees of canvases and boxes with the shared helpers, set
 * component fields and call DrawNow, which has the world fill a fresh list and returns it sorted.
 * Fields are changed between calls, so a later call has to show the new state. Area and Centroid
 * boil a triangle list down to numbers that do not depend on how a shape was cut up.
 */
#include "UiTestHelpers.h"

#include "engine/Art.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The items are copied out of the sorted view because the list behind it ends with this function.
std::vector<DrawItem> DrawNow() {
    DrawList list;
    World::Instance().DrawAll(list);
    list.Sort();
    DrawList::ItemView sorted = list.Items();
    return {sorted.begin(), sorted.end()};
}

// Takes the vertices in threes. The cross product of two edges is twice a triangle's area, and the
// absolute value makes the winding irrelevant: (0,0), (2,0), (2,2) give 4 / 2 = 2. Overlapping
// triangles count twice.
float Area(const std::vector<Vertex>& v) {
    float a = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3)
        a += std::fabs(Vec2::Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) / 2;
    return a;
}

// Averages the triangles' centres weighted by area, so cutting a shape into more triangles does
// not move the result. Without any area it gives the origin instead of dividing by zero.
Vec2 Centroid(const std::vector<Vertex>& v) {
    Vec2 sum;
    float total = 0;
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
        float a = std::fabs(Vec2::Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position)) / 2;
        sum += (v[i].position + v[i + 1].position + v[i + 2].position) * (a / 3);
        total += a;
    }
    return total > 0 ? sum / total : Vec2{};
}

} // namespace

class UiDrawTest : public UiTest {};

TEST_F(UiDrawTest, CanvasesDrawInSortingOrderAndHierarchyOrderWithGroupAlpha) {
    SceneObject* top = MakeCanvas("Top", 3);
    SceneObject* bottom = MakeCanvas("Bottom", 1);
    auto add = [](SceneObject* parent, const std::string& name, Color c) {
        SceneObject* go = MakeBox(name, parent, {100, 100}, {10, 10});
        go->AddComponent<Image>()->color = c;
        return go;
    };
    SceneObject* a = add(top, "A", Color::Red());
    add(a, "A child", Color::Green());
    add(top, "B", Color::Blue());
    add(bottom, "C", Color::White());
    SceneObject* hidden = add(bottom, "Hidden", Color::Black());
    hidden->SetActive(false);
    top->AddComponent<CanvasGroup>()->alpha = 0.5f;

    auto items = DrawNow();
    ASSERT_EQ(items.size(), 4u);
    // Red and blue are enough to tell these apart: white is 1,1, red 1,0, green 0,0 and blue 0,1.
    // A's child comes before A's sibling B.
    const Color order[4] = {Color::White(), Color::Red(), Color::Green(), Color::Blue()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(items[i].screenSpace);
        EXPECT_EQ(items[i].vertices.size(), 6u);
        EXPECT_FLOAT_EQ(items[i].vertices[0].color.r, order[i].r) << i;
        EXPECT_FLOAT_EQ(items[i].vertices[0].color.b, order[i].b) << i;
        EXPECT_FLOAT_EQ(items[i].vertices[0].color.a, i == 0 ? 1.0f : 0.5f) << i;
    }
    EXPECT_EQ(items[0].sortingOrder, 1);
    EXPECT_EQ(items[1].sortingOrder, 3);
}

TEST_F(UiDrawTest, FillMethodsCoverTheRightShareOfTheRectangle) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;        // of the 200x200 square's area
        Vec2 centroidSign;  // which way from the centre the filled part lies (0: on the centre)
    };
    // The square spans 260 to 460 by 540 to 740, with y upwards. Horizontal from origin 0 at 0.3
    // fills x 260 to 320, whose centre 290 lies 70 left of 360, hence -1. Radial360 from origin 0
    // starts at the bottom middle, so a clockwise quarter is the lower-left one.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {-1, 0}},
        {Image::FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {1, 0}},
        {Image::FillMethod::Vertical, 1, true, 0.25f, 0.25f, {0, 1}},
        {Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-1, -1}},
        {Image::FillMethod::Radial360, 0, false, 0.25f, 0.25f, {1, -1}},
        {Image::FillMethod::Radial360, 2, true, 0.5f, 0.5f, {1, 0}},
        {Image::FillMethod::Radial360, 0, true, 0.125f, 0.125f, {-1, -1}},
        {Image::FillMethod::Radial360, 0, true, 0.875f, 0.875f, {0, 0}}, // by angle: eighths of a square are eighths of its area
        {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},
        {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-1, 1}},
        {Image::FillMethod::Radial90, 2, false, 0.5f, 0.5f, {-1, 1}},
        {Image::FillMethod::Radial360, 0, true, 0, 0, {0, 0}},
        {Image::FillMethod::Radial360, 0, true, 1, 1, {0, 0}},
    };
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* go = MakeBox("Timer", canvas, {360, 640}, {200, 200});
    auto* image = go->AddComponent<Image>();
    image->type = Image::Type::Filled;
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->fillAmount = c.amount;
        auto items = DrawNow();
        std::string what = "method " + std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) +
                           " amount " + std::to_string(c.amount);
        if (c.share == 0) {
            EXPECT_TRUE(items.empty()) << what;
            continue;
        }
        ASSERT_EQ(items.size(), 1u) << what;
        EXPECT_NEAR(Area(items[0].vertices) / (200 * 200), c.share, 1e-3f) << what;
        Vec2 d = Centroid(items[0].vertices) - Vec2{360, 640};
        auto sign = [](float v) { return std::fabs(v) < 0.5f ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
        // The table's zeros do not hold for a nearly full shape: at 0.875 the missing eighth
        // shifts the centre about 5 left and 10 up.
        if (c.share < 0.8f) {
            EXPECT_EQ(sign(d.x), c.centroidSign.x) << what;
            EXPECT_EQ(sign(d.y), c.centroidSign.y) << what;
        }
        // Texture coordinates follow the positions across the square.
        for (const Vertex& v : items[0].vertices) {
            // A fill cuts the picture and does not squeeze it: an edge at x = 320 has u = 60 / 200
            // = 0.3.
            EXPECT_NEAR(v.uv.x, (v.position.x - 260) / 200, 1e-4f) << what;
            EXPECT_NEAR(v.uv.y, (v.position.y - 540) / 200, 1e-4f) << what;
        }
    }
}

TEST_F(UiDrawTest, SlicedImagesKeepTheirCornersAtNativeSize) {
    const SpriteInfo* panel = Art::Find("panel");
    if (!panel || panel->border[0] <= 0) GTEST_SKIP() << "no nine-slice panel in the art";
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* go = MakeBox("Panel", canvas, {360, 640}, {600, 300});
    auto* image = go->AddComponent<Image>();
    image->sprite = "panel";
    image->type = Image::Type::Sliced;
    auto items = DrawNow();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].sprite, "panel");
    ASSERT_EQ(items[0].vertices.size(), 9u * 6u);
    // Canvas units per texture pixel: at 200 pixels per unit k is 0.5, and a 20 pixel border is
    // drawn 10 wide.
    float k = 100 / panel->pixelsPerUnit;
    // The lower-left quad: border-sized, the texture's lower-left corner.
    const auto& v = items[0].vertices;
    EXPECT_NEAR(v[2].position.x - v[0].position.x, panel->border[0] * k, 1e-3f);
    EXPECT_NEAR(v[2].position.y - v[0].position.y, panel->border[1] * k, 1e-3f);
    EXPECT_NEAR(v[2].uv.x, panel->border[0] / panel->width, 1e-4f);
    EXPECT_FLOAT_EQ(v[0].uv.y, 0);
    EXPECT_NEAR(Area(v), 600 * 300, 1e-1f);
    image->fillCenter = false;
    EXPECT_EQ(DrawNow()[0].vertices.size(), 8u * 6u);

    image->type = Image::Type::Simple;
    image->SetNativeSize();
    EXPECT_NEAR(image->rectTransform()->rect().width, panel->width * k, 1e-3f);
}

TEST_F(UiDrawTest, TextAndMasks) {
    SceneObject* canvas = MakeCanvas("Canvas", 2);
    SceneObject* window = MakeBox("Window", canvas, {360, 640}, {200, 100});
    window->AddComponent<RectMask2D>();
    // Positions count from the parent's lower-left corner. The window starts at (260, 590), so the
    // label's centre is at (360, 640) and its box starts at (270, 620).
    SceneObject* label = MakeBox("Label", window, {100, 50}, {180, 40});
    auto* text = label->AddComponent<Text>();
    text->text = "<b>Hello</b>";
    text->fontSize = 30;
    text->alignment = TextAlign::MiddleCenter;
    text->color = Color{1, 0.5f, 0, 0.8f};
    // Its centre lands at x = 260 + 1000 = 1260, far past the mask's right edge at 460.
    SceneObject* far = MakeBox("Far", window, {1000, 50}, {50, 50});
    far->AddComponent<Image>();
    label->AddComponent<Outline>()->effectDistance = {2, -2};
    canvas->GetComponent<Canvas>()->sortingLayerName = "Default";

    auto items = DrawNow();
    ASSERT_EQ(items.size(), 1u); // the far image is wholly outside the mask
    ASSERT_TRUE(items[0].text);
    const TextBlock& b = *items[0].text;
    EXPECT_EQ(b.text, "<b>Hello</b>");
    EXPECT_EQ(b.rect, (Rect{270, 620, 180, 40}));
    EXPECT_FLOAT_EQ(b.style.fontSize, 30);
    EXPECT_EQ(b.style.align, TextAlign::MiddleCenter);
    EXPECT_FLOAT_EQ(b.alpha, 0.8f);
    EXPECT_FLOAT_EQ(b.style.outlineWidth, 2);
    EXPECT_TRUE(items[0].clip);
    EXPECT_EQ(items[0].clipRect, (Rect{260, 590, 200, 100}));
    EXPECT_EQ(items[0].sortingOrder, 2);

    // A scaled object draws its text larger.
    label->transform()->SetLocalScale({2, 2, 1});
    EXPECT_FLOAT_EQ(DrawNow()[0].text->style.fontSize, 60);
}
