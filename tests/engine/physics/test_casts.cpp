// Ray and circle casts, overlap queries and picking, against layer masks.
#include "PhysicsFixture.h"

#include <cmath>

using namespace engine;

namespace {
// Absolute tolerance for every float comparison here. It has to cover expected values typed in
// rounded form, such as 3.1740 in the circle cast table.
constexpr float TOL = 1e-3f;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, TOL);
    EXPECT_NEAR(actual.y, expected.y, TOL);
}
} // namespace

class Casts : public PhysicsTest {};

TEST_F(Casts, RaysReportTheFirstHitWithItsPointNormalAndDistance) {
    // Half the diagonal of the 2 by 2 box below. Turned 45 degrees about (4, 5), its lowest corner
    // sits at (4, 5 - s2) and its rightmost at (4 + s2, 5).
    const float s2 = std::sqrt(2.0f);
    struct Case {
        const char* what;
        Vec2 origin, direction;
        float distance;
        std::vector<std::string> layers; // mask
        const char* hit;                 // object name, nullptr for none
        Vec2 point, normal;
        float at;
    };
    // The scene: an enemy circle at (0, 5), a turned enemy box at (4, 5), an enemy triangle at (-4, 5)
    // and a bullet circle at (0, 2) in front of the enemy circle.
    Circle("ECircle", {0, 5}, 1, "Enemy", false);
    Box("EBox", {4, 5}, {2, 2}, 45, "Enemy", false);
    SceneObject* tri = SceneObject::Create("ETriangle");
    tri->SetLayer(LayerMask::NameToLayer("Enemy"));
    tri->transform()->SetPosition({-4, 5});
    // Local points: at (-4, 5) the base runs from (-5, 5) to (-3, 5) and the tip is at (-4, 6).
    tri->AddComponent<PolygonCollider2D>()->points = {{-1, 0}, {1, 0}, {0, 1}};
    Circle("Bullet", {0, 2}, 0.5f, "Bullet", false);

    // The turned box's lower right edge climbs at 45 degrees from (4, 5 - s2), so at x = 4.2 it is
    // 0.2 higher, about 3.786. "Too short" stops at 3.9, just under the circle's lowest point at
    // 4. A ray that starts inside reports distance 0, its own origin as the point and the reversed
    // direction as the normal.
    const Case cases[] = {
        {"enemy mask passes over the bullet", {0, 0}, {0, 1}, 10, {"Enemy"}, "ECircle", {0, 4}, {0, -1}, 4},
        {"with bullets in the mask the bullet comes first", {0, 0}, {0, 1}, 10, {"Enemy", "Bullet"}, "Bullet", {0, 1.5f}, {0, -1}, 1.5f},
        {"too short", {0, 0}, {0, 1}, 3.9f, {"Enemy"}, nullptr, {}, {}, 0},
        {"a mask without the layer", {0, 0}, {0, 1}, 10, {"Player"}, nullptr, {}, {}, 0},
        {"turned box: its lower right edge", {4.2f, 0}, {0, 1}, 12.8f, {"Enemy"}, "EBox", {4.2f, 5 - s2 + 0.2f}, {1 / s2, -1 / s2}, 5 - s2 + 0.2f},
        {"polygon base", {-4, 0}, {0, 2}, 10, {"Enemy"}, "ETriangle", {-4, 5}, {0, -1}, 5},
        {"unnormalised sideways direction", {-2.5f, 5}, {5, 0}, 10, {"Enemy"}, "ECircle", {-1, 5}, {-1, 0}, 1.5f},
        {"starting inside", {4, 5}, {1, 0}, 10, {"Enemy"}, "EBox", {4, 5}, {-1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit2D hit = Physics2D::Raycast(c.origin, c.direction, c.distance, LayerMask::GetMask(c.layers));
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        // Ends the whole test on a miss, because the next lines dereference the collider.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->object()->name(), c.hit);
        EXPECT_EQ(hit.transform()->object()->name(), c.hit);
        ExpectNear(hit.point, c.point);
        ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, c.at, TOL);
        // The fraction is of the cast's length, whatever the direction's length: the polygon base
        // row has direction (0, 2) and expects 5 / 10 = 0.5.
        EXPECT_NEAR(hit.fraction, c.at / c.distance, TOL);
    }
}

TEST_F(Casts, CircleCastsMeetFacesCornersAndCirclesEarly) {
    struct Case {
        const char* what;
        Vec2 target;
        bool circle;
        float size; // circle radius or box side
        Vec2 origin;
        float radius, distance;
        Vec2 point;
        // Zero can't mark a miss, since a cast that starts over its target hits at 0.
        float at; // < 0: no hit
    };
    // The corner at (0.3, 4) is met when the centre is sqrt(0.25 - 0.09) = 0.4 below it, at 3.6.
    // The box at 1.6 begins at x = 0.6, outside the radius of 0.5. In the search rows the radii
    // add up to 7.7: an enemy 6 to the side is met at 8 - sqrt(59.29 - 36) = 3.174, one 8 to the
    // side never.
    const Case cases[] = {
        {"circle", {0, 5}, true, 1, {0, 0}, 0.5f, 10, {0, 4}, 3.5f},
        {"box face", {0, 5}, false, 2, {0, 0}, 0.5f, 10, {0, 4}, 3.5f},
        {"box corner just inside the swept width", {1.3f, 5}, false, 2, {0, 0}, 0.5f, 10, {0.3f, 4}, 4 - std::sqrt(0.16f)},
        {"box beside the swept width", {1.6f, 5}, false, 2, {0, 0}, 0.5f, 10, {}, -1},
        {"starting over it", {0, 0.5f}, false, 2, {0, 0}, 0.5f, 10, {0, 0}, 0},
        // The wingmen's and homing bullets' target search: radius 7.2 over 12.8.
        {"search finds an enemy off to the side", {6, 8}, true, 0.5f, {0, 0}, 7.2f, 12.8f, {6 - 0.5f * 6 / 7.7f, 8 - 0.5f * (8 - 3.1740f) / 7.7f}, 3.1740f},
        {"search misses one farther out", {8, 8}, true, 0.5f, {0, 0}, 7.2f, 12.8f, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* target = c.circle ? Circle("T", c.target, c.size, "Enemy", false)
                                      : Box("T", c.target, {c.size, c.size}, 0, "Enemy", false);
        RaycastHit2D hit = Physics2D::CircleCast(c.origin, c.radius, {0, 1}, c.distance, LayerMask::GetMask("Enemy"));
        if (c.at < 0) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider->object(), target);
            EXPECT_NEAR(hit.distance, c.at, TOL);
            ExpectNear(hit.point, c.point);
            // The centroid is the moving circle's centre at the hit, not the touched point: (0,
            // 3.6) against (0.3, 4) in the corner row.
            ExpectNear(hit.centroid, c.origin + Vec2{0, 1} * c.at);
        }
        EXPECT_FALSE(Physics2D::CircleCast(c.origin, c.radius, {0, 1}, c.distance, LayerMask::GetMask("Bullet")))
            << "the mask leaves the enemy out";
        // Each row needs an empty world, or the last row's target could be hit first.
        World::Instance().Reset();
    }
}

