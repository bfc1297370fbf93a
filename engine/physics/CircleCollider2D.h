#pragma once
// A circle: radius in local units, grown by the larger of the world scale's axes.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider2D : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    bool BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const override;
    ShapeKind Kind(Vec2& settings) const override {
        settings = {radius_, 0};
        return ShapeKind::Circle;
    }

private:
    float radius_ = 0.5f;
};

} // namespace engine
