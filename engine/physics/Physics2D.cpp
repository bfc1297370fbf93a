/*
 * Answers casts and overlap queries against the enabled colliders, and passes stepping and
 * settings on to the one PhysicsWorld. Every query runs through ForEachQueried, which filters the
 * colliders, has each one's world shape computed into a shared scratch buffer and hands it to an
 * exact test; the four casts share Cast on top of that. Queries do not use the proxies of the last
 * step, whereas IsTouching and LastStepStats report what the step found. The layer collision
 * matrix governs contacts only: queries go by their own layerMask. Edits to the matrix pass
 * through the numeric SetLayerCollision, which keeps its two halves equal.
 */
#include "engine/physics/Physics2D.h"

#include "engine/EngineContext.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace engine {
namespace {
// Queries call no game code, so one scratch buffer serves them all.
EngineState<ShapeBuffer> scratch;

ShapeBuffer& Scratch() { return scratch.get(); }

// A layer outside 0..31 counts as layer 0, which keeps the shift by this number within 32 bits:
// layer 40 is matched by bit 0 of a mask. PhysicsWorld::CopySettings files colliders by the same
// rule.
int LayerIndex(const Collider* c) {
    int layer = c->layer();
    return layer < 0 || layer > 31 ? 0 : layer;
}

// Visits in the order of the world's enabled list, where disabling a collider moves the last one
// into its place, so callers must not rely on creation order. A visitor cannot end the walk early.
template <typename F> void ForEachQueried(int layerMask, F&& visit) {
    PhysicsWorld& world = PhysicsWorld::Instance();
    ShapeBuffer& buffer = Scratch();
    for (Collider* c : world.EnabledColliders()) {
        // With mask 5 (bits 0 and 2), layer 2 gives 5 >> 2 = 1 and is taken; layer 1 gives 2,
        // whose low bit is 0, and is skipped.
        if (!((static_cast<unsigned>(layerMask) >> LayerIndex(c)) & 1u)) continue;
        if (c->isTrigger() && !world.queriesHitTriggers) continue;
        if (!PhysicsWorld::TakesPart(c)) continue;
        // The buffer is emptied for each collider, so a shape's piece and vertex indices hold only
        // during its own visit and must not be kept.
        buffer.Clear();
        WorldShape shape;
        if (!c->ComputeWorldShape(buffer, shape)) continue;
        visit(c, shape, buffer);
    }
}

// A radius of 0 selects the ray tests. A shape of several pieces reports its nearest one: pieces
// met at 4 and then 2.5 leave the hit at 2.5. Without a hit the return value is false, and `hit`
// is not to be read.
bool CastAgainst(const WorldShape& s, const ShapeBuffer& buffer, Vec2 origin, float radius, Vec2 dir, float maxT,
                 geom::CastHit& hit) {
    if (s.circle) {
        return radius > 0 ? geom::CircleCastCircle(origin, radius, dir, maxT, s.centre, s.radius, hit)
                          : geom::RayCircle(origin, dir, maxT, s.centre, s.radius, hit);
    }
    bool found = false;
    for (uint32_t p = s.firstPiece; p < s.firstPiece + s.pieceCount; ++p) {
        const auto& piece = buffer.pieces[p];
        const Vec2* v = &buffer.vertices[piece.start];
        int n = static_cast<int>(piece.count);
        geom::CastHit h;
        bool got = radius > 0 ? geom::CircleCastConvex(origin, radius, dir, maxT, v, n, h)
                              : geom::RayConvex(origin, dir, maxT, v, n, h);
        if (got && (!found || h.t < hit.t)) {
            hit = h;
            found = true;
        }
    }
    return found;
}

std::vector<RaycastHit2D> Cast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask, bool firstOnly) {
    std::vector<RaycastHit2D> hits;
    float length = direction.Length();
    // A unit direction makes the cast parameter a distance in world units: (3, 4) has length 5 and
    // becomes (0.6, 0.8). A direction too short to normalise becomes zero.
    Vec2 dir = length > 1e-6f ? direction / length : Vec2{};
    // Not-a-number is tested apart because std::max(distance, 0.0f) would hand it back; negative
    // lengths become 0 and infinity stays.
    float maxT = std::isnan(distance) ? 0.0f : std::max(distance, 0.0f);
    if (dir == Vec2{}) maxT = 0; // no direction: only what the start already touches
    radius = std::max(radius, 0.0f);
    ForEachQueried(layerMask, [&](Collider* c, const WorldShape& s, const ShapeBuffer& buffer) {
        // A cheap test on the bounds first: the cast's swept box against the shape's.
        if (std::isfinite(maxT)) {
            // Unbounded casts skip this box: along (1, 0) the end's y would be 0 * infinity, which
            // is not a number.
            Vec2 end = origin + dir * maxT;
            if (std::max(origin.x, end.x) + radius < s.minX || std::min(origin.x, end.x) - radius > s.maxX ||
                std::max(origin.y, end.y) + radius < s.minY || std::min(origin.y, end.y) - radius > s.maxY)
                return;
        }
        geom::CastHit h;
        // When only the nearest hit is wanted, each hit shortens the cast for the colliders after
        // it: once something is met at 3, the rest are tested up to 3 only.
        float limit = firstOnly && !hits.empty() ? hits.front().distance : maxT;
        if (!CastAgainst(s, buffer, origin, radius, dir, limit, h)) return;
        RaycastHit2D hit;
        hit.collider = c;
        hit.point = h.point;
        hit.normal = h.normal;
        hit.distance = h.t;
        hit.centroid = origin + dir * h.t;
        // Divides by the length the caller gave: a hit at 2.5 on a cast of 10 gives 0.25.
        hit.fraction = std::isfinite(distance) && distance > 0 ? h.t / distance : 0.0f;
        if (firstOnly) {
            // The list holds at most one hit in this mode, and at equal distance the collider
            // visited first stays.
            if (hits.empty()) hits.push_back(hit);
            else if (hit.distance < hits.front().distance) hits.front() = hit;
        } else {
            hits.push_back(hit);
        }
    });
    // Stable, so hits at equal distance keep the order in which their colliders were visited.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

bool ShapeHasPoint(const WorldShape& s, const ShapeBuffer& buffer, Vec2 point) {
    if (s.circle) return geom::PointInCircle(point, s.centre, s.radius);
    for (uint32_t p = s.firstPiece; p < s.firstPiece + s.pieceCount; ++p) {
        const auto& piece = buffer.pieces[p];
        if (geom::PointInConvex(point, &buffer.vertices[piece.start], static_cast<int>(piece.count))) return true;
    }
    return false;
}

bool ShapeTouchesCircle(const WorldShape& s, const ShapeBuffer& buffer, Vec2 c, float r) {
    if (s.circle) return geom::CircleCircle(c, r, s.centre, s.radius);
    for (uint32_t p = s.firstPiece; p < s.firstPiece + s.pieceCount; ++p) {
        const auto& piece = buffer.pieces[p];
        if (geom::CircleConvex(c, r, &buffer.vertices[piece.start], static_cast<int>(piece.count))) return true;
    }
    return false;
}

// Guards both the index into collisionMask and the shift of a 32-bit value, which is undefined for
// 32 or more.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }
} // namespace

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

