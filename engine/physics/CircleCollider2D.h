#pragma once
// A circle: radius in local units, grown by the larger of the world scale's axes.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider {
public:
    float radius = 0.5f;

protected:
    bool BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const override;
    bool KeptSettings(Vec2& out) const override {
        out = {radius, 0};
        return true;
    }
};

} // namespace engine
