/*
 * Turns colliders into world-space shapes and tells the physics world when their settings change.
 * A request for a shape folds the transform chain into one affine map and passes it to the
 * collider's own builder, which fills in a circle or appends convex pieces to a ShapeBuffer; the
 * bounding box comes last. Setters store the new value before republishing, so the physics world
 * reads the current one. The body lookup and a polygon's split are kept in mutable fields and
 * redone only when found out of date.
 */
#include "engine/physics/Collider.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <limits>

namespace engine {

// Pieces hold indices, not pointers, so the vertex array may reallocate as it grows. With 4
// vertices and 1 piece already stored, a box is recorded as {4, 4} and the call returns 1.
uint32_t ShapeBuffer::AddConvex(const Vec2* v, int n) {
    auto start = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v, v + n);
    pieces.push_back({start, static_cast<uint32_t>(n)});
    return static_cast<uint32_t>(pieces.size() - 1);
}

namespace {
// Without pieces the box would keep its inverted start values, least above most; the builders here
// return false before that can happen.
void FinishBounds(const ShapeBuffer& buffer, WorldShape& s) {
    if (s.circle) {
        s.minX = s.centre.x - s.radius;
        s.maxX = s.centre.x + s.radius;
        s.minY = s.centre.y - s.radius;
        s.maxY = s.centre.y + s.radius;
        return;
    }
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (uint32_t p = s.firstPiece; p < s.firstPiece + s.pieceCount; ++p) {
        const ShapeBuffer::Piece& piece = buffer.pieces[p];
        for (uint32_t k = piece.start; k < piece.start + piece.count; ++k) {
            Vec2 v = buffer.vertices[k];
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
        }
    }
    s.minX = minX;
    s.minY = minY;
    s.maxX = maxX;
    s.maxY = maxY;
}

// Scales first, then turns, then moves. With a 90 degree turn and scale (2, 1) the matrix is {0,
// -1, 2, 0}, so local (1, 0) lands 2 above the position. Only scales of exactly 1 count as rigid;
// a mirroring -1 does not.
Affine2 LocalAffine(const Transform* t, float cs, float sn) {
    Vec3 p = t->localPosition();
    Vec3 s = t->localScale();
    return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, p.x, p.y, s.x == 1 && s.y == 1};
}
} // namespace

// Only the object's own turn goes through the cache; a parent's sine and cosine are computed
// afresh, since one cache entry could not serve a whole chain.
Affine2 WorldAffineOf(const Transform* t, TurnCache& turn) {
    float rot = t->localRotation();
    float cs = 1, sn = 0;
    // An unturned object takes the exact 1 and 0 and leaves the cached angle in place for later.
    if (rot != 0) {
        if (rot != turn.rotation) {
            turn.rotation = rot;
            float r = rot * DEG2RAD;
            turn.cos = std::cos(r);
            turn.sin = std::sin(r);
        }
        cs = turn.cos;
        sn = turn.sin;
    }
    Affine2 m = LocalAffine(t, cs, sn);
    // Walks from the object to the root. A parent's map is multiplied on the left because it
    // applies after everything below it.
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        float pr = p->localRotation();
        if (pr == 0) {
            Vec3 pp = p->localPosition();
            Vec3 ps = p->localScale();
            // A parent with no turn and unit scale only shifts the result, so the matrix and its
            // rigid flag can stay as they are.
            if (ps.x == 1 && ps.y == 1) {
                m.tx += pp.x;
                m.ty += pp.y;
            } else {
                m = Affine2{ps.x, 0, 0, ps.y, pp.x, pp.y, false} * m;
            }
        } else {
            float r = pr * DEG2RAD;
            m = LocalAffine(p, std::cos(r), std::sin(r)) * m;
        }
    }
    return m;
}

Collider::~Collider() { PhysicsWorld::Instance().Forget(this); }

void Collider::OnEnable() { PhysicsWorld::Instance().Register(this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(this); }

void Collider::SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    Republish();
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    Republish();
}

void Collider::Republish() {
    // While the collider is unregistered the new value simply stays in the component.
    if (registered_) PhysicsWorld::Instance().Republish(this);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    Republish();
}

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    Republish();
}

