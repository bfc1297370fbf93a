/*
 * Owns the tween records and moves them once a frame. Records sit in fixed chunks and are reused
 * through a free list, with a generation number that makes old handles miss. Step() adds the
 * clock's advance to each record and calls Goto(), which turns elapsed time into a loop and an
 * eased progress, then writes to the target through Apply() or moves a sequence's children through
 * DriveSequence(). Start values are read by Capture() when a tween first starts. Killing only
 * marks a record dead; the sweep at the end of Step() frees it, so callbacks may kill tweens while
 * records are in use.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/EngineContext.h"
#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Tintable.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float Get(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
void Set(Vec3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }
void Store(float* out, Vec3 v) { out[0] = v.x; out[1] = v.y; out[2] = v.z; }
void Store(float* out, Color c) { out[0] = c.r; out[1] = c.g; out[2] = c.b; out[3] = c.a; }
Vec3 Snap(Vec3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }

// How many floats of a and b a kind uses, so Capture() knows how many to offset for a relative
// tween. Rotations do their own offset there, and kinds giving 0 have no end value in b.
int ValueCount(TweenKind kind) {
    switch (kind) {
    case TweenKind::Move: case TweenKind::LocalMove: case TweenKind::Scale: case TweenKind::Vec3Value:
    case TweenKind::Jump: case TweenKind::LocalJump:
        return 3;
    case TweenKind::Tint: case TweenKind::ColorValue: return 4;
    case TweenKind::MoveAxis: case TweenKind::LocalMoveAxis: case TweenKind::ScaleAxis: case TweenKind::Rotate:
    case TweenKind::LocalRotate: case TweenKind::Fade: case TweenKind::FloatValue:
        return 1;
    default: return 0;
    }
}
} // namespace

namespace {
EngineState<TweenSystem> tweens;
}

TweenSystem& TweenSystem::Instance() { return tweens.get(); }

double TweenSystem::Clock(const TweenRecord& r) const {
    return r.unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
}

uint32_t TweenSystem::Create(TweenKind kind, Object* target, float duration) {
    // The system joins the frame loop when the first tween is made, and the flag keeps it from
    // being added twice.
    if (!registered_) {
        registered_ = true;
        World::Instance().AddSystem(FramePhase::Animation, "tweens", [] { TweenSystem::Instance().Step(); });
    }
    if (free_.empty()) {
        uint32_t base = static_cast<uint32_t>(chunks_.size()) * CHUNK;
        // Each chunk is its own allocation, so records do not move when more are added. Callbacks
        // may make tweens while Goto() holds a reference to a record.
        chunks_.push_back(std::make_unique<TweenRecord[]>(CHUNK));
        // Pushed from high to low, so the lowest index is handed out first.
        for (uint32_t i = CHUNK; i-- > 0;) free_.push_back(base + i);
    }
    uint32_t index = free_.back();
    free_.pop_back();
    TweenRecord& r = At(index);
    r.used = true;
    r.serial = nextSerial_++;
    r.kind = kind;
    // An infinite or NaN duration becomes 0, which completes as soon as the tween starts.
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    r.ease = defaultEase;
    r.lastClock = Clock(r);
    if (target) SetTarget(index, target);
    active_.push_back(index);
    ++live_;
    return index;
}

// Returns dead records too, as long as they are not freed yet, so callers check dead themselves.
// The index of an empty handle fails the range test.
TweenRecord* TweenSystem::Find(uint32_t index, uint32_t generation) {
    if (index >= chunks_.size() * CHUNK) return nullptr;
    TweenRecord& r = At(index);
    return r.used && r.generation == generation ? &r : nullptr;
}

TweenRecord* TweenSystem::Find(const Tween& handle) { return Find(handle.index_, handle.generation_); }

void TweenSystem::SetTarget(uint32_t index, Object* target) {
    // Unlinks the old target first, or the index would stay listed under it. A null target just
    // unlinks.
    Forget(index);
    if (!target) return;
    TweenRecord& r = At(index);
    r.hasTarget = true;
    r.target = target->Handle();
    r.targetId = target->InstanceId();
    SceneObject* owner = nullptr;
    // Each tween is listed under two ids: the exact target and the scene object that owns it. A
    // tween of a component can so be found through either; for other targets the two ids are the
    // same.
    if (auto* c = dynamic_cast<Component*>(target)) {
        owner = c->object();
        r.ownerId = owner->InstanceId();
    } else {
        owner = dynamic_cast<SceneObject*>(target);
        r.ownerId = r.targetId;
    }
    if (owner) owner->MarkTweened();
    byTarget_[r.targetId].push_back(index);
    byOwner_[r.ownerId].push_back(index);
}

void TweenSystem::Forget(uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.hasTarget) return;
    for (auto [map, id] : {std::pair{&byTarget_, r.targetId}, std::pair{&byOwner_, r.ownerId}}) {
        auto it = map->find(id);
        if (it == map->end()) continue;
        std::vector<uint32_t>& list = it->second;
        auto at = std::find(list.begin(), list.end(), index);
        if (at != list.end()) {
            *at = list.back();
            // Filling the gap with the last entry is quick but loses the order, which is why
            // Matching() sorts by serial.
            list.pop_back();
        }
        // Empty lists are removed, or the maps would grow with every object ever tweened.
        if (list.empty()) map->erase(it);
    }
    r.hasTarget = false;
    r.target.reset();
}

void TweenSystem::Free(uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.used) return;
    // A sequence's children have left the active list, so they are freed with it, before the reset
    // below destroys the item list.
    if (r.kind == TweenKind::Sequence && r.extra)
        for (const SequenceItem& item : r.extra->items)
            if (Find(item.index, item.generation)) Free(item.index);
    Forget(index);
    // The generation must outlive the reset and go up, so that handles to the old tween do not
    // match the slot's next user.
    uint32_t generation = r.generation + 1;
    r = TweenRecord{};
    r.generation = generation;
    free_.push_back(index);
}

void TweenSystem::Call(std::function<void()> TweenExtra::*slot, TweenRecord& r) {
    if (!r.extra || !(r.extra.get()->*slot)) return;
    // Moved out while it runs, so the callback may replace itself through its handle.
    std::function<void()> fn = std::move(r.extra.get()->*slot);
    r.extra.get()->*slot = nullptr;
    fn();
    // Puts the function back for later calls, unless the callback set a new one or the record was
    // cleared meanwhile.
    if (r.used && r.extra && !(r.extra.get()->*slot)) r.extra.get()->*slot = std::move(fn);
}

void TweenSystem::Step() {
    double now = Time::timeAsDouble();
    double unscaledNow = Time::unscaledTimeAsDouble();
    // Tweens made by callbacks during this pass wait for the next one: a zero-length tween that
    // chains another from its completion would otherwise never let the frame end.
    const size_t stepping = active_.size();
    for (size_t i = 0; i < stepping; ++i) {
        // Copied out because a callback that makes a tween can reallocate active_.
        uint32_t index = active_[i];
        TweenRecord& r = At(index);
        if (!r.used || r.dead || r.inSequence) continue;
        double clock = r.unscaled ? unscaledNow : now;
        double dt = std::max(0.0, clock - r.lastClock);
        // Updated before the paused test, so paused time is used up here and does not arrive in
        // one jump later.
        r.lastClock = clock;
        if (r.paused || r.completed) continue;
        if (!Alive(r)) {
            // A tween whose target is gone ends without running onKill.
            KillNow(index, false);
            continue;
        }
        // With the clock standing still, a started tween has nothing to write and gets no
        // onUpdate. One not yet captured goes on, so it can take its start.
        if (dt == 0 && r.captured) continue;
        Goto(index, r.elapsed + dt);
    }
    // Closes up the list in place, keeping the order. It covers the tweens added during the pass
    // as well, so these stay for the next frame.
    size_t w = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        uint32_t index = active_[i];
        TweenRecord& r = At(index);
        if (!r.used) continue;
        if (r.dead && !r.inSequence) {
            Free(index);
            continue;
        }
        if (r.inSequence) continue; // its sequence drives it and lets it go
        active_[w++] = index;
    }
    active_.resize(w);
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5. An endless
// tween counts as one loop.
double TweenSystem::FullLength(const TweenRecord& r) const {
    return r.delay + static_cast<double>(r.duration) * std::max(1, r.loops);
}

// Reads the start value into a, once, when the tween starts rather than when it is made, so it
// picks up whatever moved the target during the delay. Relative end values become absolute here.
void TweenSystem::Capture(uint32_t index) {
    TweenRecord& r = At(index);
    if (r.captured) return;
    r.captured = true;
    Transform* t = r.transform;
    TweenExtra* x = r.extra.get();
    switch (r.kind) {
    case TweenKind::Move: case TweenKind::Jump: Store(r.a, t->position()); break;
    case TweenKind::LocalMove: case TweenKind::LocalJump: Store(r.a, t->localPosition()); break;
    case TweenKind::MoveAxis: r.a[0] = Get(t->position(), r.axis); break;
    case TweenKind::LocalMoveAxis: r.a[0] = Get(t->localPosition(), r.axis); break;
    case TweenKind::Scale: Store(r.a, t->localScale()); break;
    case TweenKind::ScaleAxis: r.a[0] = Get(t->localScale(), r.axis); break;
    case TweenKind::Rotate: case TweenKind::LocalRotate: {
        // Read back as 0..360, as an angle read from a turned object would be.
        float start = math::Repeat(r.kind == TweenKind::Rotate ? t->rotation() : t->localRotation(), 360.0f);
        auto mode = static_cast<RotateMode>(r.rotateMode);
        r.a[0] = start;
        if (r.relative || mode == RotateMode::LocalAxisAdd || mode == RotateMode::WorldAxisAdd) r.b[0] += start;
        else if (mode == RotateMode::Fast) r.b[0] = start + math::DeltaAngle(start, r.b[0]);
        return;
    }
    case TweenKind::Fade: r.a[0] = r.tintable->GetAlpha(); break;
    case TweenKind::Tint: Store(r.a, r.tintable->GetColor()); break;
    case TweenKind::FloatValue: if (x && x->getFloat) r.a[0] = x->getFloat(); break;
    case TweenKind::Vec3Value: if (x && x->getVec3) Store(r.a, x->getVec3()); break;
    case TweenKind::ColorValue: if (x && x->getColor) Store(r.a, x->getColor()); break;
    case TweenKind::Path: case TweenKind::LocalPath: {
        Vec3 start = r.kind == TweenKind::Path ? t->position() : t->localPosition();
        Store(r.a, start);
        std::vector<Vec3> points;
        points.reserve(x->points.size() + 1);
        // The path starts where the object is now, so it can't be built earlier. Relative points
        // are offsets from this start, not from one another.
        points.push_back(start);
        for (const Vec3& p : x->points) points.push_back(r.relative ? start + p : p);
        x->path.Build(std::move(points), x->pathType, x->closed, x->resolution);
        return;
    }
    // Shakes keep the rest value in a, and Apply() adds an offset to it on each write.
    case TweenKind::ShakePosition: Store(r.a, t->localPosition()); return;
    case TweenKind::ShakeScale: Store(r.a, t->localScale()); return;
    case TweenKind::ShakeRotation: r.a[0] = t->localRotation(); return;
    default: return;
    }
    if (r.relative)
        for (int i = 0, n = ValueCount(r.kind); i < n; ++i) r.b[i] += r.a[i];
}

// Walks the shake's list of offsets, starting from zero, in equal shares of progress. With 4
// points, e = 0.625 gives s = 2.5: halfway between points[1] and points[2]. At e = 1, k is held at
// the last point and f is 1.
Vec3 TweenSystem::Offset(const TweenRecord& r, float e) const {
    const std::vector<Vec3>& points = r.extra->points;
    int n = static_cast<int>(points.size());
    if (n == 0) return {};
    float s = math::Clamp01(e) * n;
    int k = std::min(static_cast<int>(s), n - 1);
    float f = std::min(1.0f, s - k);
    Vec3 from = k == 0 ? Vec3{} : points[k - 1];
    return Vec3::Lerp(from, points[k], f);
}

void TweenSystem::Apply(TweenRecord& r, float e, int64_t cycle) {
    // Goto() passes a cycle other than 0 just for Incremental. From 0 to 10, halfway through the
    // third loop, p is 2.5 and the value 25. p is not clamped, so elastic and back curves may
    // overshoot.
    float p = e + static_cast<float>(cycle);
    auto lerp = [&](int i) { return r.a[i] + (r.b[i] - r.a[i]) * p; };
    auto vec = [&] { return Vec3{lerp(0), lerp(1), lerp(2)}; };
    auto snap = [&](Vec3 v) { return r.snapping ? Snap(v) : v; };
    Transform* t = r.transform;
    switch (r.kind) {
    case TweenKind::Callback: case TweenKind::Sequence: break;
    case TweenKind::Move: t->SetPosition(snap(vec())); break;
    case TweenKind::LocalMove: t->SetLocalPosition(snap(vec())); break;
    case TweenKind::MoveAxis: {
        // Reads the current position and replaces one axis, so tweens on the other axes can run at
        // the same time.
        Vec3 v = t->position();
        Set(v, r.axis, r.snapping ? std::round(lerp(0)) : lerp(0));
        t->SetPosition(v);
        break;
    }
    case TweenKind::LocalMoveAxis: {
        Vec3 v = t->localPosition();
        Set(v, r.axis, r.snapping ? std::round(lerp(0)) : lerp(0));
        t->SetLocalPosition(v);
        break;
    }
    case TweenKind::Scale: t->SetLocalScale(vec()); break;
    case TweenKind::ScaleAxis: {
        Vec3 v = t->localScale();
        Set(v, r.axis, lerp(0));
        t->SetLocalScale(v);
        break;
    }
    case TweenKind::Rotate: t->SetRotation(lerp(0)); break;
    case TweenKind::LocalRotate: t->SetLocalRotation(lerp(0)); break;
    case TweenKind::Fade: r.tintable->SetAlpha(lerp(0)); break;
    case TweenKind::Tint: r.tintable->SetColor({lerp(0), lerp(1), lerp(2), lerp(3)}); break;
    case TweenKind::FloatValue: if (r.extra->setFloat) r.extra->setFloat(lerp(0)); break;
    case TweenKind::Vec3Value: if (r.extra->setVec3) r.extra->setVec3(vec()); break;
    case TweenKind::ColorValue:
        if (r.extra->setColor) r.extra->setColor({lerp(0), lerp(1), lerp(2), lerp(3)});
        break;
    case TweenKind::Path: case TweenKind::LocalPath: {
        const TweenPath& path = r.extra->path;
        Vec3 v = path.Evaluate(e);
        // For Incremental, each loop is shifted by the way from the path's first point to its
        // last.
        if (cycle != 0 && !path.empty()) v += (path.Points().back() - path.Points().front()) * static_cast<float>(cycle);
        bool world = r.kind == TweenKind::Path;
        if (world) t->SetPosition(snap(v));
        else t->SetLocalPosition(snap(v));
        if (r.extra->orient && r.extra->pathMode != PathMode::Ignore) {
            Vec3 dir = path.Direction(e);
            // A path without length has no direction, and the object then keeps its rotation.
            if (dir.SqrLength() > 0) {
                float angle = math::AngleFromUp(dir.xy()) + r.extra->orientOffset;
                if (world) t->SetRotation(angle);
                else t->SetLocalRotation(angle);
            }
        }
        break;
    }
    case TweenKind::Jump: case TweenKind::LocalJump: {
        Vec3 v = vec();
        // Each hop is a parabola that peaks at power in its middle. With 2 hops, e = 0.25 gives f
        // = 0.5 and the full height; at e = 1, f is 0 and the object lands on the end value.
        float hop = math::Clamp01(e) * static_cast<float>(r.hops);
        float f = hop - std::floor(hop);
        v.y += r.power * 4 * f * (1 - f);
        if (r.kind == TweenKind::Jump) t->SetPosition(snap(v));
        else t->SetLocalPosition(snap(v));
        break;
    }
    case TweenKind::ShakePosition:
        t->SetLocalPosition(snap(Vec3{r.a[0], r.a[1], r.a[2]} + Offset(r, e)));
        break;
    case TweenKind::ShakeScale: t->SetLocalScale(Vec3{r.a[0], r.a[1], r.a[2]} + Offset(r, e)); break;
    case TweenKind::ShakeRotation: t->SetLocalRotation(r.a[0] + Offset(r, e).z); break;
    }
}

// Rewinds a tween and writes its start value. The captured a and b are kept, and so is startFired,
// so onStart does not run again. A tween not captured yet has touched nothing, and just its
// counters are reset.
void TweenSystem::ApplyStart(uint32_t index) {
    TweenRecord& r = At(index);
    r.elapsed = 0;
    r.cycle = 0;
    r.completed = false;
    if (!r.captured) return;
    if (!Alive(r)) {
        KillNow(index, false);
        return;
    }
    if (r.kind == TweenKind::Sequence) {
        auto& items = r.extra->items;
        // Rewound last to first: where several children move the same property, the earliest one
        // writes last and its start value stands.
        for (size_t k = items.size(); k-- > 0;) {
            TweenRecord* c = Find(items[k].index, items[k].generation);
            if (c && !c->dead && Alive(*c)) ApplyStart(items[k].index);
        }
        // Below zero, so that callbacks at time 0 count as not yet reached.
        r.extra->seqTime = -1;
        return;
    }
    Apply(r, 0, 0);
}

// Moves a tween to an elapsed time, delay included, and runs the callbacks that are due. Callbacks
// may kill the tween, so dead is tested after each; the record itself stays in place until the
// sweep. forceEnd skips the delay and ends the current loop of an endless tween, or the last loop
// of any other.
void TweenSystem::Goto(uint32_t index, double elapsed, bool forceEnd) {
    TweenRecord& r = At(index);
    if (r.dead || !r.used) return;
    if (!Alive(r)) {
        KillNow(index, false);
        return;
    }
    r.elapsed = elapsed;
    // The small margin keeps rounding in summed frame times from holding the start back a frame.
    // During the delay the target is left alone.
    if (elapsed + 1e-9 < r.delay && !forceEnd) return;
    if (!r.captured) Capture(index);
    if (!r.startFired) {
        r.startFired = true;
        Call(&TweenExtra::onStart, r);
        if (r.dead) return;
    }
    double t = std::max(0.0, elapsed - r.delay);
    double d = r.duration;
    bool finite = r.loops >= 0;
    int64_t loops = std::max(1, r.loops);
    int64_t cycle;
    double local;
    bool done = false;
    if (forceEnd) {
        cycle = finite ? loops - 1 : (d > 0 ? static_cast<int64_t>(std::floor(t / d)) : 0);
        local = d;
        done = true;
    } else if (d <= 0) {
        // A tween without length finishes at once, even an endless one. u becomes 1 below, so it
        // lands on the end value, or on the start if its last loop is a backward one.
        cycle = finite ? loops - 1 : 0;
        local = 0;
        done = true;
    } else {
        // The margin keeps a quotient just under a whole number from staying in the old loop. With
        // d = 2 and 3 loops, t = 5 gives cycle 2 at half way; t = 6 gives c = 3, which is done and
        // held at the end of cycle 2.
        double c = std::floor(t / d + 1e-9);
        if (finite && c >= static_cast<double>(loops)) {
            cycle = loops - 1;
            local = d;
            done = true;
        } else {
            cycle = static_cast<int64_t>(c);
            local = std::max(0.0, t - c * d);
        }
    }
    double u = d > 0 ? std::min(1.0, local / d) : 1.0;
    bool backward = r.loopType == LoopType::Yoyo && (cycle & 1);
    // Mirrored before easing, so the way back retraces the same curve. A Yoyo tween with 2 loops
    // ends at its start value.
    if (backward) u = 1 - u;
    float e = EaseValue(r.ease, static_cast<float>(u));
    int64_t previous = r.cycle;
    r.cycle = cycle;

    if (r.kind == TweenKind::Sequence) {
        TweenExtra& x = *r.extra;
        if (cycle != previous && x.seqTime >= 0) {
            // Close the loop just left before starting the next one.
            if (x.seqForward) DriveSequence(index, d, true);
            else DriveSequence(index, 0, false);
            if (r.dead) return;
            // Restart and Incremental loops both begin again from the children's start values. A
            // Yoyo loop turns round where it is, so its children are left in place.
            if (r.loopType != LoopType::Yoyo) {
                auto& items = x.items;
                for (size_t k = items.size(); k-- > 0;) {
                    TweenRecord* c = Find(items[k].index, items[k].generation);
                    if (c && !c->dead && Alive(*c)) ApplyStart(items[k].index);
                }
                x.seqTime = -1;
            } else if (backward) {
                x.seqTime = d;
            } else {
                x.seqTime = -1;
            }
        }
        x.seqForward = !backward;
        // The sequence's own ease bends the time its children see. The clamp is needed because
        // elastic and back curves leave 0..1.
        DriveSequence(index, std::clamp(static_cast<double>(e) * d, 0.0, d), !backward);
    } else {
        Apply(r, e, r.loopType == LoopType::Incremental ? cycle : 0);
    }
    if (r.dead) return;
    Call(&TweenExtra::onUpdate, r);
    if (r.dead) return;
    // Covers every loop but the last, whose call comes with completion below. Going back to an
    // earlier loop reports nothing.
    if (cycle > previous) {
        Call(&TweenExtra::onStepComplete, r);
        if (r.dead) return;
    }
    if (!done) {
        // Moving a kept tween back from its end makes it unfinished again, so it can complete once
        // more.
        r.completed = false;
        return;
    }
    // Being moved to the end again must not repeat the completion callbacks.
    if (r.completed) return;
    r.completed = true;
    Call(&TweenExtra::onStepComplete, r);
    if (r.dead) return;
    Call(&TweenExtra::onComplete, r);
    // A child of a sequence is kept, since the sequence may loop or be rewound and need it again.
    if (r.dead || r.inSequence || !r.autoKill) return;
    KillNow(index, true);
}

// Puts each child at its own time within the sequence, then runs the callbacks passed. An item
// starting at 2 with length 3 is at 2 for time 4, and at 3 from time 5 on. Children are moved in
// the order they were added.
void TweenSystem::DriveSequence(uint32_t index, double time, bool forward) {
    TweenRecord& s = At(index);
    TweenExtra& x = *s.extra;
    for (size_t k = 0; k < x.items.size(); ++k) {
        SequenceItem item = x.items[k];
        TweenRecord* c = Find(item.index, item.generation);
        if (!c || c->dead) continue;
        if (!Alive(*c)) {
            KillNow(item.index, false);
            continue;
        }
        double lt = time - item.start;
        if (lt < 0) {
            // Playing backward past a child's start puts its start value back, once, since this
            // sets elapsed to 0.
            if (!forward && c->elapsed > 0) ApplyStart(item.index);
            continue;
        }
        lt = std::min(lt, item.length);
        // A child already at this time is left alone, so a finished one doesn't overwrite a later
        // tween of the same property. One at time 0 that has not captured yet must still go
        // through Goto() to start.
        if (lt == c->elapsed && (c->captured || lt + 1e-9 < c->delay)) continue;
        Goto(item.index, lt);
        if (s.dead) return;
    }
    if (forward) {
        double previous = x.seqTime;
        for (size_t k = 0; k < x.callbacks.size(); ++k) {
            double at = x.callbacks[k].time;
            // Takes times after the last step up to and including this one. Stepping from 1 to 2
            // runs a callback at 2 now and not again on the next step. Nothing runs while playing
            // backward.
            if (at <= previous || at > time) continue;
            // Called through a copy; the stored function stays for the next loop.
            auto fn = x.callbacks[k].fn;
            if (fn) fn();
            if (s.dead) return;
        }
    }
    x.seqTime = time;
}

void TweenSystem::CompleteNow(uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.used || r.dead || r.inSequence) return;
    if (!r.completed) Goto(index, r.elapsed, true);
    // Goto() has normally killed it already. This catches a tween that completed while kept and
    // had autoKill turned on afterwards.
    if (r.used && !r.dead && r.completed && r.autoKill) KillNow(index, true);
}

void TweenSystem::KillNow(uint32_t index, bool runOnKill) {
    TweenRecord& r = At(index);
    if (!r.used || r.dead) return;
    // Set before any callback, so a Kill() from inside onKill finds the tween dead and does
    // nothing. The slot is not released here.
    r.dead = true;
    --live_;
    if (r.kind == TweenKind::Sequence && r.extra)
        for (const SequenceItem& item : r.extra->items)
            if (Find(item.index, item.generation)) KillNow(item.index, false);
    if (runOnKill) Call(&TweenExtra::onKill, r);
}

void TweenSystem::Restart(uint32_t index) {
    TweenRecord& r = At(index);
    if (!r.used || r.dead || r.inSequence) return;
    r.paused = false;
    r.lastClock = Clock(r);
    ApplyStart(index);
    // Applies time 0 at once, so a tween without delay is running again before the next step.
    Goto(index, 0);
}

// Hands a tween over to a sequence: from here Step() passes it by and DriveSequence() moves it.
// Refused once the sequence has started, for a dead tween, for the sequence itself and for a tween
// already in one.
bool TweenSystem::AddToSequence(uint32_t seq, const Tween& tween, double start, bool join) {
    TweenRecord& s = At(seq);
    if (s.startFired || s.elapsed > 0) {
        Log::Warn("a sequence takes no more tweens once it has started");
        return false;
    }
    TweenRecord* c = Find(tween);
    if (!c || c->dead) return false;
    if (c == &s || c->inSequence) {
        Log::Warn("a tween can be in one sequence only");
        return false;
    }
    if (c->elapsed > 0) Log::Warn("a running tween was put in a sequence: it starts again there");
    c->elapsed = 0;
    if (c->loops < 0) c->loops = 1; // an endless loop would never let the sequence end
    c->inSequence = true;
    TweenExtra& x = s.Extra();
    double at = join ? x.lastStart : start;
    // Delay and loops are fixed into the length here, so the handle refuses to change them
    // afterwards.
    double length = FullLength(*c);
    x.items.push_back({tween.index_, tween.generation_, at, length});
    x.lastStart = at;
    // Grows the sequence when the new item ends later: with 2 s so far, an item at 1 of length 3
    // makes it 4 s. A shorter one changes nothing.
    s.duration = static_cast<float>(std::max(static_cast<double>(s.duration), at + length));
    return true;
}

// A scene object also matches the tweens of its components, while any other target matches just
// its own. The result is a separate list, so the caller can run callbacks that add tweens while
// going through it.
std::vector<uint32_t> TweenSystem::Matching(const Object* target) {
    std::vector<uint32_t> out;
    if (!target) return out;
    bool isObject = dynamic_cast<const SceneObject*>(target) != nullptr;
    auto& map = isObject ? byOwner_ : byTarget_;
    auto it = map.find(target->InstanceId());
    if (it == map.end()) return out;
    for (uint32_t index : it->second)
        if (At(index).used && !At(index).dead) out.push_back(index);
    // Oldest first, so completions run in the order the tweens were made.
    std::sort(out.begin(), out.end(), [this](uint32_t a, uint32_t b) { return At(a).serial < At(b).serial; });
    return out;
}

// Lists live tweens in slot order, not by age, and includes those inside sequences.
std::vector<uint32_t> TweenSystem::AllLive() {
    std::vector<uint32_t> out;
    for (size_t c = 0; c < chunks_.size(); ++c)
        for (uint32_t i = 0; i < CHUNK; ++i)
            if (chunks_[c][i].used && !chunks_[c][i].dead) out.push_back(static_cast<uint32_t>(c) * CHUNK + i);
    return out;
}

// Drops every tween without running callbacks. Chunks are kept for reuse, and generations go up
// rather than back to their first value, so handles from before the reset find nothing.
// registered_ stays set, because the step is still in the frame loop.
void TweenSystem::Reset() {
    for (size_t c = 0; c < chunks_.size(); ++c)
        for (uint32_t i = 0; i < CHUNK; ++i) {
            TweenRecord& r = chunks_[c][i];
            if (!r.used) continue;
            uint32_t generation = r.generation + 1;
            r = TweenRecord{};
            r.generation = generation;
        }
    free_.clear();
    for (uint32_t i = static_cast<uint32_t>(chunks_.size()) * CHUNK; i-- > 0;) free_.push_back(i);
    active_.clear();
    byTarget_.clear();
    byOwner_.clear();
    live_ = 0;
}

} // namespace engine
