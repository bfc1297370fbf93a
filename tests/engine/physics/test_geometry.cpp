// Splitting polygon outlines into convex pieces: any outline an art recipe or template gives must
// come out covering the same area, in counter-clockwise pieces, or as nothing when it is degenerate.
#include "engine/physics/Geometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(PolygonPieces, OutlinesSplitIntoConvexPiecesOfTheSameArea) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        size_t pieces; // 0: degenerate
        float area;
    };
    const Case cases[] = {
        {"convex square stays whole", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"clockwise input is turned round", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 4, 3},
        {"U shape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 6, 5},
        {"arrow head", {{0, 0}, {2, 1}, {0, 2}, {0.5f, 1}}, 2, 1.5f},
        {"repeated and collinear points", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}, 4, 3},
        {"two points", {{0, 0}, {1, 1}}, 0, 0},
        {"all on one line", {{0, 0}, {1, 1}, {2, 2}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pieces = geom::ConvexPieces(c.outline);
        if (c.pieces == 0) {
            EXPECT_TRUE(pieces.empty());
            continue;
        }
        EXPECT_LE(pieces.size(), c.pieces);
        float area = 0;
        for (const auto& p : pieces) {
            ASSERT_GE(p.size(), 3u);
            EXPECT_TRUE(geom::IsConvex(p.data(), static_cast<int>(p.size())));
            float a = geom::SignedArea(p.data(), static_cast<int>(p.size()));
            EXPECT_GT(a, 0) << "counter-clockwise";
            area += a;
        }
        EXPECT_NEAR(area, c.area, 1e-4f);
    }
}

// A shot against an enemy's upright box, the test of the trigger step's commonest pair: touching
// counts, a corner is round, and away from the outline it agrees with the general convex test.
TEST(CircleAgainstUprightBox, TouchingCountsAndCornersAreRound) {
    struct Case {
        const char* what;
        Vec2 centre;
        float radius;
        bool meets;
    };
    // The box [0, 2] x [0, 1].
    const Case cases[] = {
        {"inside", {1, 0.5f}, 0.1f, true},
        {"a point inside", {0.5f, 0.5f}, 0, true},
        {"touching the right edge", {2.5f, 0.5f}, 0.5f, true},
        {"touching the bottom edge", {1, -0.25f}, 0.25f, true},
        {"just apart from the top", {1, 1.5f}, 0.4999f, false},
        {"by a corner, within the radius", {2.25f, 1.25f}, 0.375f, true},
        {"by a corner, its bounds meet but not the circle", {2.3f, 1.3f}, 0.4f, false},
    };
    const Vec2 corners[4] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(geom::CircleUprightBox(c.centre, c.radius, 0, 0, 2, 1), c.meets);
        EXPECT_EQ(geom::CircleConvex(c.centre, c.radius, corners, 4), c.meets);
    }
    // Off the outline's edge by more than rounding, both tests agree everywhere.
    int met = 0;
    for (float x = -1.03f; x < 3; x += 0.11f)
        for (float y = -1.07f; y < 2; y += 0.13f) {
            const bool upright = geom::CircleUprightBox({x, y}, 0.3f, 0, 0, 2, 1);
            EXPECT_EQ(upright, geom::CircleConvex({x, y}, 0.3f, corners, 4)) << x << ", " << y;
            met += upright;
        }
    EXPECT_GT(met, 50);
}