void Physics2D::Init() { PhysicsWorld::Instance().EnsureSystems(); }
// Unlike the frame's system, this also steps for a dt of 0: no body moves, but pairs are found and
// contacts delivered. Called from inside a contact callback, the step is logged and ignored.
void Physics2D::Simulate(float dt) { PhysicsWorld::Instance().Step(dt); }

// A miss returns a default hit, which has no collider and so tests false.
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto hits = Cast(origin, 0, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    return Cast(origin, 0, direction, distance, layerMask, false);
}

RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
    auto hits = Cast(origin, radius, direction, distance, layerMask, true);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask) {
    return Cast(origin, radius, direction, distance, layerMask, false);
}

// Returns the first match in visiting order, which says nothing about which collider is nearest or
// drawn on top. Later colliders are still visited, but their point test is skipped.
Collider* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    Collider* found = nullptr;
    ForEachQueried(layerMask, [&](Collider* c, const WorldShape& s, const ShapeBuffer& buffer) {
        if (!found && ShapeHasPoint(s, buffer, point)) found = c;
    });
    return found;
}

std::vector<Collider*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Collider*> out;
    ForEachQueried(layerMask, [&](Collider* c, const WorldShape& s, const ShapeBuffer& buffer) {
        if (ShapeHasPoint(s, buffer, point)) out.push_back(c);
    });
    return out;
}

Collider* Physics2D::OverlapCircle(Vec2 centre, float radius, int layerMask) {
    Collider* found = nullptr;
    ForEachQueried(layerMask, [&](Collider* c, const WorldShape& s, const ShapeBuffer& buffer) {
        if (!found && ShapeTouchesCircle(s, buffer, centre, std::max(radius, 0.0f))) found = c;
    });
    return found;
}

std::vector<Collider*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
    std::vector<Collider*> out;
    ForEachQueried(layerMask, [&](Collider* c, const WorldShape& s, const ShapeBuffer& buffer) {
        if (ShapeTouchesCircle(s, buffer, centre, std::max(radius, 0.0f))) out.push_back(c);
    });
    return out;
}

// An object with several colliders under the point is listed once, at the place of its first one.
std::vector<SceneObject*> Physics2D::ObjectsAtPoint(Vec2 point, int layerMask) {
    std::vector<SceneObject*> out;
    for (Collider* c : OverlapPointAll(point, layerMask))
        if (std::find(out.begin(), out.end(), c->object()) == out.end()) out.push_back(c->object());
    return out;
}

bool Physics2D::IsTouching(const Collider* a, const Collider* b) { return PhysicsWorld::Instance().IsTouching(a, b); }

// FindPairs wants the bit set in both directions, so both rows change together: for layers 3 and
// 5, row 3 changes bit 5 and row 5 changes bit 3.
void Physics2D::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::WarnOnce("physics: layer collision for a layer outside 0..31");
        return;
    }
    auto& m = PhysicsWorld::Instance().collisionMask;
    if (collide) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