int Collider::layer() const { return object() ? object()->layer() : 0; }

// Needs an object. Although const it may write turn_, so two threads must not build the same
// collider's shape at once.
Affine2 Collider::WorldAffine() const { return WorldAffineOf(object()->transform(), turn_); }

void Collider::ResolveBody() const {
    // The epoch is stamped even when no body is found, so a null result is cached as well and the
    // parents are not searched on each call.
    bodyEpoch_ = bodyEpochNow_;
    foundAtReparent_ = PhysicsWorld::Instance().Reparentings();
    body_ = object() ? object()->GetComponentInParent<Rigidbody2D>() : nullptr;
    bodyElsewhere_ = body_ && body_->object() != object();
}

Rigidbody2D* Collider::attachedRigidbody() const {
    Rigidbody2D* b = CachedBody();
    // The active check runs on each call, not in ResolveBody: the cache may hold a body that is
    // switched off, and that gives null.
    return b && b->isActiveAndEnabled() ? b : nullptr;
}

bool Collider::BuildWorldShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const {
    // Cleared first because a polygon's BuildShape writes only some of the fields. It also leaves
    // the bounds to FinishBounds below, while circles and boxes arrive with theirs set.
    out = {};
    if (!BuildShape(world, buffer, out)) return false;
    FinishBounds(buffer, out);
    return true;
}

bool Collider::ComputeWorldShape(ShapeBuffer& buffer, WorldShape& out) const {
    if (!object()) return false;
    return BuildWorldShape(WorldAffine(), buffer, out);
}

Rect Collider::bounds() const {
    ShapeBuffer buffer;
    WorldShape s;
    if (!ComputeWorldShape(buffer, s)) {
        // With no shape the result is an empty rectangle at the object's position, or at the
        // origin when there is no transform.
        Vec3 p = transform() ? transform()->position() : Vec3{};
        return {p.x, p.y, 0, 0};
    }
    return {s.minX, s.minY, s.maxX - s.minX, s.maxY - s.minY};
}

bool Collider::OverlapPoint(Vec2 point) const {
    ShapeBuffer buffer;
    WorldShape s;
    if (!ComputeWorldShape(buffer, s)) return false;
    if (s.circle) return geom::PointInCircle(point, s.centre, s.radius);
    // A point on the seam between two pieces is still found, since PointInConvex counts edges as
    // inside.
    for (uint32_t p = s.firstPiece; p < s.firstPiece + s.pieceCount; ++p) {
        const auto& piece = buffer.pieces[p];
        if (geom::PointInConvex(point, &buffer.vertices[piece.start], static_cast<int>(piece.count))) return true;
    }
    return false;
}

bool Collider::IsTouching(const Collider* other) const { return PhysicsWorld::Instance().IsTouching(this, other); }

// ---- shapes ----

bool BuildCircleShape(const Affine2& world, Vec2 offset, float radius, WorldShape& out) {
    out = {};
    out.circle = true;
    out.centre = world.Apply(offset);
    // The sign of the radius is dropped: -0.5 under a scale of (2, 3) gives 0.5 * 3 = 1.5. A zero
    // radius is accepted and leaves a single point, unlike a box with a zero side.
    out.radius = std::fabs(radius) * world.MaxAxisScale();
    if (!(std::isfinite(out.centre.x) && std::isfinite(out.centre.y) && std::isfinite(out.radius))) return false;
    out.minX = out.centre.x - out.radius;
    out.maxX = out.centre.x + out.radius;
    out.minY = out.centre.y - out.radius;
    out.maxY = out.centre.y + out.radius;
    return true;
}

