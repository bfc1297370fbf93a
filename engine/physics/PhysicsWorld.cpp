#include "engine/physics/PhysicsWorld.h"

#include "engine/EngineContext.h"
#include "engine/FreeList.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/RadixSort.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// How many list entries ahead the step asks for memory.
constexpr size_t AHEAD = 6;
// An id is a slot index and a generation; the index leads, so pairs sort by slot (creation) order.
constexpr uint32_t GENERATION_BITS = 8;
constexpr uint32_t GENERATION_MASK = (1u << GENERATION_BITS) - 1;
constexpr uint32_t INDEX_MASK = (1u << (32 - GENERATION_BITS)) - 1;
constexpr int MAX_CELLS = 16384;
// Below this many pairs a plain double loop beats building a grid.
constexpr size_t BRUTE_FORCE_PAIRS = 96;
// The mark of a box whose corners are its bounds' corners, kept nowhere else.
constexpr uint32_t UPRIGHT_BOX = ~0u;

uint32_t IndexOf(uint32_t id) { return id >> GENERATION_BITS; }
uint32_t GenerationOf(uint32_t id) { return id & GENERATION_MASK; }
uint32_t MakeId(uint32_t index, uint32_t generation) { return (index << GENERATION_BITS) | generation; }

bool DestroyPendingChain(const Collider* c) {
    const SceneObject* go = c->object();
    if (go->IsDestroyPending()) return true;
    for (const Transform* t = go->transform()->parent(); t; t = t->parent())
        if (t->object()->IsDestroyPending()) return true;
    return false;
}

// Enabled and active: registered with the world (bodies register in OnEnable).
bool BodyLive(const Rigidbody2D* b) { return b->IsRegistered(); }
} // namespace

namespace {
EngineState<PhysicsWorld> physics;
}

PhysicsWorld& PhysicsWorld::Instance() { return physics.get(); }

PhysicsWorld::PhysicsWorld() { ResetSettings(); }

void PhysicsWorld::ResetSettings() {
    gravity = {0, -9.81f};
    queriesHitTriggers = true;
    contactsNeedBody = false;
    broadPhase = BroadPhase2D::Grid;
    cellSize = 0;
    collisionMask.fill(0xffffffffu);
}

void PhysicsWorld::EnsureSystems() {
    if (systemsAdded_) return;
    systemsAdded_ = true;
    World::Instance().AddSystem(FramePhase::Physics, "physics2d", [] {
        float dt = Time::deltaTime();
        if (dt > 0) PhysicsWorld::Instance().Step(dt);
    });
    World::Instance().AddSystem(FramePhase::EndOfFrame, "physics2d.destroyExits",
                                [] { PhysicsWorld::Instance().DeliverDestroyExits(); });
}

// ---- bookkeeping ----

uint32_t PhysicsWorld::AllocateId(Collider* c) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        if (index > INDEX_MASK) {
            Log::ErrorOnce("physics: too many colliders");
            index = INDEX_MASK;
        } else {
            slots_.emplace_back();
        }
    }
    Slot& s = slots_[index];
    s.collider = c;
    s.live = true;
    // What the collider's deliveries call, as it was last found.
    s.sole = c->sole_;
    s.soleEvents = c->soleEvents_;
    s.soleHandlersEpoch = c->soleHandlersEpoch_;
    s.soleBodyEpoch = c->soleBodyEpoch_;
    return MakeId(index, s.generation);
}

Collider* PhysicsWorld::ColliderOf(uint32_t id) const {
    const Slot& s = slots_[IndexOf(id)];
    return s.generation == GenerationOf(id) ? s.collider : nullptr;
}

bool PhysicsWorld::Alive(uint32_t id) const { return AliveCollider(id) != nullptr; }

Collider* PhysicsWorld::AliveCollider(uint32_t id) const {
    const Slot& s = slots_[IndexOf(id)];
    if (s.generation != GenerationOf(id) || !s.live || !s.collider) return nullptr;
    // Nothing is about to be destroyed while the world's destroy queue is empty.
    if (World::Instance().DestroysPending() && DestroyPendingChain(s.collider)) return nullptr;
    return s.collider;
}

void PhysicsWorld::Register(Collider* c) {
    if (c->registered_) return;
    EnsureSystems();
    // Moved under other parents while it was off, it may have another body and other handlers.
    if (c->foundAtReparent_ != reparentings_) {
        c->bodyEpoch_ = ~Collider::bodyEpochNow_;
        c->soleHandlersEpoch_ = 0;
    }
    c->id_ = AllocateId(c);
    c->serial_ = nextSerial_++; // 32 bits: wraps only after billions of enables
    c->registered_ = true;
    c->enabledIndex_ = static_cast<int32_t>(enabled_.size());
    enabled_.push_back(c);
    // Not kept: it may have moved under another parent or changed while it was off.
    Member m{};
    m.transform = c->object()->transform();
    m.bodySlot = BODY_UNRESOLVED;
    if (c->bodyEpoch_ == Collider::bodyEpochNow_) m.bodySlot = c->body_ ? c->body_->slot_ : -1;
    MemberKey key{};
    key.id = c->id_;
    key.serial = c->serial_;
    CopySettings(c, m, key);
    ++layerMembers_[m.layer];
    members_.push_back(m);
    memberKeys_.push_back(key);
    Held h{};
    h.collider = c;
    h.turn = {};
    held_.push_back(h);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (!c->registered_) return;
    int32_t i = c->enabledIndex_;
    if (i >= 0 && i < static_cast<int32_t>(enabled_.size()) && enabled_[i] == c) {
        enabled_[i] = enabled_.back();
        enabled_[i]->enabledIndex_ = i;
        enabled_.pop_back();
        --layerMembers_[members_[i].layer];
        TakeOut(members_, i);
        TakeOut(memberKeys_, i);
        TakeOut(held_, i);
    }
    c->enabledIndex_ = -1;
    slots_[IndexOf(c->id_)].live = false;
    // The slot stays until the next step has delivered this registration's exits.
    retiring_.push_back(c->id_);
    c->retiredIds_.push_back(c->id_);
    c->registered_ = false;
}

void PhysicsWorld::Forget(Collider* c) {
    Unregister(c);
    for (uint32_t id : c->retiredIds_) {
        Slot& s = slots_[IndexOf(id)];
        if (s.generation == GenerationOf(id) && s.collider == c) s.collider = nullptr;
    }
    c->retiredIds_.clear();
}

