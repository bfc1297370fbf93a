#pragma once
// A polygon outline in local space, convex or not (a concave outline is split into convex pieces
// once, and again whenever the points change).
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class PolygonCollider2D : public Collider {
public:
    std::vector<Vec2> points;

    void SetPoints(std::vector<Vec2> outline) { points = std::move(outline); }
    // Number of convex pieces the outline was split into (0 for a degenerate outline).
    int PieceCount() const;

protected:
    bool BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const override;

private:
    void RefreshPieces() const;
    mutable std::vector<Vec2> splitFrom_;
    mutable std::vector<Vec2> pieceVertices_;
    mutable std::vector<ShapeBuffer::Piece> pieces_;
    mutable bool split_ = false;
};

} // namespace engine
