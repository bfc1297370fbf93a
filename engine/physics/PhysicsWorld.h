#pragma once
// The state behind Physics2D: enabled colliders and bodies, the step's contiguous shape and pair
// arrays, and the contact pairs of the last step. Engine-internal; game code uses Physics2D.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"

#include <array>
#include <memory>
#include <cstdint>
#include <vector>

namespace engine {

class SceneObject;
class Rigidbody2D;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    // Collider and body bookkeeping (their enable, disable and destruction).
    void Register(Collider* c);
    void Unregister(Collider* c);
    void Forget(Collider* c);
    void RegisterBody(Rigidbody2D* b);
    void UnregisterBody(Rigidbody2D* b);
    // A body was created or destroyed: colliders look theirs up again.
    void BumpBodyEpoch() { ++Collider::bodyEpochNow_; }

    void EnsureSystems();
    void Step(float dt);
    // End of frame: exits for colliders whose objects are about to be destroyed.
    void DeliverDestroyExits();

    const std::vector<Collider*>& EnabledColliders() const { return enabled_; }
    bool IsTouching(const Collider* a, const Collider* b) const;
    // Live for queries: enabled, not about to be destroyed, not on a body that is not simulated.
    static bool TakesPart(const Collider* c, bool* destroyPending = nullptr);

    // Settings.
    Vec2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    bool contactsNeedBody = false;
    BroadPhase2D broadPhase = BroadPhase2D::Grid;
    float cellSize = 0;
    std::array<uint32_t, 32> collisionMask{};
    void ResetSettings();

    PhysicsStepStats stats;

    // A contact pair: key = earlier side's registration serial << 32 | the later side's.
    struct Pair {
        uint64_t key;
        uint32_t first, second; // ids of the earlier and the later side
    };

private:
    template <typename T> friend class EngineState;
    PhysicsWorld();

    // A body beside its object and the place of its transform's fields, read straight from this
    // list so the step can ask for their memory ahead without waiting for the body's. The place is
    // a hint for that request only, never read through: an object may be given another transform.
    struct BodyMember {
        Rigidbody2D* body;
        const SceneObject* object;
        const void* transformAhead;
    };
    // An enabled collider as the step reads it, at the same place as in the list of enabled
    // colliders: its object, the places of its transform's and body's fields as they were last
    // seen (hints for asking their memory ahead, as above), and the world shape kept from an
    // earlier step with what it was built from. Kept here rather than in the collider, the step
    // walks it in one sweep of memory.
    struct Member {
        Collider* collider;
        const SceneObject* object;
        const void* transformAhead;
        const void* bodyAhead;
        uint64_t keptAt;
        Vec2 keptOffset, keptSettings;
        float minX, minY, maxX, maxY;
        float cx, cy, radius;
        bool kept;
        bool circle;
        Vec2 corners[4];
    };

    struct Slot {
        Collider* collider = nullptr;
        uint32_t generation = 0;
        bool live = false; // the collider's current registration
    };
    struct Box {
        float minX, minY, maxX, maxY;
    };
    struct Proxy {
        uint32_t id;
        uint32_t serial;
        uint8_t circle;
        uint8_t trigger;
        uint16_t pieceCount;
        uint32_t firstPiece;
        float cx, cy, radius;
        const void* owner;   // object, or body when there is one: same owner never pairs
        const void* body;
        Collider* collider;
    };
    struct Grid {
        float originX = 0, originY = 0, inverse = 1;
        int nx = 0, ny = 0;
        std::vector<uint32_t> cellStart;
        // Boxes copied into their cells, so a cell is walked in one sweep of memory.
        struct Entry {
            float minX, minY, maxX, maxY;
            uint32_t proxy;
        };
        std::vector<Entry> entries;
        int CellX(float x) const;
        int CellY(float y) const;
    };
    enum class Hook { Enter, Stay, Exit };

    uint32_t AllocateId(Collider* c);
    Collider* ColliderOf(uint32_t id) const;
    bool Alive(uint32_t id) const;
    // The collider when alive, else null.
    Collider* AliveCollider(uint32_t id) const;
    void BuildProxies();
    // Whether the object or a parent is about to be destroyed; also the latest change of a
    // transform on the chain.
    static bool ChainState(const Member& m, uint64_t& changedAt);
    // The world shape for a step: the last step's when nothing on the chain changed after it was
    // built (changedAt from ChainState) and the settings are the same, else built anew.
    bool StepShape(Member& m, uint64_t changedAt, WorldShape& out);
    void FindPairs();
    void BuildGrid(const std::vector<uint32_t>& members, Grid& grid);
    Grid& GridFor(int layer); // built once per step, on first use
    void PairsWithin(const std::vector<uint32_t>& members, int layer);
    void PairsBetween(const std::vector<uint32_t>& a, int layerA, const std::vector<uint32_t>& b, int layerB);
    void SortByMinX(const std::vector<uint32_t>& members, std::vector<uint32_t>& out);
    void SweepWithin(const std::vector<uint32_t>& members);
    void SweepBetween(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
    void Consider(uint32_t i, uint32_t j);
    bool Overlaps(const Proxy& a, const Proxy& b) const;
    void Deliver();
    // Calls the hook on the receiver's components; false when the receiver is gone. A receiver
    // already found alive may be passed in.
    bool Send(uint32_t receiverId, Collider* other, Hook hook, Collider* receiver = nullptr);
    // Whether any component may handle stays / exits (else they are not sent at all).
    bool StaysWanted() const;
    bool ExitsWanted() const;
    void FreeRetired(const std::vector<uint32_t>& ids);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> retiring_; // ids unregistered since the last step
    std::vector<Collider*> enabled_;
    std::vector<Member> members_; // beside enabled_, index for index
    std::vector<BodyMember> bodies_;
    bool systemsAdded_ = false;
    bool stepping_ = false;
    bool deliveringExits_ = false;
    bool sawUnknownHandlers_ = false; // a component made outside MakeComponent got a contact

    ShapeBuffer shapes_;
    std::vector<Proxy> proxies_;
    std::vector<Box> boxes_; // beside the proxies: the broad phase reads only these
    std::array<std::vector<uint32_t>, 32> byLayer_;
    std::vector<Grid> grids_;
    uint32_t builtGrids_ = 0;
    std::vector<uint32_t> order_;
    std::vector<uint32_t> sweepOther_;
    struct SweepKey {
        float minX;
        uint32_t proxy;
    };
    std::vector<SweepKey> sweepKeys_;
    std::vector<uint32_t> stepRetired_;
    // A pair sorts by its sides' registration serials, earlier first (lower << 32 | higher), so
    // contacts are delivered in the order the colliders were enabled; flags beside: bit 0 when the
    // earlier side had its enter, bit 1 the later side; GOING_ON marks, during delivery, a pair that
    // was touching at the last step too.
    static constexpr uint8_t GOING_ON = 0x80;
    std::vector<Pair> pairs_;     // this step's, sorted
    std::vector<uint8_t> entered_;
    std::vector<Pair> previous_;  // the last step's
    std::vector<uint8_t> previousEntered_;
    std::vector<Pair> sortScratch_;
    uint32_t nextSerial_ = 1;
    // Components a delivery calls, with the object that holds them.
    struct Target {
        Component* component;
        SceneObject* owner;
    };
    std::vector<Target> targets_;
};

} // namespace engine