void PhysicsWorld::FreeRetired(const std::vector<uint32_t>& ids) {
    for (uint32_t id : ids) {
        Slot& s = slots_[IndexOf(id)];
        if (s.generation != GenerationOf(id)) continue;
        if (s.collider) std::erase(s.collider->retiredIds_, id);
        s.collider = nullptr;
        s.live = false;
        s.generation = (s.generation + 1) & GENERATION_MASK;
        freeSlots_.push_back(IndexOf(id));
    }
}

void PhysicsWorld::CopySettings(const Collider* c, Member& m, MemberKey& key) {
    int layer = c->object()->layer();
    m.layer = static_cast<uint8_t>(layer < 0 || layer > 31 ? 0 : layer);
    key.trigger = c->isTrigger_;
    m.offset = c->offset_;
    m.settings = {};
    m.kind = c->Kind(m.settings);
    const bool finite = std::isfinite(m.offset.x) && std::isfinite(m.offset.y) && std::isfinite(m.settings.x) &&
                        std::isfinite(m.settings.y);
    m.plain = finite && (m.kind == ShapeKind::Circle ||
                         (m.kind == ShapeKind::Box && std::fabs(m.settings.x) * 0.5f > 0 &&
                          std::fabs(m.settings.y) * 0.5f > 0));
    m.kept = false;
}

void PhysicsWorld::Republish(const Collider* c) {
    int32_t i = c->enabledIndex_;
    if (i < 0 || i >= static_cast<int32_t>(held_.size()) || held_[i].collider != c) return;
    Member& m = members_[i];
    --layerMembers_[m.layer];
    CopySettings(c, m, memberKeys_[i]);
    ++layerMembers_[m.layer];
}

void PhysicsWorld::TransformReplaced(const SceneObject* object) {
    Reparented(); // its children hang from the new transform
    for (auto& component : object->Components()) {
        Component* comp = component.get();
        if (auto* c = ComponentCast<Collider>(comp)) {
            int32_t i = c->enabledIndex_;
            if (i >= 0 && i < static_cast<int32_t>(held_.size()) && held_[i].collider == c)
                members_[i].transform = object->transform();
        } else if (auto* b = ComponentCast<Rigidbody2D>(comp)) {
            int32_t i = b->index_;
            if (i >= 0 && i < static_cast<int32_t>(bodies_.size()) && bodyOwners_[i] == b)
                bodies_[i].transform = object->transform();
        }
    }
}

int32_t PhysicsWorld::AddBodySlot() {
    const int32_t slot = TakePlace(freeBodySlots_, bodyFlags_);
    bodyFlags_[slot] = 0;
    return slot;
}

void PhysicsWorld::RemoveBodySlot(Rigidbody2D* b) {
    int32_t slot = b->slot_;
    b->slot_ = -1;
    if (slot < 0 || slot >= static_cast<int32_t>(bodyFlags_.size())) return;
    bodyFlags_[slot] = 0;
    freeBodySlots_.push_back(slot);
}

void PhysicsWorld::PublishBody(const Rigidbody2D* b) {
    if (b->slot_ >= 0 && b->slot_ < static_cast<int32_t>(bodyFlags_.size())) {
        uint8_t& flags = bodyFlags_[b->slot_];
        flags = static_cast<uint8_t>((flags & ~BODY_SIMULATED) | (b->simulated_ ? BODY_SIMULATED : 0));
    }
    int32_t i = b->index_;
    if (i < 0 || i >= static_cast<int32_t>(bodies_.size()) || bodyOwners_[i] != b) return;
    BodyRecord& r = bodies_[i];
    r.velocity = b->velocity_;
    BodyFall& fall = bodyFalls_[i];
    fall.gravityScale = b->gravityScale_;
    fall.drag = b->drag_;
    fall.inverseMass = b->mass_ > 0 ? 1 / b->mass_ : 0; // worked out once, not every step
    // Any bit set: a force of minus nought sums differently from none at all.
    const Vec2 noForce{};
    const bool slow = b->hasMovePosition_ || b->hasMoveRotation_ ||
                      std::memcmp(&b->force_, &noForce, sizeof noForce) != 0 || b->torque_ != 0 ||
                      b->angularVelocity_ != 0;
    if (!b->simulated_) r.motion = Motion::Still;
    else if (slow) r.motion = Motion::Self;
    else if (b->bodyType_ == RigidbodyType2D::Static) r.motion = Motion::Still;
    else r.motion = b->bodyType_ == RigidbodyType2D::Dynamic ? Motion::Dynamic : Motion::Kinematic;
}

void PhysicsWorld::RegisterBody(Rigidbody2D* b) {
    if (b->index_ >= 0) return;
    EnsureSystems();
    // Made under an earlier physics world (the engine restarted around it): a slot of this one.
    if (b->slot_ < 0 || b->slot_ >= static_cast<int32_t>(bodyFlags_.size())) b->slot_ = AddBodySlot();
    bodyFlags_[b->slot_] |= BODY_REGISTERED;
    b->index_ = static_cast<int32_t>(bodies_.size());
    BodyRecord r;
    r.transform = b->transform();
    bodies_.push_back(r);
    bodyFalls_.emplace_back();
    bodyOwners_.push_back(b);
    PublishBody(b);
}

void PhysicsWorld::UnregisterBody(Rigidbody2D* b) {
    int32_t i = b->index_;
    if (i < 0) return;
    if (i < static_cast<int32_t>(bodies_.size()) && bodyOwners_[i] == b) {
        TakeOut(bodies_, i);
        TakeOut(bodyFalls_, i);
        TakeOut(bodyOwners_, i);
        if (i < static_cast<int32_t>(bodyOwners_.size())) bodyOwners_[i]->index_ = i;
    }
    if (b->slot_ >= 0 && b->slot_ < static_cast<int32_t>(bodyFlags_.size())) bodyFlags_[b->slot_] &= ~BODY_REGISTERED;
    b->index_ = -1;
}

bool PhysicsWorld::TakesPart(const Collider* c, bool* destroyPending) {
    if (!c->registered_) return false;
    bool pending = DestroyPendingChain(c);
    if (destroyPending) *destroyPending = pending;
    if (pending) return false;
    Rigidbody2D* body = c->CachedBody();
    return !(body && BodyLive(body) && !body->simulated());
}

