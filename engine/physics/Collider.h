#pragma once
// A 2D collider: a shape on an object, placed by the object's world transform (position, rotation and
// scale of the whole parent chain). Every contact in this game is a trigger contact: a pair of
// overlapping colliders on layers that collide, at least one of them a trigger, reports enter, stay
// and exit to the components of both objects (see Physics2D.h for the rules).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/StaticReset.h"
#include "engine/physics/Geometry.h"

#include <cstdint>
#include <vector>

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

// World-space shapes of colliders for one step or query: convex pieces in one vertex array.
struct ShapeBuffer {
    struct Piece {
        uint32_t start;
        uint32_t count;
    };
    std::vector<Vec2> vertices;
    std::vector<Piece> pieces;
    void Clear() { vertices.clear(); pieces.clear(); }
    uint32_t AddConvex(const Vec2* v, int n);
};

// One collider's shape in the world: a circle, or convex pieces of a ShapeBuffer.
struct WorldShape {
    bool circle = false;
    Vec2 centre;
    float radius = 0;
    uint32_t firstPiece = 0;
    uint32_t pieceCount = 0;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

class Collider : public Component {
    // Earlier registrations whose exits are still to be delivered. Cold, so it goes first: the
    // fields the physics step reads each time, and a shape's own settings after them, then share
    // a cache line.
    std::vector<uint32_t> retiredIds_;

public:
    // Reports trigger contacts; a pair where neither side is a trigger reports nothing (no collision response).
    bool isTrigger = false;
    // Shape centre in the object's local space.
    Vec2 offset;

    ~Collider() override;

    // The body this collider moves with: the nearest enabled Rigidbody2D on its object or a parent.
    Rigidbody2D* attachedRigidbody() const;
    int layer() const;
    // World bounding box as it is now.
    Rect bounds() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // Touching in the last physics step.
    bool IsTouching(const Collider* other) const;

    // Builds the current world shape into the buffer; false when the shape is empty.
    bool ComputeWorldShape(ShapeBuffer& buffer, WorldShape& out) const;

    bool WantsUpdate() const override { return false; }
    void OnEnable() final;
    void OnDisable() final;
    // A collider's own contacts go to the other components of its object, never to itself.
    static constexpr bool HANDLES_NO_CONTACTS = true;
    void OnContactEnter(Collider*) final {}
    void OnContactStay(Collider*) final {}
    void OnContactExit(Collider*) final {}

protected:
    virtual bool BuildShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const = 0;
    // The shape's own settings beside the offset, for shapes whose world shape can be kept from one
    // step to the next (a circle's radius, a box's size); false for the others.
    virtual bool KeptSettings(Vec2&) const { return false; }

private:
    friend class PhysicsWorld;
    // World mapping of the object's transform.
    Affine2 WorldAffine() const;
    // The shape under a given world mapping, bounds included.
    bool BuildWorldShape(const Affine2& world, ShapeBuffer& buffer, WorldShape& out) const;
    Rigidbody2D* CachedBody() const {
        if (bodyEpoch_ != bodyEpochNow_) ResolveBody();
        return body_;
    }
    void ResolveBody() const;
    // Changes whenever a body is created or destroyed; colliders look their body up again then.
    static inline uint32_t bodyEpochNow_ = 1;
    static inline StaticReset statics_{bodyEpochNow_};

    mutable Rigidbody2D* body_ = nullptr;
    mutable uint32_t bodyEpoch_ = 0xffffffffu;
    uint32_t id_ = 0;                   // registration id while enabled (slot and generation)
    uint32_t serial_ = 0;               // registration order, for the order of deliveries
    int32_t enabledIndex_ = -1;         // place in the physics world's list of enabled colliders
    bool registered_ = false;
    mutable float cachedRotation_ = 0, cachedCos_ = 1, cachedSin_ = 0;
};

} // namespace engine
