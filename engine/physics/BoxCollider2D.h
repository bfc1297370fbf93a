#pragma once
// A box of the given size around the offset, turned and scaled (non-uniformly too) by the transform.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider2D : public Collider {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

protected:
    bool BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const override;
    ShapeKind Kind(Vec2& settings) const override {
        settings = size_;
        return ShapeKind::Box;
    }

private:
    Vec2 size_{1, 1};
};

} // namespace engine