bool PhysicsWorld::IsTouching(const Collider* a, const Collider* b) const {
    if (!a || !b || !a->registered_ || !b->registered_) return false;
    uint32_t lo = std::min(a->serial_, b->serial_), hi = std::max(a->serial_, b->serial_);
    uint64_t key = (static_cast<uint64_t>(lo) << 32) | hi;
    const std::vector<Pair>& set = stepping_ ? pairs_ : previous_;
    auto it = std::lower_bound(set.begin(), set.end(), key, [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != set.end() && it->key == key;
}

void PhysicsWorld::LastContacts(std::vector<std::pair<Collider*, Collider*>>& out) const {
    out.clear();
    for (const Pair& p : stepping_ ? pairs_ : previous_) out.emplace_back(ColliderOf(p.first), ColliderOf(p.second));
}

// ---- the step ----

namespace {
// x != 0 for a float, -0 included, on its bits (a NaN is not nought).
inline bool Moves(Vec2 v) {
    uint32_t x, y;
    std::memcpy(&x, &v.x, sizeof x);
    std::memcpy(&y, &v.y, sizeof y);
    return ((x | y) << 1) != 0;
}
} // namespace

void PhysicsWorld::Step(float dt) {
    if (stepping_ || deliveringExits_) {
        Log::ErrorOnce("physics: a step was asked for from inside a contact callback; ignored");
        return;
    }
    stepping_ = true;
    stats = {};
    stepRetired_.clear();
    stepRetired_.swap(retiring_);

    if (dt > 0) {
        const size_t n = bodies_.size();
        // The change clock in a register while the loop moves transforms itself; the clock's own
        // while anything else may move them.
        uint64_t clock = Transform::changeClock_;
        BodyRecord* records = bodies_.data();
        for (size_t i = 0; i < n; ++i) {
            if (i + AHEAD < n) __builtin_prefetch(Transform::HotFieldsAt(records[i + AHEAD].transform));
            BodyRecord& r = records[i];
            const Motion motion = r.motion;
            // A shot: its velocity alone, most often moved in place.
            if (motion == Motion::Kinematic && Moves(r.velocity) && MoveInPlace(r.transform, r.velocity, dt, clock))
                [[likely]] continue;
            if (motion == Motion::Still) continue;
            if (motion == Motion::Self) {
                Transform::changeClock_ = clock;
                bodyOwners_[i]->Integrate(dt, gravity);
                clock = Transform::changeClock_;
                records = bodies_.data();
            } else {
                IntegrateRecord(r, i, dt, gravity, clock);
            }
        }
        Transform::changeClock_ = clock;
    }
    stats.bodies = static_cast<int>(bodies_.size());
    BuildProxies();
    FindPairs();
    Deliver();

    FreeRetired(stepRetired_);
    previous_.swap(pairs_);
    previousEntered_.swap(entered_);
    pairs_.clear();
    entered_.clear();
    stepping_ = false;
}

__attribute__((always_inline)) inline bool PhysicsWorld::MoveInPlace(Transform* t, Vec2 v, float dt, uint64_t& clock) {
    const Transform* root = t->parent_;
    if (!root) {
        t->localPosition_.x = t->localPosition_.x + v.x * dt;
        t->localPosition_.y = t->localPosition_.y + v.y * dt;
    } else if (root->IsPlainRoot()) {
        const Vec3 held = root->localPosition_;
        const Vec3 now = held + t->localPosition_;
        t->localPosition_ = Vec3{now.x + v.x * dt, now.y + v.y * dt, now.z} - held;
    } else {
        return false;
    }
    t->changedAt_ = ++clock;
    return true;
}

__attribute__((always_inline)) inline void PhysicsWorld::IntegrateRecord(BodyRecord& r, size_t index, float dt,
                                                                         Vec2 gravity, uint64_t& clock) {
    Vec2 v = r.velocity;
    if (r.motion == Motion::Dynamic) {
        // The very sums Integrate does with no force, torque or turn.
        const Vec2 noForce{};
        const BodyFall& fall = bodyFalls_[index];
        v += (gravity * fall.gravityScale + noForce * fall.inverseMass) * dt;
        if (fall.drag > 0) v *= 1.0f / (1.0f + dt * fall.drag);
        if (std::memcmp(&v, &r.velocity, sizeof v) != 0) {
            r.velocity = v;
            bodyOwners_[index]->velocity_ = v;
        }
    }
    if (!Moves(v)) return;
    Transform* t = r.transform;
    if (MoveInPlace(t, v, dt, clock)) return;
    Transform::changeClock_ = clock;
    Vec3 now = t->position();
    Vec2 next = now.xy() + v * dt;
    t->SetPosition({next.x, next.y, now.z});
    clock = Transform::changeClock_;
}

__attribute__((always_inline)) inline bool PhysicsWorld::ChainPending(const Transform* t) {
    for (; t; t = t->parent())
        if (t->object()->IsDestroyPending()) return true;
    return false;
}

__attribute__((always_inline)) inline uint64_t PhysicsWorld::ChainChangedAt(const Transform* t) {
    uint64_t latest = t->changedAt();
    for (t = t->parent(); t; t = t->parent()) latest = std::max(latest, t->changedAt());
    return latest;
}

bool PhysicsWorld::StepShape(Member& m, Held& h, uint64_t changedAt, WorldShape& out) {
    if (m.kept && changedAt <= h.builtAt) {
        out = {};
        out.circle = h.circle;
        out.centre = {h.cx, h.cy};
        out.radius = h.radius;
        out.minX = h.minX;
        out.minY = h.minY;
        out.maxX = h.maxX;
        out.maxY = h.maxY;
        if (!out.circle) {
            out.firstPiece = shapes_.AddConvex(h.corners, 4);
            out.pieceCount = 1;
        }
        return true;
    }
    // Kept only once it held still for a step: a shape that moves every step is not written down.
    const bool still = changedAt <= h.builtAt;
    m.kept = false;
    h.builtAt = Transform::ChangeClock();
    switch (m.kind) {
    case ShapeKind::Circle:
        if (!BuildCircleShape(WorldAffineOf(m.transform, h.turn), m.offset, m.settings.x, out)) return false;
        break;
    case ShapeKind::Box:
        if (!BuildBoxShape(WorldAffineOf(m.transform, h.turn), m.offset, m.settings, shapes_, out)) return false;
        break;
    case ShapeKind::Other:
        return h.collider->BuildWorldShape(h.collider->WorldAffine(), shapes_, out);
    }
    if (!still) return true;
    if (!out.circle) std::copy_n(&shapes_.vertices[shapes_.pieces[out.firstPiece].start], 4, h.corners);
    m.kept = true;
    h.circle = out.circle;
    h.cx = out.centre.x;
    h.cy = out.centre.y;
    h.radius = out.radius;
    h.minX = out.minX;
    h.minY = out.minY;
    h.maxX = out.maxX;
    h.maxY = out.maxY;
    return true;
}

namespace {
// Both finite: x - x is nought for a finite x and not a number otherwise.
inline bool BothFinite(float a, float b) {
    const float z = (a - a) + (b - b);
    return z == z;
}
} // namespace

void PhysicsWorld::BuildProxies() {
    shapes_.Clear();
    // Room for every member; the lists shrink to what was built at the end.
    const size_t most = members_.size();
    proxies_.resize(most);
    boxes_.resize(most);
    // Each layer's first place, after the layers before it; all the places reserved.
    auto reserve = [this] {
        size_t at = 0;
        for (uint32_t layer = 0; layer < 32; ++layer) {
            layerCursor_[layer] = static_cast<uint32_t>(at);
            at += layerMembers_[layer];
        }
        return at;
    };
    if (reserve() != most) {
        // The counts kept as colliders come and go no longer add up: count again rather than
        // write past the arrays.
        Log::ErrorOnce("physics: the colliders counted by layer did not add up; counted again");
        layerMembers_.fill(0);
        for (const Member& m : members_) ++layerMembers_[m.layer];
        reserve();
    }
    ProxySink sink{proxies_.data(), boxes_.data(), layerCursor_.data()};
    // Nothing is about to be destroyed while the world's destroy queue is empty.
    if (World::Instance().DestroysPending()) BuildMembers<true>(sink);
    else BuildMembers<false>(sink);
    // Members left out leave gaps at their layers' ends: the later layers close up.
    uint32_t at = 0;
    for (uint32_t layer = 0, start = 0; layer < 32; ++layer) {
        const uint32_t count = layerCursor_[layer] - start;
        if (at != start && count > 0) {
            std::memmove(&proxies_[at], &proxies_[start], count * sizeof(Proxy));
            std::memmove(&boxes_[at], &boxes_[start], count * sizeof(Box));
        }
        byLayer_[layer] = ProxyRange(at, at + count);
        at += count;
        start += layerMembers_[layer];
    }
    proxies_.resize(at);
    boxes_.resize(at);
    stats.colliders = static_cast<int>(at);
}

template <bool ANY_PENDING> void PhysicsWorld::BuildMembers(ProxySink sink) {
    const uint32_t n = static_cast<uint32_t>(members_.size());
    Member* const members = members_.data();
    // A body was made or destroyed since: every member looks its body up again.
    if (bodiesFoundAt_ != Collider::bodyEpochNow_) {
        bodiesFoundAt_ = Collider::bodyEpochNow_;
        for (uint32_t i = 0; i < n; ++i) members[i].bodySlot = BODY_UNRESOLVED;
    }
    const uint8_t* const bodyFlags = bodyFlags_.data();
    for (uint32_t i = 0; i < n; ++i) {
        if (i + AHEAD < n) __builtin_prefetch(Transform::HotFieldsAt(members[i + AHEAD].transform));
        Member& m = members[i];
        if (ANY_PENDING && ChainPending(m.transform)) continue; // about to be destroyed
        if (m.bodySlot == BODY_UNRESOLVED) [[unlikely]] {
            const Rigidbody2D* found = held_[i].collider->CachedBody();
            m.bodySlot = found ? found->slot_ : -1;
        }
        // The proxy's member place, with its flag for a body that takes part.
        uint32_t tag = i;
        if (m.bodySlot >= 0) {
            const uint8_t flags = bodyFlags[m.bodySlot];
            if (flags & BODY_REGISTERED) {
                if (!(flags & BODY_SIMULATED)) continue;
                tag |= Proxy::ON_BODY;
            }
        }
        // A plain shape never kept (a shot, an enemy) is placed anew from its places, unless it
        // falls to the general build.
        const bool fresh = m.plain && !m.kept;
        if (fresh && PlacePlainShape(m, tag, sink) != Placement::General) continue;
        BuildOther(m, i, tag, fresh, sink);
    }
}

void PhysicsWorld::BuildOther(Member& m, uint32_t i, uint32_t tag, bool triedPlain, ProxySink& sink) {
    // A kept plain shape is placed anew once its chain changed; its entry is not written while it
    // holds, so it stays clean in the cache.
    const uint64_t changedAt = ChainChangedAt(m.transform);
    if (!triedPlain && m.plain && changedAt > held_[i].builtAt && PlacePlainShape(m, tag, sink) != Placement::General)
        return;
    WorldShape ws;
    if (!StepShape(m, held_[i], changedAt, ws)) return;
    if (!(std::isfinite(ws.minX) && std::isfinite(ws.maxX) && std::isfinite(ws.minY) && std::isfinite(ws.maxY)))
        return;
    AddProxy(sink, m.layer, tag | (ws.circle ? Proxy::CIRCLE : 0), ws.centre, ws.radius, ws.firstPiece,
             ws.pieceCount, {ws.minX, ws.minY, ws.maxX, ws.maxY});
}

__attribute__((always_inline)) inline void PhysicsWorld::AddProxy(ProxySink& sink, uint8_t layer, uint32_t tag,
                                                                  Vec2 centre, float radius, uint32_t firstPiece,
                                                                  uint32_t pieceCount, const Box& box) {
    const uint32_t k = sink.cursor[layer]++;
    Proxy p;
    p.member = tag;
    if (tag & Proxy::CIRCLE) p.round = {centre.x, centre.y, radius};
    else p.pieces = {firstPiece, pieceCount};
    sink.proxies[k] = p;
    sink.boxes[k] = box;
}


__attribute__((always_inline)) inline PhysicsWorld::Placement PhysicsWorld::PlacePlainShape(const Member& m, uint32_t tag,
                                                                                            ProxySink& sink) {
    const Transform* t = m.transform;
    if (!t->UnscaledInPlane()) return Placement::General;
    // The general mapping of an unscaled chain: the turned offset, then the places added up.
    float tx = t->localPosition_.x, ty = t->localPosition_.y;
    if (const Transform* root = t->parent_) {
        if (root->parent_ || !root->Unturned() || !root->UnscaledInPlane())
            return Placement::General;
        tx += root->localPosition_.x;
        ty += root->localPosition_.y;
    }
    const Vec2 o = m.offset;
    if (m.kind == ShapeKind::Circle) {
        // A turn moves a circle only through its offset.
        if (!t->Unturned() && !m.Centred()) return Placement::General;
        const Vec2 c{o.x + tx, o.y + ty};
        const float r = std::fabs(m.settings.x);
        if (!BothFinite(c.x, c.y)) return Placement::Dropped;
        AddProxy(sink, m.layer, tag | Proxy::CIRCLE, c, r, 0, 0, {c.x - r, c.y - r, c.x + r, c.y + r});
        return Placement::Placed;
    }
    if (!t->Unturned()) return Placement::General;
    const float hx = std::fabs(m.settings.x) * 0.5f, hy = std::fabs(m.settings.y) * 0.5f;
    const float x0 = (o.x - hx) + tx, x1 = (o.x + hx) + tx, y0 = (o.y - hy) + ty, y1 = (o.y + hy) + ty;
    if (!(BothFinite(x0, x1) && BothFinite(y0, y1))) return Placement::Dropped;
    // Its corners are its bounds' corners: the test makes them when it needs them.
    AddProxy(sink, m.layer, tag, {}, 0, UPRIGHT_BOX, 1, {x0, y0, x1, y1});
    return Placement::Placed;
}

int PhysicsWorld::Grid::CellX(float x) const {
    float f = (x - originX) * inverse;
    return f <= 0 ? 0 : std::min(static_cast<int>(f), nx - 1);
}

int PhysicsWorld::Grid::CellY(float y) const {
    float f = (y - originY) * inverse;
    return f <= 0 ? 0 : std::min(static_cast<int>(f), ny - 1);
}

void PhysicsWorld::BuildGrid(ProxyRange members, Grid& g) {
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    double extent = 0;
    for (uint32_t i : members) {
        const Box& p = boxes_[i];
        minX = std::min(minX, p.minX);
        minY = std::min(minY, p.minY);
        maxX = std::max(maxX, p.maxX);
        maxY = std::max(maxY, p.maxY);
        extent += std::max(p.maxX - p.minX, p.maxY - p.minY);
    }
    // About one indexed shape per cell: measured best for bullets walking an enemy formation.
    float cell = cellSize > 0 ? cellSize : static_cast<float>(extent / members.size());
    cell = std::max(cell, 1e-3f);
    float w = maxX - minX, h = maxY - minY;
    for (;;) {
        double nx = std::floor(w / cell) + 1, ny = std::floor(h / cell) + 1;
        if (nx * ny <= MAX_CELLS) {
            g.nx = static_cast<int>(nx);
            g.ny = static_cast<int>(ny);
            break;
        }
        cell *= static_cast<float>(std::sqrt(nx * ny / MAX_CELLS)) * 1.01f;
    }
    g.originX = minX;
    g.originY = minY;
    g.maxX = maxX;
    g.maxY = maxY;
    g.inverse = 1.0f / cell;
    size_t cells = static_cast<size_t>(g.nx) * g.ny;
    g.cellStart.assign(cells + 1, 0);
    // Each box's cells, worked out once for the count and the fill.
    cellRanges_.resize(members.size());
    for (size_t k = 0; k < members.size(); ++k) {
        const Box& p = boxes_[members[k]];
        CellRange& r = cellRanges_[k];
        r = {g.CellX(p.minX), g.CellX(p.maxX), g.CellY(p.minY), g.CellY(p.maxY)};
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x) ++g.cellStart[static_cast<size_t>(y) * g.nx + x + 1];
    }
    for (size_t c = 0; c < cells; ++c) g.cellStart[c + 1] += g.cellStart[c];
    g.entries.resize(g.cellStart[cells]);
    order_.assign(g.cellStart.begin(), g.cellStart.end() - 1); // write cursors
    for (size_t k = 0; k < members.size(); ++k) {
        const uint32_t i = members[k];
        const Box& p = boxes_[i];
        const CellRange& r = cellRanges_[k];
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                g.entries[order_[static_cast<size_t>(y) * g.nx + x]++] = {p.minX, p.minY, p.maxX, p.maxY, i};
    }
}

namespace {
void SortPairs(std::vector<PhysicsWorld::Pair>& pairs, std::vector<PhysicsWorld::Pair>& scratch) {
    using Pair = PhysicsWorld::Pair;
    if (pairs.size() < 64) {
        std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
        return;
    }
    RadixSort<uint64_t>(pairs, scratch, [](const Pair& p) { return p.key; });
}

inline bool BoxesOverlap(float aMinX, float aMinY, float aMaxX, float aMaxY, float bMinX, float bMinY, float bMaxX,
                         float bMaxY) {
    return aMinX <= bMaxX && bMinX <= aMaxX && aMinY <= bMaxY && bMinY <= aMaxY;
}
} // namespace

void PhysicsWorld::FindPairs() {
    pairs_.clear();
    if (grids_.size() < 32) grids_.resize(32);
    builtGrids_ = 0;
    for (int la = 0; la < 32; ++la) {
        if (byLayer_[la].empty()) continue;
        for (int lb = la; lb < 32; ++lb) {
            if (byLayer_[lb].empty() || !((collisionMask[la] >> lb) & 1u) || !((collisionMask[lb] >> la) & 1u))
                continue;
            if (la == lb) PairsWithin(byLayer_[la], la);
            else PairsBetween(byLayer_[la], la, byLayer_[lb], lb);
        }
    }
    SortPairs(pairs_, sortScratch_);
    entered_.assign(pairs_.size(), 0);
    stats.contacts = static_cast<int>(pairs_.size());
}

PhysicsWorld::Grid& PhysicsWorld::GridFor(int layer) {
    Grid& g = grids_[layer];
    if (!(builtGrids_ & (1u << layer))) {
        const ProxyRange members = byLayer_[layer];
        const Box* now = boxes_.data() + *members.begin();
        // Compared on the bits: a box of the same values always gives the same cells.
        const bool holds = g.builtFrom == *members.begin() && g.builtCell == cellSize &&
                           g.builtBoxes.size() == members.size() &&
                           std::memcmp(g.builtBoxes.data(), now, members.size() * sizeof(Box)) == 0;
        if (!holds) {
            BuildGrid(members, g);
            g.builtFrom = *members.begin();
            g.builtCell = cellSize;
            g.builtBoxes.assign(now, now + members.size());
        }
        builtGrids_ |= 1u << layer;
    }
    return g;
}

void PhysicsWorld::PairsWithin(ProxyRange members, int layer) {
    size_t n = members.size();
    if (n < 2) return;
    if (n * (n - 1) / 2 <= BRUTE_FORCE_PAIRS) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) Consider(members[i], members[j]);
        return;
    }
    if (broadPhase == BroadPhase2D::SweepAndPrune) {
        SweepWithin(members);
        return;
    }
    const Grid& g = GridFor(layer);
    size_t cells = static_cast<size_t>(g.nx) * g.ny;
    for (size_t cell = 0; cell < cells; ++cell) {
        uint32_t begin = g.cellStart[cell], end = g.cellStart[cell + 1];
        for (uint32_t a = begin; a + 1 < end; ++a) {
            const Grid::Entry& p = g.entries[a];
            for (uint32_t b = a + 1; b < end; ++b) {
                const Grid::Entry& q = g.entries[b];
                if (!BoxesOverlap(p.minX, p.minY, p.maxX, p.maxY, q.minX, q.minY, q.maxX, q.maxY)) continue;
                // Both may share several cells: the pair belongs to the one holding its overlap's corner.
                size_t home = static_cast<size_t>(g.CellY(std::max(p.minY, q.minY))) * g.nx +
                              g.CellX(std::max(p.minX, q.minX));
                if (home == cell) ConsiderOverlapping(p.proxy, q.proxy);
            }
        }
    }
}

