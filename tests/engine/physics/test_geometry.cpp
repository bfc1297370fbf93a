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