bool BuildBoxShape(const Affine2& world, Vec2 offset, Vec2 size, ShapeBuffer& buffer, WorldShape& out) {
    out = {};
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    if (hx <= 0 || hy <= 0) return false;
    float det = world.Determinant();
    // A transform that flattens the plane, such as one with a zero scale on one axis, leaves no
    // area and no winding to rely on.
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return false;
    Vec2 corners[4] = {world.Apply({offset.x - hx, offset.y - hy}), world.Apply({offset.x + hx, offset.y - hy}),
                       world.Apply({offset.x + hx, offset.y + hy}), world.Apply({offset.x - hx, offset.y + hy})};
    if (det < 0) std::swap(corners[1], corners[3]); // a mirrored transform turns the winding round
    // Checked before AddConvex, so a refused box leaves the buffer untouched.
    for (const Vec2& c : corners)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
    out.circle = false;
    out.firstPiece = buffer.AddConvex(corners, 4);
    out.pieceCount = 1;
    FinishBounds(buffer, out);
    return true;
}

bool CircleCollider2D::BuildShape(const Affine2& world, ShapeBuffer&, WorldShape& out) const {
    return BuildCircleShape(world, offset(), radius_, out);
}

bool BoxCollider2D::BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const {
    return BuildBoxShape(world, offset(), size_, buffer, out);
}

void PolygonCollider2D::RefreshPieces() const {
    // The outline is compared by value because points is a plain field with no setter to announce
    // a change. The comparison is linear in the points; the costlier split runs only after a
    // change.
    if (split_ && splitFrom_ == points) return;
    split_ = true;
    splitFrom_ = points;
    pieceVertices_.clear();
    pieces_.clear();
    for (const auto& piece : geom::ConvexPieces(points)) {
        pieces_.push_back({static_cast<uint32_t>(pieceVertices_.size()), static_cast<uint32_t>(piece.size())});
        pieceVertices_.insert(pieceVertices_.end(), piece.begin(), piece.end());
    }
}

int PolygonCollider2D::PieceCount() const {
    RefreshPieces();
    return static_cast<int>(pieces_.size());
}

bool PolygonCollider2D::BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const {
    RefreshPieces();
    if (pieces_.empty()) return false;
    float det = world.Determinant();
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) return false;
    out.circle = false;
    out.firstPiece = static_cast<uint32_t>(buffer.pieces.size());
    out.pieceCount = static_cast<uint32_t>(pieces_.size());
    for (const auto& piece : pieces_) {
        auto start = static_cast<uint32_t>(buffer.vertices.size());
        for (uint32_t k = 0; k < piece.count; ++k) {
            // The offset is added in local space, so it turns and scales with the object.
            Vec2 v = world.Apply(pieceVertices_[piece.start + k] + offset());
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
                // Cuts the piece list back to where this collider began, so no half-built shape
                // can be reached through it.
                buffer.vertices.resize(start);
                buffer.pieces.resize(out.firstPiece);
                return false;
            }
            buffer.vertices.push_back(v);
        }
        // Mirroring turns counter-clockwise pieces clockwise, which would flip the outward normals
        // the geometry tests use. Only this piece's range is reversed.
        if (det < 0) std::reverse(buffer.vertices.begin() + start, buffer.vertices.end());
        buffer.pieces.push_back({start, piece.count});
    }
    return true;
}

// Every physics type registers here, so a scene that names only colliders in its files still finds
// the body type too (and the other way round).
NR_COMPONENT_NAMED(Collider, "Collider2D") {
    // Bound through the setters, so a value written by way of these fields reaches the physics
    // world too.
    type.Field("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Field("offset", &Collider::offset, &Collider::SetOffset);
}
NR_COMPONENT(CircleCollider2D) {
    type.Base<Collider>().Field("radius", &CircleCollider2D::radius, &CircleCollider2D::SetRadius);
}
NR_COMPONENT(BoxCollider2D) { type.Base<Collider>().Field("size", &BoxCollider2D::size, &BoxCollider2D::SetSize); }
NR_COMPONENT(PolygonCollider2D) { type.Base<Collider>().Field("points", &PolygonCollider2D::points); }
// angularDrag, inertia and freezeRotation are bound without a setter, unlike the other fields.
NR_COMPONENT(Rigidbody2D) {
    type.Field("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
        .Field("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
        .Field("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity)
        .Field("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
        .Field("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
        .Field("angularDrag", &Rigidbody2D::angularDrag)
        .Field("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
        .Field("inertia", &Rigidbody2D::inertia)
        .Field("simulated", &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated)
        .Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

} // namespace engine
