#pragma once
// Small pieces the tween tests share: a colour component and vector comparisons.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tintable.h"

#include <gtest/gtest.h>

namespace tweentest {

class Swatch : public engine::Component, public engine::Tintable {
public:
    engine::Color color = engine::Color::White();
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
    bool WantsUpdate() const override { return false; }
};

inline void ExpectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace tweentest
