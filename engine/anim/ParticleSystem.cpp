/*
 * Emits, moves and draws 2D particles kept in parallel arrays, where one index means the same
 * particle in each. While enabled, the system is joined to the animation phase, whose tick runs
 * Simulate: it ages and moves the living particles, then lets EmitOver work out which bursts and
 * how much of the rate fall into the frame. Three flags steer a run: playing_ from Play on,
 * emitting_ while new particles may appear, and finishing_ while the last ones die out, after
 * which Finish carries out the stop action. Draw reads the arrays and applies the curves over
 * lifetime.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/StripGeometry.h"

#include <cmath>

namespace engine {

// Accepts 3, [1, 2] or {"min": 1, "max": 2}. The pair helper assigns when both ends are numbers,
// so on an error v keeps its previous value.
void FieldCodec<ParticleMinMax>::Read(const Json& j, ParticleMinMax& v, BuildContext& ctx) {
    auto pair = [&](const Json& a, const Json& b) {
        auto lo = NumberAs<float>(a), hi = NumberAs<float>(b);
        if (lo && hi) v = {*lo, *hi};
        return lo && hi;
    };
    if (auto n = NumberAs<float>(j)) v = ParticleMinMax(*n);
    else if (j.is_array() && j.size() == 2 && pair(j[0], j[1])) {}
    else if (j.is_object() && j.contains("min") && j.contains("max") && pair(j["min"], j["max"])) {}
    else ctx.Error("expected a number or [min, max]");
}

// Keys that are absent leave their member of v untouched, so a burst may give just the values that
// differ from the defaults.
void FieldCodec<ParticleBurst>::Read(const Json& j, ParticleBurst& v, BuildContext& ctx) {
    if (!j.is_object()) { ctx.Error("expected a burst {\"time\", \"count\", \"cycles\", \"interval\"}"); return; }
    if (j.contains("time")) FieldCodec<float>::Read(j["time"], v.time, ctx);
    if (j.contains("count")) FieldCodec<ParticleMinMax>::Read(j["count"], v.count, ctx);
    if (j.contains("cycles")) FieldCodec<int>::Read(j["cycles"], v.cycles, ctx);
    if (j.contains("interval")) FieldCodec<float>::Read(j["interval"], v.interval, ctx);
}

Json FieldCodec<ParticleBurst>::Write(const ParticleBurst& v, WriteContext& ctx) {
    return Json{{"time", v.time}, {"count", FieldCodec<ParticleMinMax>::Write(v.count, ctx)}, {"cycles", v.cycles}, {"interval", v.interval}};
}

void FieldCodec<ParticleColorKey>::Read(const Json& j, ParticleColorKey& v, BuildContext& ctx) {
    if (!j.is_object() || !j.contains("color")) { ctx.Error("expected {\"time\": t, \"color\": c}"); return; }
    if (j.contains("time")) FieldCodec<float>::Read(j["time"], v.time, ctx);
    FieldCodec<Color>::Read(j["color"], v.color, ctx);
}

Json FieldCodec<ParticleColorKey>::Write(const ParticleColorKey& v, WriteContext& ctx) {
    return Json{{"time", v.time}, {"color", FieldCodec<Color>::Write(v.color, ctx)}};
}

void FieldCodec<ParticleFloatKey>::Read(const Json& j, ParticleFloatKey& v, BuildContext& ctx) {
    std::optional<float> t, value;
    if (j.is_array() && j.size() == 2) t = NumberAs<float>(j[0]), value = NumberAs<float>(j[1]);
    if (t && value) v = {*t, *value};
    else ctx.Error("expected [time, value]");
}

namespace {
// Interpolates between the two keys around f and holds the end values outside them; keys are
// expected in rising time order. Keys (0, 1) and (0.5, 3) give 2 at f = 0.25 and 3 from 0.5 on.
// Two keys at the same time make a step.
template <typename K, typename V, typename Get>
V EvaluateKeys(const std::vector<K>& keys, float f, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (f <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i)
        if (f <= keys[i].time) {
            float span = keys[i].time - keys[i - 1].time;
            float t = span > 0 ? (f - keys[i - 1].time) / span : 1.0f;
            if constexpr (std::is_same_v<V, Color>) return Color::Lerp(get(keys[i - 1]), get(keys[i]), t);
            else return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
        }
    return get(keys.back());
}

// Scrambles the bits so that neighbouring ids lead to dissimilar seeds. The lowest bit is set at
// the end, so the result is never 0.
uint32_t MixSeed(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<uint32_t>(x) | 1u;
}
} // namespace

Color ParticleSystem::ColorAt(float f) const {
    return EvaluateKeys(colorOverLifetime, f, Color::White(), [](const ParticleColorKey& k) { return k.color; });
}

float ParticleSystem::SizeAt(float f) const {
    return EvaluateKeys(sizeOverLifetime, f, 1.0f, [](const ParticleFloatKey& k) { return k.value; });
}

// The search can return this system as well, and without the filter callers would treat it twice.
// They pass false on to the systems found here, so these do not start a search of their own.
std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
    std::vector<ParticleSystem*> out;
    if (!object()) return out;
    for (ParticleSystem* p : object()->GetComponentsInChildren<ParticleSystem>(false))
        if (p != this) out.push_back(p);
    return out;
}

// Resumes a paused system where it stood, leaves a playing one alone, and otherwise starts a new
// run from time 0. Particles still alive from the previous run stay.
void ParticleSystem::Play(bool withChildren) {
    if (paused_) {
        paused_ = false;
    } else if (!playing_) {
        playing_ = true;
        emitting_ = true;
        // Playing again before the last particles have died cancels the stop action that was
        // waiting for them.
        finishing_ = false;
        time_ = 0;
        delayLeft_ = std::max(0.0f, startDelay);
        emitCarry_ = 0;
        // EmitOver indexes these counters by burst, so the number of bursts must not grow during a
        // run.
        burstCycles_.assign(bursts.size(), 0);
    }
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Play(false);
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    // Has to be read before the flags are cleared. Stopping an idle system leaves finishing_ as it
    // is, so no stop action is triggered; for a running one the action follows in a later
    // Simulate, even when the particles are cleared at once.
    if (playing_ || paused_) finishing_ = true;
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) Clear(false);
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Stop(false, behavior);
}

void ParticleSystem::Pause(bool withChildren) {
    // An idle system without particles is not paused, since IsAlive counts a paused system as
    // alive.
    if (playing_ || Count() > 0) paused_ = true;
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Pause(false);
}

void ParticleSystem::Clear(bool withChildren) {
    pos_.clear(); vel_.clear(); age_.clear(); life_.clear(); size_.clear(); rot_.clear(); spin_.clear(); color_.clear();
    if (withChildren)
        for (ParticleSystem* c : ChildSystems()) c->Clear(false);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing_ || paused_ || Count() > 0) return true;
    if (withChildren)
        for (ParticleSystem* c : ChildSystems())
            if (c->IsAlive(false)) return true;
    return false;
}

// Works without Play, and before OnCreate has run, hence the seeding here. What would exceed
// maxParticles is dropped, not postponed.
void ParticleSystem::Emit(int count) {
    if (!seeded_) OnCreate();
    for (int i = 0; i < count && static_cast<int>(Count()) < maxParticles; ++i) EmitOne();
}

// Places the particle in the object's space first, then applies the shape's rotation, and for
// world simulation converts the result once, at birth. Random values are drawn in a fixed order,
// so reordering the Sample calls changes the look of effects with a fixed seed.
void ParticleSystem::EmitOne() {
    Vec2 p{}, dir{0, 1};
    switch (shape) {
    case ParticleShape::Point: {
        RandomPoint r = rng_.OnUnitCircle();
        dir = {r.x, r.y};
        break;
    }
    case ParticleShape::Circle: {
        RandomPoint r = shapeEmitFromEdge ? rng_.OnUnitCircle() : rng_.InsideUnitCircle();
        p = Vec2{r.x, r.y} * shapeRadius;
        // Particles fly outwards from the centre; one born practically on it has no such direction
        // and gets a random one.
        if (p.SqrLength() > 1e-10f) dir = p.Normalized();
        else { RandomPoint d = rng_.OnUnitCircle(); dir = {d.x, d.y}; }
        break;
    }
    case ParticleShape::Cone: {
        // One random number sets both place and tilt, so the middle goes straight up and the sides
        // fan out. With radius 2 and angle 30, u = 0.5 starts at x = 1, turned by -15.
        float u = rng_.Range(-1.0f, 1.0f);
        p = {u * shapeRadius, 0};
        dir = Vec2{0, 1}.Rotated(-u * shapeAngle);
        break;
    }
    // Leaves dir at its initial value, so box particles all start along the shape's up direction.
    case ParticleShape::Box:
        p = {rng_.Range(-0.5f, 0.5f) * shapeBoxSize.x, rng_.Range(-0.5f, 0.5f) * shapeBoxSize.y};
        break;
    }
    if (shapeRotation != 0) {
        p = p.Rotated(shapeRotation);
        dir = dir.Rotated(shapeRotation);
    }
    float speed = startSpeed.Sample(rng_);
    Vec2 v = dir * speed;
    if (simulationSpace == ParticleSimulationSpace::World) {
        const Transform* t = transform();
        p = t->TransformPoint(Vec3(p)).xy();
        // The velocity is rotated but not scaled: a larger object spreads the starting points, not
        // the speed.
        v = v.Rotated(t->rotation());
    }
    pos_.push_back(p);
    vel_.push_back(v);
    age_.push_back(0);
    // A negative lifetime counts as 0, and such a particle is removed by the next Simulate that is
    // not paused.
    life_.push_back(std::max(0.0f, startLifetime.Sample(rng_)));
    size_.push_back(startSize.Sample(rng_));
    rot_.push_back(startRotation.Sample(rng_));
    spin_.push_back(angularVelocity.Sample(rng_));
    color_.push_back(startColor);
}

// Moves the last particle into the gap, so removal costs the same at any index but does not keep
// the order. Needs i < Count(), and every array must be handled here, or the indices stop
// matching.
void ParticleSystem::Kill(size_t i) {
    size_t last = Count() - 1;
    if (i != last) {
        pos_[i] = pos_[last]; vel_[i] = vel_[last]; age_[i] = age_[last]; life_[i] = life_[last];
        size_[i] = size_[last]; rot_[i] = rot_[last]; spin_[i] = spin_[last]; color_[i] = color_[last];
    }
    pos_.pop_back(); vel_.pop_back(); age_.pop_back(); life_.pop_back();
    size_.pop_back(); rot_.pop_back(); spin_.pop_back(); color_.pop_back();
}

void ParticleSystem::Simulate(float dt) {
    if (paused_ || dt < 0) return;
    // Existing particles age and move first; new ones appear where they are emitted.
    for (size_t i = 0; i < Count();) {
        age_[i] += dt;
        // No ++i after Kill: slot i now holds the former last particle, which has not been aged
        // yet.
        if (age_[i] >= life_[i]) { Kill(i); continue; }
        // Velocity changes before position: from rest, gravity 10 and dt 0.1 give velocity -1 and
        // a move of -0.1 in the same step. It pulls along y of the simulation space, so with local
        // simulation it turns with the object.
        vel_[i].y -= gravity * dt;
        pos_[i] += vel_[i] * dt;
        rot_[i] += spin_[i] * dt;
        ++i;
    }
    if (playing_ && emitting_) {
        double run = dt;
        if (delayLeft_ > 0) {
            delayLeft_ -= dt;
            if (delayLeft_ > 0) run = -1;
            else {
                // The part of the frame beyond the delay is already emitted: 0.05 left and dt 0.2
                // give a run of 0.15. A run of -1 marks a delay that is still going, while 0 is a
                // valid run that fires bursts at time 0.
                run = -delayLeft_;
                delayLeft_ = 0;
            }
        }
        if (run >= 0) EmitOver(run);
    }
    if (finishing_ && !emitting_ && Count() == 0) {
        // Cleared before Finish, so that a stop callback calling Play starts a new run.
        playing_ = false;
        Finish();
    }
}

void ParticleSystem::EmitOver(double run) {
    // Bursts and the rate over [time_, time_ + run], wrapping at the duration when looping.
    double end = time_ + run;
    // Each pass covers the time up to the loop's end. With duration 1, time_ 0.9 and run 0.3, the
    // first goes from 0.9 to 1 and the second from 0 to 0.2. The cap bounds the work when the
    // duration is tiny compared with the frame; time beyond it is dropped.
    for (int wrap = 0; wrap < 64; ++wrap) {
        double loopEnd = duration > 0 ? std::min<double>(end, duration) : end;
        for (size_t b = 0; b < bursts.size(); ++b) {
            const ParticleBurst& burst = bursts[b];
            while (burstCycles_[b] < std::max(1, burst.cycles)) {
                // Due times are time + cycle x interval: 0.5, 0.7, 0.9 for time 0.5, interval 0.2
                // and three cycles. With duration 0.8 the third does not fire. The counter, not
                // the time window, ensures that a cycle fires once per loop.
                double at = burst.time + burstCycles_[b] * std::max(0.0f, burst.interval);
                if (at > loopEnd + 1e-6 || (duration > 0 && at >= duration + 1e-6)) break;
                ++burstCycles_[b];
                Emit(static_cast<int>(std::lround(burst.count.Sample(rng_))));
            }
        }
        // Fractions carry over between frames: 10 per second at 0.016 s adds 0.16, so the seventh
        // frame reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += static_cast<float>((loopEnd - time_) * rateOverTime);
        if (emitCarry_ >= 1) {
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        time_ = loopEnd;
        // A duration of 0 or less means a run without an end, which leaves here after a single
        // pass.
        if (duration <= 0 || time_ < duration - 1e-9) return;
        if (!looping) {
            emitting_ = false;
            finishing_ = true;
            return;
        }
        time_ = 0;
        end -= duration;
        burstCycles_.assign(bursts.size(), 0);
        // When the frame ended exactly on the loop's end, bursts at time 0 are left for the next
        // call.
        if (end <= 1e-9) return;
    }
}

void ParticleSystem::Finish() {
    // Reset before the action, so the action happens once and a Play from the callback is not
    // undone afterwards.
    finishing_ = false;
    switch (stopAction) {
    case ParticleStopAction::None: break;
    case ParticleStopAction::Disable: object()->SetActive(false); break;
    case ParticleStopAction::Destroy: Destroy(object()); break;
    case ParticleStopAction::Callback: object()->SendToComponents(&Component::OnParticleSystemStopped); break;
    }
}

// Gives a world position in either space: local particles are transformed on reading, so they
// follow the object.
Vec2 ParticleSystem::ParticlePosition(int i) const {
    if (i < 0 || i >= particleCount()) return {};
    if (simulationSpace == ParticleSimulationSpace::World) return pos_[i];
    return transform()->TransformPoint(Vec3(pos_[i])).xy();
}

// Leaves out the object's scale, which Draw multiplies in.
float ParticleSystem::ParticleSize(int i) const {
    if (i < 0 || i >= particleCount()) return 0;
    return size_[i] * SizeAt(LifeFraction(i));
}

Color ParticleSystem::ParticleColor(int i) const {
    if (i < 0 || i >= particleCount()) return {};
    Color g = ColorAt(LifeFraction(i));
    Color c = color_[i];
    return {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
}

void ParticleSystem::OnCreate() {
    // Emit may have seeded already; doing it again would restart the random sequence. A randomSeed
    // of 0 derives the seed from the instance id, any other value is used as it is.
    if (seeded_) return;
    seeded_ = true;
    rng_.InitState(randomSeed != 0 ? randomSeed : MixSeed(InstanceId()));
}

void ParticleSystem::OnEnable() {
    AnimationSystem::Join(this);
    if (playOnAwake) {
        // Happens on each enabling, not just the first. The flags are reset so that Play takes its
        // restart branch instead of resuming or doing nothing.
        Clear(false);
        playing_ = false;
        paused_ = false;
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    AnimationSystem::Leave(this);
    // With finishing_ cleared as well, switching the object off does not lead to a stop action
    // later.
    playing_ = paused_ = emitting_ = finishing_ = false;
    Clear(false);
}

void ParticleSystem::OnDestroy() { AnimationSystem::Leave(this); }

void ParticleSystem::AnimationTick() {
    // finishing_ is part of the test because a stop that cleared the particles still needs one
    // Simulate to reach Finish. Particles emitted by hand keep the tick going through Count().
    if (!playing_ && !finishing_ && Count() == 0) return;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Draw(DrawList& list) {
    if (Count() == 0) return;
    DrawItem& item = list.Next();
    item.sortingLayer = SortingLayerId();
    item.sortingOrder = sortingOrder;
    item.depth = transform()->position().z;
    item.sprite = sprite;
    item.additive = additive;
    // Size follows the x scale alone; the absolute value keeps mirrored objects visible.
    float scale = std::fabs(transform()->lossyScale().x);
    item.vertices.reserve(Count() * (sprite.empty() ? 24 : 6));
    for (size_t i = 0; i < Count(); ++i) {
        int k = static_cast<int>(i);
        Vec2 p = ParticlePosition(k);
        float s = ParticleSize(k) * scale;
        Color c = ParticleColor(k);
        if (s <= 0 || c.a <= 0) continue;
        if (sprite.empty()) AddSoftDot(item.vertices, p, s * 0.5f, c);
        else AddQuad(item.vertices, p, {s * 0.5f, s * 0.5f}, rot_[i], c);
    }
    // The item was taken from the list before it was known whether any particle is visible, so an
    // empty one is handed back.
    if (item.vertices.empty()) list.TakeBackLast();
}

NR_COMPONENT(ParticleSystem) {
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("angularVelocity", &ParticleSystem::angularVelocity)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeBoxSize", &ParticleSystem::shapeBoxSize)
        .Field("shapeRotation", &ParticleSystem::shapeRotation)
        .Field("shapeEmitFromEdge", &ParticleSystem::shapeEmitFromEdge)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("additive", &ParticleSystem::additive)
        .Method("Play", &ParticleSystem::PlayNow)
        .Method("Stop", &ParticleSystem::StopNow)
        .Method("Emit", &ParticleSystem::EmitCount);
}

} // namespace engine