void PhysicsWorld::PairsBetween(ProxyRange a, int layerA, ProxyRange b, int layerB) {
    if (a.size() * b.size() <= BRUTE_FORCE_PAIRS) {
        for (uint32_t i : a)
            for (uint32_t j : b) Consider(i, j);
        return;
    }
    if (broadPhase == BroadPhase2D::SweepAndPrune) {
        SweepBetween(a, b);
        return;
    }
    // Index the smaller group (the enemies, not the bullets): building is the dearer half.
    bool indexA = a.size() <= b.size();
    const Grid& g = GridFor(indexA ? layerA : layerB);
    const ProxyRange queries = indexA ? b : a;
    for (uint32_t qi : queries) {
        const Box& q = boxes_[qi];
        // Most shots are nowhere near the grid: that test alone runs for them.
        if (q.maxX < g.originX || q.maxY < g.originY || q.minX > g.maxX || q.minY > g.maxY) continue;
        PairsOfQuery(g, qi);
    }
}

void PhysicsWorld::PairsOfQuery(const Grid& g, uint32_t qi) {
    const Box& q = boxes_[qi];
    int x0 = g.CellX(q.minX), x1 = g.CellX(q.maxX), y0 = g.CellY(q.minY), y1 = g.CellY(q.maxY);
    if (x0 == x1 && y0 == y1) {
        // A box within one cell: the corner of any overlap lies in that cell too.
        const size_t cell = static_cast<size_t>(y0) * g.nx + x0;
        for (uint32_t e = g.cellStart[cell], end = g.cellStart[cell + 1]; e < end; ++e) {
            const Grid::Entry& p = g.entries[e];
            if (BoxesOverlap(p.minX, p.minY, p.maxX, p.maxY, q.minX, q.minY, q.maxX, q.maxY))
                ConsiderOverlapping(qi, p.proxy);
        }
        return;
    }
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            size_t cell = static_cast<size_t>(y) * g.nx + x;
            for (uint32_t e = g.cellStart[cell], end = g.cellStart[cell + 1]; e < end; ++e) {
                const Grid::Entry& p = g.entries[e];
                if (!BoxesOverlap(p.minX, p.minY, p.maxX, p.maxY, q.minX, q.minY, q.maxX, q.maxY)) continue;
                size_t home = static_cast<size_t>(g.CellY(std::max(p.minY, q.minY))) * g.nx +
                              g.CellX(std::max(p.minX, q.minX));
                if (home == cell) ConsiderOverlapping(qi, p.proxy);
            }
        }
    }
}

