#pragma once
// The tween store and its frame step (internal to engine/tween). Records live in fixed chunks, so
// a record never moves while callbacks make new tweens; dead records are let go after the step.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Transform;
class Tintable;

enum class TweenKind : uint8_t {
    Callback, // nothing to drive: delayed calls and empty tweens
    Move, LocalMove, MoveAxis, LocalMoveAxis,
    Scale, ScaleAxis, Rotate, LocalRotate,
    Fade, Tint,
    FloatValue, Vec3Value, ColorValue,
    Path, LocalPath, Jump, LocalJump,
    ShakePosition, ShakeScale, ShakeRotation, // offsets about the start value (shakes and punches)
    Sequence,
};

struct SequenceItem {
    uint32_t index;
    uint32_t generation;
    double start;
    double length;
};

struct SequenceCallback {
    double time;
    std::function<void()> fn;
};

// What only some tweens need, kept out of the records the frame walks.
struct TweenExtra {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<Vec3()> getVec3;
    std::function<void(Vec3)> setVec3;
    std::function<Color()> getColor;
    std::function<void(Color)> setColor;
    std::vector<Vec3> points; // path waypoints as given, or shake offsets
    TweenPath path;
    PathType pathType = PathType::Linear;
    PathMode pathMode = PathMode::Full3D;
    int resolution = 10;
    bool closed = false;
    bool orient = false;
    float orientOffset = 0;
    std::vector<SequenceItem> items;
    std::vector<SequenceCallback> callbacks;
    double lastStart = 0;   // where the tween added last starts (for Join)
    double seqTime = -1;    // sequence time reached so far in this loop (-1: not begun)
    bool seqForward = true;
};

struct TweenRecord {
    uint32_t generation = 0;
    uint64_t serial = 0;      // order made
    TweenKind kind = TweenKind::Callback;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    uint8_t axis = 0;
    uint8_t rotateMode = 0;
    bool used = false;        // holds a tween (not on the free list)
    bool dead = false;
    bool paused = false;
    bool captured = false;    // start values read
    bool startFired = false;
    bool completed = false;
    bool unscaled = false;
    bool relative = false;
    bool snapping = false;
    bool autoKill = true;
    bool inSequence = false;
    bool hasTarget = false;
    int loops = 1;
    int64_t cycle = 0;        // loop being played
    float duration = 0;
    float delay = 0;
    double elapsed = 0;       // seconds since it began, delay included
    double lastClock = 0;
    float a[4] = {0, 0, 0, 0}; // start value
    float b[4] = {0, 0, 0, 0}; // end value
    float power = 0;           // jump height
    int hops = 1;
    uint64_t targetId = 0;     // the object or component driven
    uint64_t ownerId = 0;      // the object it belongs to
    std::shared_ptr<HandleBlock> target;
    Transform* transform = nullptr; // valid while target is alive
    Tintable* tintable = nullptr;
    std::unique_ptr<TweenExtra> extra;

    TweenExtra& Extra() {
        if (!extra) extra = std::make_unique<TweenExtra>();
        return *extra;
    }
};

class TweenSystem {
public:
    static TweenSystem& Instance();

    // A new record driving the given target (may be null); registers the frame step on first use.
    uint32_t Create(TweenKind kind, Object* target, float duration);
    Tween HandleOf(uint32_t index) { return Tween(index, At(index).generation); }
    Sequence SequenceOf(uint32_t index) { return Sequence(index, At(index).generation); }
    TweenRecord& At(uint32_t index) { return chunks_[index >> CHUNK_BITS][index & (CHUNK - 1)]; }
    // The live record a handle names, or null.
    TweenRecord* Find(const Tween& handle);
    TweenRecord* Find(uint32_t index, uint32_t generation);
    void SetTarget(uint32_t index, Object* target);

    void Step();
    // Moves a tween to `elapsed` seconds (delay included). forceEnd finishes the current loop.
    void Goto(uint32_t index, double elapsed, bool forceEnd = false);
    void CompleteNow(uint32_t index);
    void KillNow(uint32_t index, bool runOnKill);
    void Restart(uint32_t index);
    void Capture(uint32_t index); // reads start values if not read yet
    void ApplyStart(uint32_t index);

    bool AddToSequence(uint32_t seq, const Tween& tween, double start, bool join);
    double FullLength(const TweenRecord& r) const;

    // Live tweens driving the target (see Tweens::Kill for what matches).
    std::vector<uint32_t> Matching(const Object* target);
    std::vector<uint32_t> AllLive();
    int ActiveCount() const { return live_; }
    void Reset();

    // The clock a tween runs on: game time, or unscaled time.
    double Clock(const TweenRecord& r) const;

    Ease defaultEase = Ease::OutQuad;

private:
    static constexpr uint32_t CHUNK_BITS = 8;
    static constexpr uint32_t CHUNK = 1u << CHUNK_BITS;

    bool Alive(const TweenRecord& r) const { return !r.hasTarget || (r.target && r.target->object); }
    void Apply(TweenRecord& r, float e, int64_t cycle);
    void DriveSequence(uint32_t index, double time, bool forward);
    void Free(uint32_t index);
    void Forget(uint32_t index);
    void Call(std::function<void()> TweenExtra::*slot, TweenRecord& r);
    Vec3 Offset(const TweenRecord& r, float e) const;

    std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_; // top-level tweens in the order made
    // Records by the id of what they drive and of its object (dead ones until let go).
    std::unordered_map<uint64_t, std::vector<uint32_t>> byTarget_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> byOwner_;
    bool registered_ = false;
    uint64_t nextSerial_ = 1;
    int live_ = 0; // records made and not killed
};

} // namespace engine
