#pragma once
// A handle to one running tween (or sequence). Handles are cheap to copy and safe to keep: once the
// tween is killed or completes (and is let go), IsActive() reads false and every call does nothing.
//
//   Tweens::MoveY(transform(), 1500, 2).SetEase(Ease::InQuad).OnComplete([this] { ShowOutOfTime(); });
//
// Settings are taken until the tween starts (after its delay); ease, loops and callbacks may change
// while it runs.
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;

// Restart jumps back to the start for every loop; Yoyo plays every other loop backwards;
// Incremental carries each loop on from where the last ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

template <> struct EnumNames<LoopType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names();
};

class Tween {
public:
    Tween() = default;

    // Exists: made and neither killed nor let go after completing.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Completed all its loops (stays readable only on a tween kept with SetAutoKill(false)).
    bool IsComplete() const;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // Number of plays in all (1 plays once); -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unscaled: runs on real frame time, so it still moves while the time scale is 0.
    Tween& SetUpdate(bool unscaled);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Plays from the given value to the current one; the target jumps to the given value at once.
    Tween& From(bool relative = false);
    // Rounds positions to whole units.
    Tween& SetSnapping(bool snapping);
    // Kept after completing (paused at the end) so it can be restarted; default true (let go).
    Tween& SetAutoKill(bool autoKill);
    // Links a value tween to an object: it is killed when the object is destroyed and answers to
    // Tweens::Kill(object). Tweens of transforms and sprites are linked to their target already.
    Tween& SetTarget(Object* target);

    Tween& OnStart(std::function<void()> fn);    // once, when it first starts (after its delay)
    Tween& OnUpdate(std::function<void()> fn);   // every frame it moves
    Tween& OnStepComplete(std::function<void()> fn); // at the end of every loop
    Tween& OnComplete(std::function<void()> fn); // once, when every loop is done
    Tween& OnKill(std::function<void()> fn);     // when it is killed or let go after completing

    // Stops it; with complete, first jumps to the end and runs the completion callback.
    void Kill(bool complete = false);
    void Pause();
    void Play();
    // Jumps to the end (of the current loop for endless loops), runs OnComplete, and lets it go.
    void Complete();
    // Back to the start (its delay included) and playing.
    void Restart();
    // Moves to this many seconds of playing (delay not counted; loops counted); pauses unless andPlay.
    void Goto(float seconds, bool andPlay = false);

    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool operator==(const Tween& o) const { return index_ == o.index_ && generation_ == o.generation_; }

protected:
    friend class TweenSystem;
    friend class Sequence;
    Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index_ = UINT32_MAX;
    uint32_t generation_ = 0;
};

// Tweens played one after another (Append), side by side (Join, Insert) and callbacks at points
// in time. Build it in the frame it is made; the tweens put in are driven by the sequence from
// then on (control the sequence, not them; killing one of them only leaves a gap).
class Sequence : public Tween {
public:
    Sequence() = default;
    Sequence& Append(Tween tween);
    // Starts together with the tween added last.
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    friend class TweenSystem;
    Sequence(uint32_t index, uint32_t generation) : Tween(index, generation) {}
};

} // namespace engine
