/*
 * Samples the easing functions as plain numbers, with no frames running. Fixed values at t = 0.5
 * tell the curves apart, a sweep over the enum checks both end points and the clamping outside
 * 0..1, and a mirror check covers the in-out curves.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Ease, MidpointsMatchTheirCurves) {
    struct Case { Ease ease; float mid; };
    const Case cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::OutCubic, 0.875f},    {Ease::OutQuint, 0.96875f},
        {Ease::OutSine, 0.70710678f}, {Ease::InSine, 0.29289322f}, {Ease::InElastic, -0.015625f},
        {Ease::OutElastic, 1.015625f}, {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
        {Ease::Default, 0.75f},   {Ease::InCubic, 0.125f},     {Ease::OutBounce, 0.765625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.mid, 1e-5f) << EaseName(c.ease);
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput) {
    // The index is cast back to an Ease, so the names have to be listed in enumerator order from
    // 0. A curve added to that list is swept without touching this test.
    const auto& names = EnumNames<Ease>::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-5f) << names[i];
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-5f) << names[i];
        EXPECT_EQ(EaseValue(e, -3), EaseValue(e, 0)) << names[i];
        EXPECT_EQ(EaseValue(e, 7), EaseValue(e, 1)) << names[i];
    }
}

TEST(Ease, InOutCurvesAreSymmetric) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuint, Ease::InOutExpo,
                   Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(EaseValue(e, t) + EaseValue(e, 1 - t), 1.0f, 1e-4f) << EaseName(e) << " at " << t;
}
