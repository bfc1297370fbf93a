#pragma once
// Simple particle effects: particles emitted over time and in bursts from a point, circle, cone
// or box, moving with a start speed under gravity, coloured and sized over their lifetime, drawn
// as sprite quads or soft dots. Particles live in contiguous arrays. Random draws come from the
// system's own generator, seeded from randomSeed or the object's identity, so effects never
// disturb the game's shared random stream and a run stays reproducible.
//
// Play, Stop, Pause and Clear act on the child particle systems too unless told otherwise.
#include "engine/DrawList.h"
#include "engine/FieldCodec.h"
#include "engine/Random.h"
#include "engine/anim/AnimationSystem.h"

#include <string>
#include <vector>

namespace engine {

// A value drawn between two bounds: a number, [min, max] or {"min": a, "max": b} in files.
struct ParticleMinMax {
    float min = 0;
    float max = 0;
    ParticleMinMax() = default;
    ParticleMinMax(float v) : min(v), max(v) {}
    ParticleMinMax(float lo, float hi) : min(lo), max(hi) {}
    float Sample(RandomGenerator& rng) const { return min == max ? min : rng.Range(min, max); }
};

// {"time": 0, "count": 20 or [10, 20], "cycles": 1, "interval": 0.01}
struct ParticleBurst {
    float time = 0;
    ParticleMinMax count{30};
    int cycles = 1;
    float interval = 0.01f;
};

// Gradient key {"time": t, "color": [r, g, b, a]} and curve key [t, value].
struct ParticleColorKey {
    float time = 0;
    Color color;
};
struct ParticleFloatKey {
    float time = 0;
    float value = 1;
};

template <> struct FieldCodec<ParticleMinMax> {
    static void Read(const Json& j, ParticleMinMax& v, BuildContext& ctx);
    static Json Write(const ParticleMinMax& v, WriteContext&) {
        return v.min == v.max ? Json(v.min) : Json::array({v.min, v.max});
    }
};
template <> struct FieldCodec<ParticleBurst> {
    static void Read(const Json& j, ParticleBurst& v, BuildContext& ctx);
    static Json Write(const ParticleBurst& v, WriteContext& ctx);
};
template <> struct FieldCodec<ParticleColorKey> {
    static void Read(const Json& j, ParticleColorKey& v, BuildContext& ctx);
    static Json Write(const ParticleColorKey& v, WriteContext& ctx);
};
template <> struct FieldCodec<ParticleFloatKey> {
    static void Read(const Json& j, ParticleFloatKey& v, BuildContext& ctx);
    static Json Write(const ParticleFloatKey& v, WriteContext&) { return Json::array({v.time, v.value}); }
};

enum class ParticleShape { Point, Circle, Cone, Box };
enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopAction { None, Disable, Destroy, Callback };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

template <> struct EnumNames<ParticleShape> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Point", "Circle", "Cone", "Box"};
        return n;
    }
};
template <> struct EnumNames<ParticleSimulationSpace> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Local", "World"};
        return n;
    }
};
template <> struct EnumNames<ParticleStopAction> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"None", "Disable", "Destroy", "Callback"};
        return n;
    }
};

class ParticleSystem : public Renderer, public AnimationTicker {
public:
    // Main.
    float duration = 5;
    bool looping = true;
    float startDelay = 0;
    ParticleMinMax startLifetime{5};
    ParticleMinMax startSpeed{5};
    ParticleMinMax startSize{1};
    ParticleMinMax startRotation{0};   // degrees
    ParticleMinMax angularVelocity{0}; // degrees per second
    Color startColor = Color::White();
    float gravity = 0;                 // world units per second squared, downward
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    // What happens when the system has stopped and its last particle died. Callback sends
    // "OnParticleSystemStopped" to the object.
    ParticleStopAction stopAction = ParticleStopAction::None;
    uint32_t randomSeed = 0; // 0: derived from the object
    // Emission.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    // Shape, in the object's space: a cone and a box emit along +y.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;     // cone half-angle, degrees
    Vec2 shapeBoxSize{1, 1};
    float shapeRotation = 0;   // degrees
    bool shapeEmitFromEdge = false; // circle: from the rim only
    // Over lifetime (empty: unchanged). Colours multiply the start colour.
    std::vector<ParticleColorKey> colorOverLifetime;
    std::vector<ParticleFloatKey> sizeOverLifetime;
    // Look.
    std::string sprite;        // art sprite name; empty = a soft dot
    bool additive = false;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not (up to maxParticles).
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isStopped() const { return !playing_ && !paused_ && Count() == 0; }
    // Playing or still showing particles; withChildren: any child system too.
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(Count()); }
    float time() const { return static_cast<float>(time_); }
    // The particle systems below this one (active ones), without itself.
    std::vector<ParticleSystem*> ChildSystems() const;

    // Position of particle i in world units.
    Vec2 ParticlePosition(int i) const;
    float ParticleSize(int i) const;
    Color ParticleColor(int i) const;

    // Advances by dt now (the animation phase does it with the frame time).
    void Simulate(float dt);

    // Reachable by name (animation events, delayed calls).
    void PlayNow() { Play(true); }
    void StopNow() { Stop(true); }
    void EmitCount(int count) { Emit(count); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AnimationTick() override;
    void Draw(DrawList& list) override;

private:
    size_t Count() const { return age_.size(); }
    void EmitOne();
    void EmitOver(double run);
    void Kill(size_t i);
    void Finish();
    float LifeFraction(size_t i) const { return life_[i] > 0 ? age_[i] / life_[i] : 1.0f; }
    Color ColorAt(float f) const;
    float SizeAt(float f) const;

    RandomGenerator rng_;
    bool seeded_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool finishing_ = false;   // stopped or at its end: the stop action waits for the last particle
    double time_ = 0;          // within the current loop
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    std::vector<int> burstCycles_; // cycles fired per burst in this loop
    // Particles.
    std::vector<Vec2> pos_, vel_;
    std::vector<float> age_, life_, size_, rot_, spin_;
    std::vector<Color> color_;
};

} // namespace engine
