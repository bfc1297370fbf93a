#pragma once
// Exact 2D tests behind the trigger step and the casts: circles and convex polygons (counter-clockwise).
// Concave polygons are split into convex pieces once, in local space.
#include "engine/Math.h"

#include <algorithm>
#include <vector>

namespace engine {

class Transform;

// x' = a*x + b*y + tx, y' = c*x + d*y + ty: a transform's full world mapping in the plane, shear included.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    // Known to be a pure turn and move (every scale in the chain exactly 1): lengths keep.
    bool rigid = false;

    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    // this after r
    Affine2 operator*(const Affine2& r) const {
        return {a * r.a + b * r.c, a * r.b + b * r.d, c * r.a + d * r.c, c * r.b + d * r.d,
                a * r.tx + b * r.ty + tx, c * r.tx + d * r.ty + ty, rigid && r.rigid};
    }
    float Determinant() const { return a * d - b * c; }
    // Longest stretch of a unit axis: circles grow by the larger world scale.
    float MaxAxisScale() const {
        return rigid ? 1.0f : std::sqrt(std::max(a * a + c * c, b * b + d * d));
    }
    static Affine2 FromTransform(const Transform* t);
};

namespace geom {

float SqrDistancePointSegment(Vec2 p, Vec2 a, Vec2 b);
// Signed area; positive for counter-clockwise order.
float SignedArea(const Vec2* v, int n);
bool IsConvex(const Vec2* v, int n);

bool PointInCircle(Vec2 p, Vec2 c, float r);
bool PointInConvex(Vec2 p, const Vec2* v, int n);
// Touching counts as overlapping.
bool CircleCircle(Vec2 c1, float r1, Vec2 c2, float r2);
bool CircleConvex(Vec2 c, float r, const Vec2* v, int n);
// A circle against an upright box given by its bounds (the least not above the most): the box's
// point nearest the centre lies within the radius.
inline bool CircleUprightBox(Vec2 c, float r, float minX, float minY, float maxX, float maxY) {
    const float dx = c.x - std::min(std::max(c.x, minX), maxX);
    const float dy = c.y - std::min(std::max(c.y, minY), maxY);
    return dx * dx + dy * dy <= r * r;
}
bool ConvexConvex(const Vec2* a, int na, const Vec2* b, int nb);

// Casts along a unit direction up to maxT. A start inside the shape hits at t = 0 with the normal
// against the direction. On a hit, t, the surface normal and the contact point are written.
struct CastHit {
    float t = 0;
    Vec2 normal;
    Vec2 point;
};
bool RayCircle(Vec2 origin, Vec2 dir, float maxT, Vec2 c, float r, CastHit& hit);
bool RayConvex(Vec2 origin, Vec2 dir, float maxT, const Vec2* v, int n, CastHit& hit);
bool CircleCastCircle(Vec2 origin, float radius, Vec2 dir, float maxT, Vec2 c, float r, CastHit& hit);
bool CircleCastConvex(Vec2 origin, float radius, Vec2 dir, float maxT, const Vec2* v, int n, CastHit& hit);

// Splits a simple polygon into convex pieces (the polygon itself when convex, else triangles by ear
// clipping), each counter-clockwise. Degenerate input gives no pieces.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon);

} // namespace geom
} // namespace engine
