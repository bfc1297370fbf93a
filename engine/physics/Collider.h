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

// A turn and its sine and cosine: bullets keep one heading for their whole flight.
struct TurnCache {
    float rotation = 0, cos = 1, sin = 0;
};

// The world mapping of a transform and its parents.
Affine2 WorldAffineOf(const Transform* t, TurnCache& turn);

// The shapes the physics step keeps its own copy of the settings of, and builds without the collider.
enum class ShapeKind : uint8_t { Circle, Box, Other };
// A circle's or a box's world shape, bounds included; false when it is empty or not finite.
bool BuildCircleShape(const Affine2& world, Vec2 offset, float radius, WorldShape& out);
bool BuildBoxShape(const Affine2& world, Vec2 offset, Vec2 size, ShapeBuffer& buffer, WorldShape& out);

class Collider : public Component {
public:
    // What the physics step reads of a collider goes through setters, which keep the step's own
    // copy in step with the component: the step does not read the component for it.
    // Reports trigger contacts; a pair where neither side is a trigger reports nothing (no collision response).
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shape centre in the object's local space.
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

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
    // The kind of shape, and for a circle or a box its own settings beside the offset (the radius,
    // the size): the physics step builds those from its copy of them.
    virtual ShapeKind Kind(Vec2&) const { return ShapeKind::Other; }
    // A setting the physics step keeps a copy of changed.
    void Republish();

private:
    friend class PhysicsWorld;
    friend class SceneObject; // its layer changed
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

    std::vector<uint32_t> retiredIds_; // earlier registrations whose exits are still to be delivered
    bool isTrigger_ = false;
    Vec2 offset_;
    mutable Rigidbody2D* body_ = nullptr;
    mutable uint32_t bodyEpoch_ = 0xffffffffu;
    mutable bool bodyElsewhere_ = false; // the body found lies on another object
    uint32_t id_ = 0;                   // registration id while enabled (slot and generation)
    uint32_t serial_ = 0;               // registration order, for the order of deliveries
    int32_t enabledIndex_ = -1;         // place in the physics world's list of enabled colliders
    bool registered_ = false;
    mutable TurnCache turn_;
    // The body found, and the handler deliveries call, hold across a switching off and on while
    // nothing anywhere was put under another parent since they were found (PhysicsWorld's count
    // of reparentings): a pooled shot taken again keeps them.
    mutable uint64_t foundAtReparent_ = ~uint64_t{0};
    Component* sole_ = nullptr;
    uint8_t soleEvents_ = 0;
    uint32_t soleHandlersEpoch_ = 0, soleBodyEpoch_ = 0;
};

} // namespace engine
