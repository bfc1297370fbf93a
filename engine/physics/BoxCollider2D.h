#pragma once
// A box of the given size around the offset, turned and scaled (non-uniformly too) by the transform.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
public:
    Vec2 size{1, 1};

protected:
    bool BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const override;
    bool KeptSettings(Vec2& out) const override {
        out = size;
        return true;
    }
};

} // namespace engine