TEST_F(Casts, AllHitsComeNearestFirstAndQueriesSeeOnlyLiveColliders) {
    // Created out of distance order, so creation order can't pass for sorting.
    Circle("far", {0, 8}, 0.5f, "Enemy", false);
    Circle("near", {0, 2}, 0.5f, "Enemy", false);
    SceneObject* mid = Circle("mid", {0, 5}, 0.5f, "Enemy", false);
    auto names = [] {
        std::vector<std::string> out;
        for (auto& h : Physics2D::RaycastAll({0, 0}, {0, 1}, 20, Physics2D::ALL_LAYERS))
            out.push_back(h.collider->object()->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "mid", "far"}));

    // Queries read the shapes as they are now, not as the last step left them.
    mid->transform()->SetPosition({0, 9});
    // No frame runs between the move and this cast.
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "far", "mid"}));

    mid->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"near", "far"}));
    SceneObject::Find("far")->SetActive(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"near"}));
    // The destruction is still pending at the next cast, as no frame has run.
    Destroy(SceneObject::Find("near"));
    EXPECT_TRUE(names().empty()) << "an object about to be destroyed is no longer hit";
}

TEST_F(Casts, TriggersAreHitUnlessQueriesLeaveThemOut) {
    SceneObject* trigger = Circle("trigger", {0, 2}, 0.5f, "Enemy", false);
    SceneObject* solid = Circle("solid", {0, 5}, 0.5f, "Enemy", false);
    solid->GetComponent<Collider>()->SetIsTrigger(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider->object(), trigger);
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 1}).collider->object(), solid);
    // The setting covers overlap queries too: this point is the trigger's centre.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 2}), nullptr);
}

