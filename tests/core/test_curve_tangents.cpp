/*
 * Checks that the easing helpers write the expected slopes into a two-key curve and that bad key
 * indexes are ignored.
 */
#include "core/QXExtensionMethods.h"
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

using engine::AnimationCurve;

namespace {
AnimationCurve ZeroToOne() {
    AnimationCurve c;
    c.keys = {{0, 0}, {1, 1}};
    return c;
}
} // namespace

TEST(CurveTangents, EaseInStartsSteepAndEaseOutEndsSteep) {
    AnimationCurve in = ZeroToOne();
    QXExtensionMethods::EaseIn(in);
    // The slope is 2 at the first key and 0 at the last, so the curve rises fast and then
    // flattens; EaseOut mirrors this.
    EXPECT_EQ(in.keys[0].inTangent, 2);
    EXPECT_EQ(in.keys[0].outTangent, 2);
    EXPECT_EQ(in.keys[1].outTangent, 0);
    AnimationCurve out = ZeroToOne();
    QXExtensionMethods::EaseOut(out);
    EXPECT_EQ(out.keys[1].inTangent, 2);
    // Ends stay on the keys; the middle bends the way the slopes say.
    for (auto* c : {&in, &out}) {
        EXPECT_FLOAT_EQ(c->Evaluate(0), 0);
        EXPECT_FLOAT_EQ(c->Evaluate(1), 1);
    }
    EXPECT_GT(in.Evaluate(0.1f), 0.1f);
    EXPECT_LT(out.Evaluate(0.1f), 0.1f);
    EXPECT_NEAR(in.Evaluate(0.5f), 0.75f, 1e-5f); // Hermite: 0.5 + 0.125 * 2
}

TEST(CurveTangents, AnIndexPastTheKeysChangesNothing) {
    AnimationCurve c = ZeroToOne();
    QXExtensionMethods::SetTangents(c, 5, 1, 1);
    QXExtensionMethods::SetTangents(c, -1, 1, 1);
    // Still Linear, so a refused index must return before the curve is switched to tangents.
    EXPECT_EQ(c.interpolation, engine::CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.5f);
}
