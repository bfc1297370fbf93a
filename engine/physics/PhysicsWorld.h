#pragma once
// The state behind Physics2D: enabled colliders and bodies, the step's contiguous shape and pair
// arrays, and the contact pairs of the last step. Engine-internal; game code uses Physics2D.
#include "engine/IndexRange.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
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
    // A body's slot lives from its making to its end.
    int32_t AddBodySlot();
    void RemoveBodySlot(Rigidbody2D* b);
    // The body's setters publish what the step reads of it.
    void PublishBody(const Rigidbody2D* b);
    // A collider's setting or its object's layer changed: the step's copy follows.
    void Republish(const Collider* c);
    // An object was given another transform (a UI rect taking the plain one's place).
    void TransformReplaced(const SceneObject* object);
    // A body was created or destroyed: colliders look theirs up again.
    void BumpBodyEpoch() { ++Collider::bodyEpochNow_; }
    // An object gained or lost a component with contact hooks: deliveries look their receivers'
    // handlers up again.
    void ContactHandlersChanged() { ++handlersEpoch_; }
    // An object was put under another parent: what colliders found by their parents may no longer hold.
    void Reparented() { ++reparentings_; }
    uint64_t Reparentings() const { return reparentings_; }

    void EnsureSystems();
    void Step(float dt);
    // End of frame: exits for colliders whose objects are about to be destroyed.
    void DeliverDestroyExits();

    const std::vector<Collider*>& EnabledColliders() const { return enabled_; }
    // The pairs that touched in the last step, earlier side first, in delivery order: benchmarks
    // hold them against a peer's. A side switched off since is still given.
    void LastContacts(std::vector<std::pair<Collider*, Collider*>>& out) const;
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

    // How the step moves a body: not at all (not simulated, or static), by its velocity alone, by
    // gravity and drag too, or through the body itself (a force, a torque, a move or a turn waits
    // for the next step, or it spins).
    enum class Motion : uint8_t { Still, Kinematic, Dynamic, Self };
    // What the step reads of an enabled body, kept here by the body's setters so the step walks
    // this list rather than the bodies; the transform is the one the body moves. 24 bytes, what a
    // shot moved by its velocity alone needs: what gravity and drag need is beside, in
    // bodyFalls_, and the body itself in bodyOwners_.
    struct BodyRecord {
        Transform* transform = nullptr;
        Vec2 velocity;
        Motion motion = Motion::Dynamic;
    };
    static_assert(sizeof(BodyRecord) == 24);
    struct BodyFall {
        float gravityScale = 1, drag = 0, inverseMass = 1;
    };
    // By a body's lifelong slot: whether it is enabled and simulated, for its colliders' sake.
    static constexpr uint8_t BODY_REGISTERED = 1, BODY_SIMULATED = 2;
    // An enabled collider as the build reads it, at the same place as in the list of enabled
    // colliders: its transform, the copies of its settings and of its object's layer, and its
    // body's slot, in 32 bytes; the step reads the collider itself only for a shape other than a
    // circle or a box. A shape that moves every step needs nothing more.
    static constexpr int32_t BODY_UNRESOLVED = -2; // a bodySlot to look up again: none is -1
    struct Member {
        const Transform* transform; // also its object's mark: one object, one transform
        int32_t bodySlot;
        uint8_t layer;
        ShapeKind kind;
        bool kept; // the shape beside holds while nothing on the chain changed after it was built
        // A circle or a box with finite settings (a box of some size): on an unturned, unscaled
        // chain the step places it from these alone, each step, without the general mapping.
        bool plain;
        Vec2 offset, settings;
        bool Centred() const { return offset.x == 0 && offset.y == 0; } // a turn does not move a circle
    };
    static_assert(sizeof(Member) == 32);
    // Beside each member, what only the pairs read: the collider's id, its registration serial and
    // its trigger setting.
    struct MemberKey {
        uint32_t id, serial;
        bool trigger;
    };
    // Beside each member, index for index: the collider, the turn's sine and cosine, and the world
    // shape kept from an earlier step.
    struct Held {
        Collider* collider;
        uint64_t builtAt; // the change clock when the shape was last built by the general path
        TurnCache turn;
        bool circle;
        float minX, minY, maxX, maxY;
        float cx, cy, radius;
        Vec2 corners[4];
    };

    struct Slot {
        Collider* collider = nullptr;
        uint32_t generation = 0;
        bool live = false; // the collider's current registration
        // What a delivery to this collider calls, found at its first delivery and kept while no
        // object's handlers and no body changed (the epochs it was found in): the one handler of
        // the receiver's object with the hooks it takes, or none at all. A shot that just hit is
        // then reached through this slot and its handler alone.
        uint8_t soleEvents = 0;
        uint32_t soleHandlersEpoch = 0, soleBodyEpoch = 0;
        Component* sole = nullptr;
    };
    struct Box {
        float minX, minY, maxX, maxY;
    };
    // A shape of this step, in 16 bytes, as the build writes one for every shape each step: its
    // member's place, which gives the collider's id, serial and trigger setting and the owner,
    // with two flags beside it; and a circle's centre and radius, or the other shapes' pieces in
    // the shape buffer.
    struct Proxy {
        static constexpr uint32_t CIRCLE = 1u << 31, ON_BODY = 1u << 30, PLACE = ON_BODY - 1;
        uint32_t member;
        union {
            struct {
                float cx, cy, radius;
            } round;
            struct {
                uint32_t first, count;
            } pieces;
        };
        bool circle() const { return member & CIRCLE; }
        bool onBody() const { return member & ON_BODY; } // on a body that takes part
        uint32_t place() const { return member & PLACE; }
    };
    static_assert(sizeof(Proxy) == 16);
    struct Grid {
        float originX = 0, originY = 0, inverse = 1;
        // The far corner of the boxes indexed (the origin is the near one): the cells reach beyond.
        float maxX = 0, maxY = 0;
        int nx = 0, ny = 0;
        std::vector<uint32_t> cellStart;
        // Boxes copied into their cells, so a cell is walked in one sweep of memory.
        struct Entry {
            float minX, minY, maxX, maxY;
            uint32_t proxy;
        };
        std::vector<Entry> entries;
        // What it was built from: the layer's first place among the proxies, the cell size asked
        // for and the boxes. While a layer's shapes all hold still (an enemy formation waiting),
        // the grid built for them still holds and is not built again.
        uint32_t builtFrom = 0;
        float builtCell = -1;
        std::vector<Box> builtBoxes;
        int CellX(float x) const;
        int CellY(float y) const;
    };
    enum class Hook { Enter, Stay, Exit };
    // A run of proxies, by index.
    using ProxyRange = IndexRange;

    uint32_t AllocateId(Collider* c);
    Collider* ColliderOf(uint32_t id) const;
    bool Alive(uint32_t id) const;
    // The collider when alive, else null.
    Collider* AliveCollider(uint32_t id) const;
    void BuildProxies();
    // Whether the object or a parent is about to be destroyed.
    static bool ChainPending(const Transform* t);
    // The latest change of a transform on the chain.
    static uint64_t ChainChangedAt(const Transform* t);
    static void CopySettings(const Collider* c, Member& m, MemberKey& key);
    // Moves the body at that index by its velocity as Rigidbody2D::Integrate would when nothing
    // but gravity and drag act on it, stamping what it moves on the clock passed in.
    void IntegrateRecord(BodyRecord& r, size_t index, float dt, Vec2 gravity, uint64_t& clock);
    // At the top of the scene or under a plain root (a pool's holder): the transform moved by
    // v * dt in place, with the very sums SetPosition makes, stamped on the clock passed in.
    // False, and nothing moved, under any other parent.
    static bool MoveInPlace(Transform* t, Vec2 v, float dt, uint64_t& clock);
    // The world shape for a step: the last step's when nothing on the chain changed after it was
    // built (changedAt from ChainChangedAt) and the settings are the same, else built anew.
    bool StepShape(Member& m, Held& h, uint64_t changedAt, WorldShape& out);
    // A plain shape on an unturned, unscaled transform under at most an unturned,
    // unscaled root: written straight into the step's arrays, to the very values the general build
    // gives (but for the sign of a zero). Dropped when it is not finite; General when it is not
    // such a shape.
    enum class Placement { Placed, Dropped, General };
    // Where the build writes: the next place of each layer's run.
    struct ProxySink {
        Proxy* proxies;
        Box* boxes;
        uint32_t* cursor;
    };
    // The proxy's tag is the member's place and its flags.
    Placement PlacePlainShape(const Member& m, uint32_t tag, ProxySink& sink);
    static void AddProxy(ProxySink& sink, uint8_t layer, uint32_t tag, Vec2 centre, float radius,
                         uint32_t firstPiece, uint32_t pieceCount, const Box& box);
    // The build's walk over the members, with or without objects about to be destroyed.
    template <bool ANY_PENDING> void BuildMembers(ProxySink sink);
    // A shape of the build outside its common cases, out of the walk's way; triedPlain when the
    // plain placement was tried already and fell to the general build.
    __attribute__((noinline)) void BuildOther(Member& m, uint32_t i, uint32_t tag, bool triedPlain, ProxySink& sink);
    void FindPairs();
    void BuildGrid(ProxyRange members, Grid& grid);
    Grid& GridFor(int layer); // built once per step, on first use
    void PairsWithin(ProxyRange members, int layer);
    void PairsBetween(ProxyRange a, int layerA, ProxyRange b, int layerB);
    // The pairs of one query box that lies within the grid's bounds.
    __attribute__((noinline)) void PairsOfQuery(const Grid& grid, uint32_t query);
    void SortByMinX(ProxyRange members, std::vector<uint32_t>& out);
    void SweepWithin(ProxyRange members);
    void SweepBetween(ProxyRange a, ProxyRange b);
    void Consider(uint32_t i, uint32_t j);
    // The same for proxies whose boxes are known to overlap.
    void ConsiderOverlapping(uint32_t i, uint32_t j);
    bool Overlaps(const Proxy& a, const Box& aBox, const Proxy& b, const Box& bBox) const;
    // The object's transform, or (odd) its body's slot when it is on one: the same owner never
    // pairs.
    static uintptr_t OwnerOf(const Proxy& p, const Member& m);
    void Deliver();
    // Asks for the memory that the calls to the receivers in warming_ read.
    void WarmReceivers();
    // Calls the hook on the receiver's components; false when the receiver is gone. A receiver
    // already found alive may be passed in.
    bool Send(uint32_t receiverId, Collider* other, Hook hook, Collider* receiver = nullptr);
    // Whether the slot's kept handler still holds.
    bool SoleHolds(const Slot& s) const {
        return s.soleHandlersEpoch == handlersEpoch_ && s.soleBodyEpoch == Collider::bodyEpochNow_;
    }
    // Whether any component may handle stays / exits (else they are not sent at all).
    bool StaysWanted() const;
    bool ExitsWanted() const;
    void FreeRetired(const std::vector<uint32_t>& ids);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> retiring_; // ids unregistered since the last step
    std::vector<Collider*> enabled_;
    std::vector<Member> members_; // beside enabled_, index for index
    std::vector<MemberKey> memberKeys_; // beside members_
    uint32_t bodiesFoundAt_ = 0; // the body epoch the members' body slots were looked up in
    std::vector<Held> held_;      // beside members_
    std::vector<BodyRecord> bodies_; // the enabled bodies, in the order they were enabled
    std::vector<BodyFall> bodyFalls_; // beside bodies_
    std::vector<Rigidbody2D*> bodyOwners_; // beside bodies_
    std::vector<uint8_t> bodyFlags_;  // by body slot
    std::vector<int32_t> freeBodySlots_;
    bool systemsAdded_ = false;
    bool stepping_ = false;
    bool deliveringExits_ = false;
    bool sawUnknownHandlers_ = false; // a component made outside MakeComponent got a contact

    ShapeBuffer shapes_;
    std::vector<Proxy> proxies_;
    std::vector<Box> boxes_; // beside the proxies: the broad phase reads only these
    // The proxies of a layer lie together, in the order their members were built: enabled members
    // are counted by layer as they come and go, so each layer's place is known before the build.
    std::array<uint32_t, 32> layerMembers_{};
    std::array<uint32_t, 32> layerCursor_{};
    std::array<ProxyRange, 32> byLayer_;
    std::vector<Grid> grids_;
    uint32_t builtGrids_ = 0;
    std::vector<uint32_t> order_;
    struct CellRange {
        int x0, x1, y0, y1;
    };
    std::vector<CellRange> cellRanges_; // while a grid is built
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
    uint32_t handlersEpoch_ = 1; // a slot's kept handler was never found in epoch 0
    uint64_t reparentings_ = 0;
    // Components a delivery calls, with the object that holds them.
    struct Target {
        Component* component;
        SceneObject* owner;
    };
    std::vector<Target> targets_;
    std::vector<uint32_t> gone_;    // while delivering: the places in previous_ of the pairs that ended
    std::vector<uint32_t> warming_; // the receivers of the step's calls
    static constexpr size_t MAX_WARMED = 512;
};

} // namespace engine