TEST_F(Casts, OverlapQueriesAndPicking) {
    SceneObject* button = Box("button", {0, 0}, {2, 1}, 0, "Player", false);
    // The point (0.1, 0.1) used below is 0.141 from the centre, so it lies inside this circle as
    // well as the box.
    button->AddComponent<CircleCollider2D>()->SetRadius(0.2f); // a second shape on the same object
    SceneObject* coin = Circle("coin", {0.5f, 0}, 0.5f, "Default", false);
    Circle("shield", {0, 0}, 3, "Bullet", false);

    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f}, LayerMask::GetMask("Player"))->object(), button);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0.1f}).size(), 4u) << "both shapes of the button, the coin and the shield";
    // Comparing vectors fixes the order too: button before coin.
    EXPECT_EQ(Physics2D::ObjectsAtPoint({0.1f, 0.1f}, LayerMask::GetMask("Player", "Default")), (std::vector<SceneObject*>{button, coin}))
        << "each object once, on the masked layers alone";
    EXPECT_EQ(Physics2D::ObjectsAtPoint({0.1f, 0.1f}).size(), 3u) << "every layer without a mask";
    EXPECT_TRUE(Physics2D::ObjectsAtPoint({5, 5}).empty());

    EXPECT_EQ(Physics2D::OverlapCircle({1.05f, 0}, 0.1f, LayerMask::GetMask("Default")), coin->GetComponent<Collider>())
        << "the circle reaches the coin's edge";
    // The coin ends at x = 1. A radius of 0.1 reaches back to 0.95, but 0.01 only to 1.04.
    EXPECT_EQ(Physics2D::OverlapCircle({1.05f, 0}, 0.01f, LayerMask::GetMask("Default")), nullptr);
    // The query reaches back to x = 0.9, far from the button's small circle, which ends at 0.2.
    EXPECT_EQ(Physics2D::OverlapCircleAll({1.1f, 0}, 0.2f).size(), 3u) << "the box, the coin and the shield";
}

TEST_F(Casts, LayerMasksByName) {
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 7);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Bullet");
    // A mask has one bit per layer index: 128 + 64 = 192.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Player"), (1 << 7) | (1 << 6));
    EXPECT_EQ(LayerMask::GetMask("Enemy", "Nowhere"), 1 << 7) << "unknown names are left out";

    // In files: a number, a name or a list of names.
    LayerMask mask;
    BuildContext ctx;
    // A bare number is the mask itself, not a layer index: 5 sets bits 0 and 2.
    for (auto [text, expected] : {std::pair{"5", 5}, {"\"Enemy\"", 1 << 7}, {"[\"Bullet\", \"Default\"]", (1 << 8) | 1}}) {
        // The same mask is read into each time, so bits left from the previous text would fail the
        // check.
        FieldCodec<LayerMask>::Read(Json::parse(text), mask, ctx);
        EXPECT_EQ(mask.value, expected) << text;
    }
}