void PhysicsWorld::SortByMinX(ProxyRange members, std::vector<uint32_t>& out) {
    sweepKeys_.clear();
    for (uint32_t i : members) sweepKeys_.push_back({boxes_[i].minX, i});
    std::sort(sweepKeys_.begin(), sweepKeys_.end(), [](const SweepKey& x, const SweepKey& y) { return x.minX < y.minX; });
    out.clear();
    for (const SweepKey& k : sweepKeys_) out.push_back(k.proxy);
}

void PhysicsWorld::SweepWithin(ProxyRange members) {
    SortByMinX(members, order_);
    for (size_t i = 0; i < order_.size(); ++i) {
        const Box& p = boxes_[order_[i]];
        for (size_t j = i + 1; j < order_.size(); ++j) {
            const Box& q = boxes_[order_[j]];
            if (q.minX > p.maxX) break;
            if (q.minY <= p.maxY && p.minY <= q.maxY) Consider(order_[i], order_[j]);
        }
    }
}

void PhysicsWorld::SweepBetween(ProxyRange a, ProxyRange b) {
    SortByMinX(a, order_);
    SortByMinX(b, sweepOther_);
    size_t i = 0, j = 0;
    while (i < order_.size() && j < sweepOther_.size()) {
        const Box& p = boxes_[order_[i]];
        const Box& q = boxes_[sweepOther_[j]];
        if (p.minX <= q.minX) {
            for (size_t k = j; k < sweepOther_.size(); ++k) {
                const Box& r = boxes_[sweepOther_[k]];
                if (r.minX > p.maxX) break;
                if (r.minY <= p.maxY && p.minY <= r.maxY) Consider(order_[i], sweepOther_[k]);
            }
            ++i;
        } else {
            for (size_t k = i; k < order_.size(); ++k) {
                const Box& r = boxes_[order_[k]];
                if (r.minX > q.maxX) break;
                if (r.minY <= q.maxY && q.minY <= r.maxY) Consider(order_[k], sweepOther_[j]);
            }
            ++j;
        }
    }
}

