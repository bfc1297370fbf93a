/*
 * Builds lines and trails out of a few points and checks the vertices that come back from
 * BuildGeometry, or the items that World::DrawAll puts into a DrawList. Line tests set fields and
 * points and read the geometry at once, with no frame run in between. Trail tests have to move the
 * object and step frames, because a trail gathers its points over time. Vertices come as plain
 * triangles, six to a quad, so a vertex count tells how many pieces a line was cut into.
 */
#include "helpers/EngineTest.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/TrailRenderer.h"

#include <algorithm>

using namespace engine;

namespace {
// Gives the lowest y among the vertices within 1e-4 of x. If none lies there the result stays 1e9,
// so a missing edge fails the comparison instead of passing.
float MinY(const std::vector<Vertex>& v, float x) {
    float m = 1e9f;
    for (auto& p : v)
        if (std::fabs(p.position.x - x) < 1e-4f) m = std::min(m, p.position.y);
    return m;
}
// The counterpart for the upper edge; with no vertex at x it stays at -1e9.
float MaxY(const std::vector<Vertex>& v, float x) {
    float m = -1e9f;
    for (auto& p : v)
        if (std::fabs(p.position.x - x) < 1e-4f) m = std::max(m, p.position.y);
    return m;
}
} // namespace

class LineTest : public EngineTest {
protected:
    LineRenderer* MakeLine() { return SceneObject::Create("line")->AddComponent<LineRenderer>(); }
};

TEST_F(LineTest, WidthsAndColoursRunFromStartToEnd) {
    LineRenderer* line = MakeLine();
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {2, 0, 0});
    line->SetWidth(1, 0.5f);
    line->SetColors(Color::Red(), Color::Blue());
    std::vector<Vertex> v = line->BuildGeometry();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(MaxY(v, 0), 0.5f);
    EXPECT_FLOAT_EQ(MinY(v, 0), -0.5f);
    // The end width of 0.5 is split evenly about the line, 0.25 to each side.
    EXPECT_FLOAT_EQ(MaxY(v, 2), 0.25f);
    EXPECT_FLOAT_EQ(MinY(v, 2), -0.25f);
    // An untextured line of two points has vertices at x = 0 and x = 2 and none between, so x < 1
    // tells start from end.
    for (auto& p : v) EXPECT_EQ(p.color, p.position.x < 1 ? Color::Red() : Color::Blue());
    line->widthMultiplier = 2;
    v = line->BuildGeometry();
    // The multiplier scales the set width: 0.5 * 2 = 1, so half of it is 0.5.
    EXPECT_FLOAT_EQ(MaxY(v, 2), 0.5f);
    line->SetPosition(5, {1, 1, 1}); // out of range: ignored
    EXPECT_EQ(line->positionCount(), 2);
}

TEST_F(LineTest, JoinsKeepTheWidthAndLocalPointsFollowTheObject) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    line->SetWidth(0.2f, 0.2f);
    std::vector<Vertex> v = line->BuildGeometry();
    // Three points make two segments of six vertices each; the corner adds none of its own.
    ASSERT_EQ(v.size(), 12u);
    // The corner's outer point sits on the diagonal, far enough out to keep both legs 0.2 wide.
    bool outer = std::any_of(v.begin(), v.end(), [](const Vertex& p) {
        // The path goes right and then up, so the outside of the corner (1, 0) is the lower right:
        // half a width, 0.1, along both axes gives (1.1, -0.1).
        return std::fabs(p.position.x - 1.1f) < 1e-4f && std::fabs(p.position.y + 0.1f) < 1e-4f;
    });
    EXPECT_TRUE(outer);
    line->useWorldSpace = false;
    line->transform()->SetPosition({5, 0, 0});
    v = line->BuildGeometry();
    // The first leg starts at local x = 0 and runs along x, so its width adds nothing to the left
    // and the smallest x is the object's 5.
    EXPECT_NEAR(std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; })->position.x, 5.0f, 1e-4);
    // A single point has no segment to draw.
    line->SetPositionCount(1);
    EXPECT_TRUE(line->BuildGeometry().empty());
}

TEST_F(LineTest, TexturesTileWithOffsetAndScale) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{0, 0, 0}, {3, 0, 0}});
    line->texture = "laser";
    line->textureMode = LineTextureMode::Tile;
    std::vector<Vertex> v = line->BuildGeometry();
    EXPECT_EQ(v.size(), 18u) << "three world units: three tiles";
    for (auto& p : v) {
        EXPECT_GE(p.uv.x, -1e-5f);
        EXPECT_LE(p.uv.x, 1 + 1e-5f);
    }
    // A beam stretched once along, scaled to 2.5 repeats and scrolled by a quarter.
    line->textureMode = LineTextureMode::Stretch;
    line->textureScale = {2.5f, 1};
    line->textureOffset = {-0.25f, 0};
    v = line->BuildGeometry();
    EXPECT_EQ(v.size(), 4u * 6) << "u from -0.25 to 2.25 crosses 0, 1 and 2";
    // The line starts at u = -0.25, which lies in the tile from -1 to 0 and so is written as 0.75.
    EXPECT_NEAR(v[0].uv.x, 0.75f, 1e-5);
    for (auto& p : v) EXPECT_TRUE(p.uv.x >= -1e-5f && p.uv.x <= 1 + 1e-5f);
    line->texture.clear();
    EXPECT_EQ(line->BuildGeometry().size(), 6u) << "flat colour needs no cuts";
}