void Physics2D::SetLayerCollision(const std::string& layerA, const std::string& layerB, bool collide) {
    int a = LayerMask::NameToLayer(layerA), b = LayerMask::NameToLayer(layerB);
    if (a < 0 || b < 0) {
        Log::WarnOnce("physics: no layer named '" + (a < 0 ? layerA : layerB) + "' for the collision matrix");
        return;
    }
    SetLayerCollision(a, b, collide);
}

bool Physics2D::GetLayerCollision(int a, int b) {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (PhysicsWorld::Instance().collisionMask[a] >> b) & 1u;
}

int Physics2D::GetLayerCollisionMask(int layer) {
    return ValidLayer(layer) ? static_cast<int>(PhysicsWorld::Instance().collisionMask[layer]) : 0;
}

// Rewrites this layer's bit in the other layers' rows too: mask 0 for layer 2 clears bit 2 in all
// 32 rows.
void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (!ValidLayer(layer)) return;
    for (int other = 0; other < 32; ++other) SetLayerCollision(layer, other, (static_cast<unsigned>(mask) >> other) & 1u);
}

Vec2 Physics2D::gravity() { return PhysicsWorld::Instance().gravity; }
void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Instance().gravity = g; }
bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Instance().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool value) { PhysicsWorld::Instance().queriesHitTriggers = value; }
bool Physics2D::contactsNeedBody() { return PhysicsWorld::Instance().contactsNeedBody; }
void Physics2D::SetContactsNeedBody(bool value) { PhysicsWorld::Instance().contactsNeedBody = value; }
BroadPhase2D Physics2D::broadPhase() { return PhysicsWorld::Instance().broadPhase; }
void Physics2D::SetBroadPhase(BroadPhase2D kind) { PhysicsWorld::Instance().broadPhase = kind; }
// Zero, negative, infinite and not-a-number sizes all become 0, for which BuildGrid averages the
// larger sides of the indexed boxes: sides of 1 and 3 give cells of 2.
void Physics2D::SetGridCellSize(float size) {
    PhysicsWorld::Instance().cellSize = std::isfinite(size) && size > 0 ? size : 0;
}
void Physics2D::ResetSettings() { PhysicsWorld::Instance().ResetSettings(); }
// Refers to the world's own counters, which the next step clears and refills; copy them to compare
// steps.
const PhysicsStepStats& Physics2D::LastStepStats() { return PhysicsWorld::Instance().stats; }

// Each key is applied on its own: an absent one leaves its setting alone, and a bad one does not
// undo those before it.
void Physics2D::LoadSettings(const Json& s) {
    if (!s.is_object()) {
        Log::Error("physics settings: expected an object; keeping the current settings");
        return;
    }
    auto number = [](const Json& j, float fallback) {
        auto n = NumberAs<float>(j);
        return n ? *n : fallback;
    };
    if (s.contains("gravity")) {
        const Json& g = s["gravity"];
        // Both components are checked before either is used, so gravity is never half replaced.
        if (g.is_array() && g.size() == 2 && NumberAs<float>(g[0]) && NumberAs<float>(g[1]))
            SetGravity({*NumberAs<float>(g[0]), *NumberAs<float>(g[1])});
        else Log::Error("physics settings: gravity must be [x, y]");
    }
    if (s.contains("queriesHitTriggers")) {
        if (s["queriesHitTriggers"].is_boolean()) SetQueriesHitTriggers(s["queriesHitTriggers"].get<bool>());
        else Log::Error("physics settings: queriesHitTriggers must be true or false");
    }
    if (s.contains("contactsNeedBody")) {
        if (s["contactsNeedBody"].is_boolean()) SetContactsNeedBody(s["contactsNeedBody"].get<bool>());
        else Log::Error("physics settings: contactsNeedBody must be true or false");
    }
    if (s.contains("broadPhase")) {
        const Json& b = s["broadPhase"];
        if (b == "grid") SetBroadPhase(BroadPhase2D::Grid);
        else if (b == "sweep") SetBroadPhase(BroadPhase2D::SweepAndPrune);
        else Log::Error("physics settings: broadPhase must be \"grid\" or \"sweep\"");
    }
    // A value that cannot be read as a number falls back to 0, the automatic size.
    if (s.contains("cellSize")) SetGridCellSize(number(s["cellSize"], 0));
    if (s.contains("ignoreLayerCollisions")) {
        const Json& list = s["ignoreLayerCollisions"];
        if (!list.is_array()) {
            Log::Error("physics settings: ignoreLayerCollisions must be a list of [layer, layer] pairs");
            // Leaving here skips nothing else only because this is the last key handled; a key
            // added below would be missed.
            return;
        }
        // Pairs are only switched off here; those ignored earlier stay ignored even when the list
        // omits them.
        for (const Json& pair : list) {
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
                SetLayerCollision(pair[0].get<std::string>(), pair[1].get<std::string>(), false);
            else Log::Error("physics settings: skipped an entry of ignoreLayerCollisions that is not [name, name]");
        }
    }
}

} // namespace engine