void PhysicsWorld::Consider(uint32_t i, uint32_t j) {
    const Box& pb = boxes_[i];
    const Box& qb = boxes_[j];
    if (!BoxesOverlap(pb.minX, pb.minY, pb.maxX, pb.maxY, qb.minX, qb.minY, qb.maxX, qb.maxY)) return;
    ConsiderOverlapping(i, j);
}

__attribute__((always_inline)) inline void PhysicsWorld::ConsiderOverlapping(uint32_t i, uint32_t j) {
    const Box& pb = boxes_[i];
    const Box& qb = boxes_[j];
    const Proxy& p = proxies_[i];
    const Proxy& q = proxies_[j];
    const MemberKey& pk = memberKeys_[p.place()];
    const MemberKey& qk = memberKeys_[q.place()];
    if (!pk.trigger && !qk.trigger) return;
    if (OwnerOf(p, members_[p.place()]) == OwnerOf(q, members_[q.place()])) return;
    if (contactsNeedBody && !p.onBody() && !q.onBody()) return;
    ++stats.candidates;
    // A shot against an enemy's upright box, the common case, tested here; the rest in Overlaps.
    if (p.circle() != q.circle()) {
        const bool pCircle = p.circle();
        const Proxy& c = pCircle ? p : q;
        const Proxy& poly = pCircle ? q : p;
        const Box& box = pCircle ? qb : pb;
        if (poly.pieces.first == UPRIGHT_BOX) {
            if (!geom::CircleUprightBox({c.round.cx, c.round.cy}, c.round.radius, box.minX, box.minY, box.maxX,
                                        box.maxY))
                return;
        } else if (!Overlaps(p, pb, q, qb)) {
            return;
        }
    } else if (!Overlaps(p, pb, q, qb)) {
        return;
    }
    bool pFirst = pk.serial < qk.serial;
    const MemberKey& first = pFirst ? pk : qk;
    const MemberKey& second = pFirst ? qk : pk;
    pairs_.push_back({(static_cast<uint64_t>(first.serial) << 32) | second.serial, first.id, second.id});
}