TEST_F(LineTest, ALongBeamScrolledFarStillCutsEveryTile) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{0, -4.1f, 0}, {0, 8.7f, 0}});
    line->texture = "laser";
    line->textureMode = LineTextureMode::Tile;
    line->textureScale = {6.4f, 1};
    // The line is 12.8 long, so it spans 12.8 * 6.4 = 81.92 tiles. However it is scrolled, that
    // touches at least 82 tiles, each with its own quad.
    for (float offset : {-1.5f, -6.0f, -9.0f, -10.5f, -42.0f, -1234.5f}) {
        line->textureOffset = {offset, 0};
        std::vector<Vertex> v = line->BuildGeometry();
        float top = -100;
        for (auto& p : v) {
            // The tolerance is wider than in the test above, since near 1234 neighbouring floats
            // are already about 1.2e-4 apart.
            EXPECT_TRUE(p.uv.x >= -1e-3f && p.uv.x <= 1 + 1e-3f) << "offset " << offset << " u " << p.uv.x;
            top = std::max(top, p.position.y);
        }
        // The last piece must reach the end of the line, so cutting may not stop early at a large
        // offset.
        EXPECT_NEAR(top, 8.7f, 1e-4) << "offset " << offset;
        EXPECT_GE(v.size(), 82u * 6) << "12.8 units at 6.4 tiles each";
    }
}

TEST_F(LineTest, DrawsWithItsSorting) {
    LineRenderer* line = MakeLine();
    line->SetPositions({{0, 0, 0}, {0, 4, 0}});
    line->sortingOrder = 12;
    line->texture = "beam";
    DrawList list;
    World::Instance().DrawAll(list);
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].sortingOrder, 12);
    EXPECT_EQ(list.Items()[0].sprite, "beam");
    line->SetEnabled(false);
    list.Clear();
    World::Instance().DrawAll(list);
    EXPECT_TRUE(list.Items().empty());
}

TEST_F(LineTest, TrailRecordsFadesAndClears) {
    SceneObject* go = SceneObject::Create("bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.1f;
    // The steps of 0.2 exceed minVertexDistance, so each frame records a point, from y = 0 to y =
    // 1.8. Ten frames take about 0.17 s, too short for the oldest to expire.
    for (int i = 0; i < 10; ++i) {
        go->transform()->SetPosition({0, i * 0.2f, 0});
        Frames(1);
    }
    EXPECT_EQ(trail->positionCount(), 10);
    Frames(5); // standing still records nothing new
    EXPECT_EQ(trail->positionCount(), 10);
    std::vector<Vertex> v = trail->BuildGeometry();
    EXPECT_FALSE(v.empty());
    // Each value starts at the wrong end, so if no vertex fell within the two bands the check
    // would compare 0 > 1 and fail.
    float headAlpha = 0, tailAlpha = 1;
    for (auto& p : v) {
        if (p.position.y > 1.75f) headAlpha = std::max(headAlpha, p.color.a);
        if (p.position.y < 0.05f) tailAlpha = std::min(tailAlpha, p.color.a);
    }
    EXPECT_GT(headAlpha, tailAlpha) << "it fades toward its oldest point";
    // The newest point was recorded 35 frames ago by then, about 0.58 s against a time of 0.5. The
    // check still allows one point to remain.
    Frames(30); // older than its time: gone
    EXPECT_LE(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    go->transform()->SetPosition({5, 5, 0});
    trail->emitting = false;
    Frames(3);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(trail->BuildGeometry().empty());
}

TEST_F(LineTest, TrailClearedOnATeleportDrawsNoStreak) {
    SceneObject* go = SceneObject::Create("bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    go->transform()->SetPosition({0, 0, 0});
    Frames(2);
    go->transform()->SetPosition({0, 1, 0});
    Frames(2);
    go->transform()->SetPosition({8, 8, 0}); // back from the pool somewhere else
    // Without the clear, the points around x = 0 would be joined to the new place by a streak
    // across the scene.
    trail->Clear();
    Frames(1);
    go->transform()->SetPosition({8, 9, 0});
    std::vector<Vertex> v = trail->BuildGeometry();
    EXPECT_FALSE(v.empty());
    // A limit of 7 leaves room for the trail's width around x = 8 and still catches a vertex left
    // on the way from x = 0.
    for (auto& p : v) EXPECT_GT(p.position.x, 7);
}
