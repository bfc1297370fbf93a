#pragma once
// The 2D physics of the game: trigger contacts, casts, overlap queries and simple body motion.
//
// The step runs in FramePhase::Physics (after Start, before Update), once per frame with the scaled
// frame time; at time scale 0 it does not run (no motion, no contacts), like a paused game.
// 1. Bodies integrate and move their transforms.
// 2. Every enabled collider's world shape is rebuilt and a broad phase (a uniform grid per layer,
//    or sort-and-sweep) finds the candidate pairs of layers that collide; exact circle / convex tests
//    decide the contacts.
// 3. Against the previous step's pairs: exits, then enters and stays, in a fixed order.
//
// Which pairs report: both colliders enabled on active objects, their layers set to collide, at
// least one a trigger, not on the same object nor on the same body, and neither on a body that is
// not simulated. A body is not required (the game's enemy bullets, pickups and ship meet without
// one); SetContactsNeedBody(true) asks for at least one body per pair instead.
//
// Delivery: to every component of the collider's object that has the hook (disabled ones too, so a handler can
// re-enable itself) and, when the collider sits on a child of its body, to every component of the
// body's object. A contact is delivered only while both sides are alive when it comes up: enabled,
// active in the hierarchy and not about to be destroyed. Each receiver is checked again before every
// call, so a side switched off or destroyed by an earlier callback of the same step gets nothing
// more, and a pair whose other side went away is skipped: one hit never counts twice.
//
// Exits: a pair that stops overlapping, or whose collider was disabled or its object deactivated,
// exits at the next step, delivered to each side that is still alive and had its enter. For an
// object destroyed with Destroy(obj) the exits go out at the end of the same frame, before it is
// freed; an exit whose other collider no longer exists at the next step is not delivered.
#include "engine/Math.h"
#include "engine/FieldCodec.h"
#include "engine/physics/LayerMask.h"

#include <limits>
#include <string>
#include <vector>

namespace engine {

class Collider;
class SceneObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider* collider = nullptr;
    Vec2 point;     // where the shape was met
    Vec2 normal;    // the surface normal there (against the cast when it starts inside)
    Vec2 centroid;  // the cast shape's centre at the hit (the point itself for rays)
    float distance = 0;
    float fraction = 0; // distance / the cast's length (0 for an unbounded cast)

    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

enum class BroadPhase2D { Grid, SweepAndPrune };

struct PhysicsStepStats {
    int bodies = 0;
    int colliders = 0;      // shapes in the step
    int candidates = 0;     // broad-phase pairs given an exact test
    int contacts = 0;       // overlapping reporting pairs
    // Deliveries made (per receiving collider side); stays and exits only while some component
    // handling them exists.
    int enters = 0, stays = 0, exits = 0;
};

class Physics2D {
public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();
    static constexpr int ALL_LAYERS = -1;

    // Registers the step with the world now (it is otherwise registered when the first collider or
    // body is enabled). Safe to call more than once.
    static void Init();
    // One step by hand (tests, benchmarks): the same as the frame's physics phase.
    static void Simulate(float dt);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                                int layerMask = ALL_LAYERS);
    // Every hit, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = INFINITE_DISTANCE,
                                                int layerMask = ALL_LAYERS);
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = INFINITE_DISTANCE,
                                   int layerMask = ALL_LAYERS);
    static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction,
                                                   float distance = INFINITE_DISTANCE,
                                                   int layerMask = ALL_LAYERS);
    static Collider* OverlapPoint(Vec2 point, int layerMask = ALL_LAYERS);
    static std::vector<Collider*> OverlapPointAll(Vec2 point, int layerMask = ALL_LAYERS);
    static Collider* OverlapCircle(Vec2 centre, float radius, int layerMask = ALL_LAYERS);
    static std::vector<Collider*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = ALL_LAYERS);
    // Picking for pointer events on world objects: the objects of the colliders under a world point,
    // each once, in the order of OverlapPointAll.
    static std::vector<SceneObject*> ObjectsAtPoint(Vec2 point, int layerMask = ALL_LAYERS);
    // Whether the two touched in the last step.
    static bool IsTouching(const Collider* a, const Collider* b);

    // Layer collision matrix (all layers collide by default); symmetric.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static void SetLayerCollision(const std::string& layerA, const std::string& layerB, bool collide);
    static bool GetLayerCollision(int layerA, int layerB);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) { SetLayerCollision(layerA, layerB, !ignore); }
    static int GetLayerCollisionMask(int layer);
    static void SetLayerCollisionMask(int layer, int mask);

    static Vec2 gravity();
    static void SetGravity(Vec2 g);
    // Whether casts and overlap queries see trigger colliders (true by default).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static bool contactsNeedBody();
    static void SetContactsNeedBody(bool value);
    static BroadPhase2D broadPhase();
    static void SetBroadPhase(BroadPhase2D kind);
    // Grid cell size in world units; 0 picks one from the shapes' sizes at every step.
    static void SetGridCellSize(float size);

    // Settings from a data file:
    // {"gravity": [0, -9.81], "queriesHitTriggers": true, "contactsNeedBody": false,
    //  "broadPhase": "grid" | "sweep", "cellSize": 0,
    //  "ignoreLayerCollisions": [["Enemy", "Enemy"], ["EnemyBullet", "PlayerBullet"]]}
    // Unknown layer names are logged and skipped.
    static void LoadSettings(const Json& settings);
    // Back to the defaults (every layer collides, gravity (0, -9.81), ...).
    static void ResetSettings();

    static const PhysicsStepStats& LastStepStats();
};

} // namespace engine