inline uintptr_t PhysicsWorld::OwnerOf(const Proxy& p, const Member& m) {
    // A transform's address is even; a body's slot goes odd beside it.
    return p.onBody() ? static_cast<uintptr_t>(m.bodySlot) * 2 + 1 : reinterpret_cast<uintptr_t>(m.transform);
}

bool PhysicsWorld::Overlaps(const Proxy& p, const Box& pb, const Proxy& q, const Box& qb) const {
    if (p.circle() && q.circle())
        return geom::CircleCircle({p.round.cx, p.round.cy}, p.round.radius, {q.round.cx, q.round.cy}, q.round.radius);
    // The pieces of a side: an upright box's four corners, from its bounds, or its pieces in the
    // shape buffer.
    const auto& pieces = shapes_.pieces;
    const auto& verts = shapes_.vertices;
    Vec2 pCorners[4], qCorners[4];
    auto piece = [&](const Proxy& s, const Box& b, Vec2* corners, uint32_t k, int& n) -> const Vec2* {
        if (s.pieces.first == UPRIGHT_BOX) {
            corners[0] = {b.minX, b.minY};
            corners[1] = {b.maxX, b.minY};
            corners[2] = {b.maxX, b.maxY};
            corners[3] = {b.minX, b.maxY};
            n = 4;
            return corners;
        }
        const ShapeBuffer::Piece& at = pieces[s.pieces.first + k];
        n = static_cast<int>(at.count);
        return &verts[at.start];
    };
    int n = 0, m = 0;
    if (p.circle() || q.circle()) {
        const bool pCircle = p.circle();
        const Proxy& c = pCircle ? p : q;
        const Proxy& poly = pCircle ? q : p;
        const Box& polyBox = pCircle ? qb : pb;
        // A shot against an enemy's upright box: the nearest point of the box.
        if (poly.pieces.first == UPRIGHT_BOX)
            return geom::CircleUprightBox({c.round.cx, c.round.cy}, c.round.radius, polyBox.minX, polyBox.minY,
                                          polyBox.maxX, polyBox.maxY);
        for (uint32_t k = 0; k < poly.pieces.count; ++k) {
            const Vec2* v = piece(poly, polyBox, pCorners, k, n);
            if (geom::CircleConvex({c.round.cx, c.round.cy}, c.round.radius, v, n)) return true;
        }
        return false;
    }
    for (uint32_t k = 0; k < p.pieces.count; ++k) {
        const Vec2* a = piece(p, pb, pCorners, k, n);
        for (uint32_t j = 0; j < q.pieces.count; ++j) {
            const Vec2* b = piece(q, qb, qCorners, j, m);
            if (geom::ConvexConvex(a, n, b, m)) return true;
        }
    }
    return false;
}

// ---- delivery ----

bool PhysicsWorld::Send(uint32_t receiverId, Collider* other, Hook hook, Collider* receiver) {
    if (!other) return false;
    if (!receiver) receiver = AliveCollider(receiverId);
    if (!receiver) return false;
    const uint8_t wanted = hook == Hook::Enter ? ContactEvent::ENTER
                           : hook == Hook::Stay ? ContactEvent::STAY
                                                : ContactEvent::EXIT;
    auto call = [&](Component* c) {
        switch (hook) {
        case Hook::Enter: c->OnContactEnter(other); break;
        case Hook::Stay: c->OnContactStay(other); break;
        case Hook::Exit: c->OnContactExit(other); break;
        }
    };
    auto count = [&] {
        switch (hook) {
        case Hook::Enter: ++stats.enters; break;
        case Hook::Stay: ++stats.stays; break;
        case Hook::Exit: ++stats.exits; break;
        }
    };
    Slot& slot = slots_[IndexOf(receiverId)];
    if (SoleHolds(slot)) [[likely]] {
        if (slot.soleEvents & wanted) call(slot.sole);
        count();
        return true;
    }
    SceneObject* go = receiver->object();
    Rigidbody2D* body = receiver->CachedBody();
    // The body is read only when it lies on another object (a parent's).
    SceneObject* bodyObject = receiver->bodyElsewhere_ && BodyLive(body) ? body->object() : nullptr;
    // Only the components whose type has the hook (the collider and the body declare none).
    auto ownerWants = [&](const SceneObject* owner) {
        const uint8_t events = owner->handledContacts();
        if (events & ContactEvent::UNKNOWN) sawUnknownHandlers_ = true;
        return (events & wanted) != 0;
    };
    auto takes = [&](const Component* p, const Component* skip) {
        return p != skip && p != body && (p->handledContacts() & wanted);
    };
    const std::vector<Component*>& handlers = go->ContactHandlers();
    if (!receiver->bodyElsewhere_ && handlers.size() <= 1) {
        // One handler on the receiver's object, or none, the common case: nothing runs before its
        // call that could take it away, so it is called straight away, and kept in the slot with
        // the hooks it takes for the deliveries to come.
        Component* p = handlers.empty() ? nullptr : handlers.front();
        uint8_t events = 0;
        if (p && p != receiver && p != body) {
            ownerWants(go); // notes handlers of unknown hooks
            events = go->handledContacts() & p->handledContacts() & ContactEvent::ALL;
        }
        slot.sole = receiver->sole_ = p;
        slot.soleEvents = receiver->soleEvents_ = events;
        slot.soleHandlersEpoch = receiver->soleHandlersEpoch_ = handlersEpoch_;
        slot.soleBodyEpoch = receiver->soleBodyEpoch_ = Collider::bodyEpochNow_;
        if (events & wanted) call(p);
    } else {
        size_t base = targets_.size();
        auto gather = [&](SceneObject* owner, const Component* skip) {
            if (!ownerWants(owner)) return;
            for (Component* p : owner->ContactHandlers())
                if (takes(p, skip)) targets_.push_back({p, owner});
        };
        gather(go, receiver);
        if (bodyObject) gather(bodyObject, body);
        for (size_t k = base; k < targets_.size(); ++k) {
            // The receiver's objects may be gone by now: check it before touching them.
            if (k > base && !Alive(receiverId)) break;
            Target t = targets_[k];
            // A component removed by an earlier callback is no longer among its object's components
            // (compared by address only: it may have been freed).
            const auto& now = t.owner->ContactHandlers();
            if (std::find(now.begin(), now.end(), t.component) == now.end()) continue;
            call(t.component);
        }
        targets_.resize(base);
    }
    count();
    return true;
}

bool PhysicsWorld::StaysWanted() const {
    return sawUnknownHandlers_ || Component::ContactHandlersMade(ContactEvent::STAY);
}

bool PhysicsWorld::ExitsWanted() const {
    return sawUnknownHandlers_ || Component::ContactHandlersMade(ContactEvent::EXIT);
}

void PhysicsWorld::WarmReceivers() {
    // Each level is found through the one before it, and for a shot that just hit it lies cold:
    // one level is asked for for every receiver before the next is read, so that the misses of a
    // level overlap rather than queue behind each other.
    auto live = [this](uint32_t id) -> const Collider* {
        const Slot& s = slots_[IndexOf(id)];
        return s.generation == GenerationOf(id) && s.live ? s.collider : nullptr;
    };
    auto ask = [](const void* at) { __builtin_prefetch(at); };
    // A receiver whose handler its slot keeps needs that handler alone; the others the chain from
    // the collider to its object's handlers.
    auto chain = [this, &live](uint32_t id) -> const Collider* {
        const Slot& s = slots_[IndexOf(id)];
        return SoleHolds(s) ? nullptr : live(id);
    };
    for (uint32_t id : warming_) ask(&slots_[IndexOf(id)]);
    for (uint32_t id : warming_) {
        const Slot& s = slots_[IndexOf(id)];
        if (SoleHolds(s)) {
            if (s.sole) ask(s.sole);
            if (s.collider) ask(&s.collider->object_);
        } else if (const Collider* c = live(id)) {
            ask(&c->object_);
            ask(&c->bodyEpoch_);
        }
    }
    for (uint32_t id : warming_) {
        const Slot& s = slots_[IndexOf(id)];
        if (SoleHolds(s)) {
            // The handler's own work starts with the receiver's object: a shot that hit switches
            // itself off.
            if (const Collider* c = live(id)) {
                const SceneObject* go = c->object();
                ask(&go->activeSelf_);
                ask(&go->components_);
            }
        } else if (const Collider* c = live(id)) {
            const SceneObject* go = c->object();
            ask(&go->destroyPending_);
            ask(&go->contactHandlers_);
        }
    }
    for (uint32_t id : warming_)
        if (const Collider* c = chain(id)) ask(c->object()->contactHandlers_.data());
    for (uint32_t id : warming_)
        if (const Collider* c = chain(id))
            for (const Component* handler : c->object()->contactHandlers_) {
                ask(handler);
                ask(&handler->contactEvents_);
            }
}

void PhysicsWorld::Deliver() {
    // Exits first: pairs of the last step that are gone now. The pairs still touching keep their
    // flags and are marked as going on.
    gone_.clear();
    size_t j = 0;
    for (size_t i = 0; i < previous_.size(); ++i) {
        const Pair old = previous_[i];
        while (j < pairs_.size() && pairs_[j].key < old.key) ++j;
        if (j < pairs_.size() && pairs_[j].key == old.key) {
            entered_[j] = previousEntered_[i] | GOING_ON;
            continue;
        }
        if (previousEntered_[i] & 3) gone_.push_back(static_cast<uint32_t>(i));
    }
    // The receivers of the calls to come, asked for ahead; past a few hundred, the calls are many
    // enough for the memory to keep up on its own.
    warming_.clear();
    auto warm = [this](uint32_t id) {
        if (warming_.size() < MAX_WARMED) warming_.push_back(id);
    };
    if (ExitsWanted())
        for (uint32_t i : gone_) {
            if (previousEntered_[i] & 1) warm(previous_[i].first);
            if (previousEntered_[i] & 2) warm(previous_[i].second);
        }
    const bool stays = StaysWanted();
    for (size_t i = 0; i < pairs_.size() && warming_.size() < MAX_WARMED; ++i) {
        const uint8_t flags = entered_[i];
        if (!(flags & GOING_ON)) {
            warm(pairs_[i].first);
            warm(pairs_[i].second);
        } else if (stays) {
            if (flags & 1) warm(pairs_[i].first);
            if (flags & 2) warm(pairs_[i].second);
        }
    }
    WarmReceivers();
    for (uint32_t i : gone_) {
        // The pair still has to be tracked when nobody listens for exits: its enter went out once.
        if (!ExitsWanted()) continue;
        const Pair old = previous_[i];
        if (previousEntered_[i] & 1) Send(old.first, ColliderOf(old.second), Hook::Exit);
        if (previousEntered_[i] & 2) Send(old.second, ColliderOf(old.first), Hook::Exit);
    }
    // Then enters and stays in pair order. A pair whose sides were not both alive when it came up is
    // skipped; within a pair the second side is checked again after the first side's callbacks.
    for (size_t i = 0; i < pairs_.size(); ++i) {
        const Pair now = pairs_[i];
        const uint8_t flags = entered_[i];
        const bool wasTouching = flags & GOING_ON;
        if (wasTouching) {
            entered_[i] = flags & ~GOING_ON;
            if (!(flags & 3) || !StaysWanted()) continue;
        }
        Collider* a = AliveCollider(now.first);
        Collider* b = a ? AliveCollider(now.second) : nullptr;
        if (!b) continue;
        // The first side's callbacks may have destroyed it: look it up again for the other side.
        if (!wasTouching) {
            if (Send(now.first, b, Hook::Enter, a)) entered_[i] |= 1;
            if (Send(now.second, ColliderOf(now.first), Hook::Enter)) entered_[i] |= 2;
        } else {
            if (flags & 1) Send(now.first, b, Hook::Stay, a);
            if (flags & 2) Send(now.second, ColliderOf(now.first), Hook::Stay);
        }
    }
}

void PhysicsWorld::DeliverDestroyExits() {
    // Nobody to tell: the going pairs vanish at the next step without a word either way.
    if (!ExitsWanted()) return;
    deliveringExits_ = true;
    for (size_t i = 0; i < previous_.size(); ++i) {
        if (!previousEntered_[i]) continue;
        const Pair p = previous_[i];
        Collider* a = ColliderOf(p.first);
        Collider* b = ColliderOf(p.second);
        bool aGoing = a && DestroyPendingChain(a);
        bool bGoing = b && DestroyPendingChain(b);
        if (!aGoing && !bGoing) continue;
        uint8_t entered = previousEntered_[i];
        previousEntered_[i] = 0; // the going side's pairs vanish at the next step: nothing more to send
        if (aGoing && !bGoing && (entered & 2)) Send(p.second, a, Hook::Exit);
        if (bGoing && !aGoing && (entered & 1)) Send(p.first, b, Hook::Exit);
    }
    deliveringExits_ = false;
}

} // namespace engine
