/*
 * Implements the handles: every call looks its record up again by index and generation, then
 * changes the record or passes the work to TweenSystem. A handle holds no pointer, so a stale one
 * finds nothing and the call falls through. Settings that feed a value already worked out, such as
 * a captured start or a length measured by a sequence, are refused with a warning once it is too
 * late for them. Sequence methods add steps to the same kind of record and are closed once the
 * sequence has started.
 */
#include "engine/tween/Tween.h"

#include "engine/Log.h"
#include "engine/tween/TweenSystem.h"

#include <limits>
#include <utility>

namespace engine {
namespace {
TweenSystem& Sys() { return TweenSystem::Instance(); }

// The live record of a handle, or null for an empty, killed or let-go tween.
TweenRecord* Live(const Tween& t) {
    // A killed record keeps its slot and generation until the system's next sweep, so Find() alone
    // would still return it.
    TweenRecord* r = Sys().Find(t);
    return r && !r->dead ? r : nullptr;
}

// One setter for all the callback slots; slot names the member to fill. On a dead handle the
// function is dropped.
void SetCallback(const Tween& t, std::function<void()> TweenExtra::*slot, std::function<void()> fn) {
    if (TweenRecord* r = Live(t)) r->Extra().*slot = std::move(fn);
}

// From() swaps the start and end values a and b, so it is limited to kinds that run plainly from a
// to b. Paths and shakes are driven by point lists, and callbacks and sequences have no values of
// their own.
bool TakesFrom(TweenKind kind) {
    switch (kind) {
    case TweenKind::Callback: case TweenKind::Sequence: case TweenKind::Path: case TweenKind::LocalPath:
    case TweenKind::Jump: case TweenKind::LocalJump: case TweenKind::ShakePosition: case TweenKind::ShakeScale:
    case TweenKind::ShakeRotation:
        return false;
    default: return true;
    }
}
} // namespace

const std::vector<std::string>& EnumNames<LoopType>::Names() {
    static const std::vector<std::string> names = {"Restart", "Yoyo", "Incremental"};
    return names;
}

bool Tween::IsActive() const { return Live(*this) != nullptr; }

bool Tween::IsPlaying() const {
    TweenRecord* r = Live(*this);
    return r && !r->paused && !r->completed;
}

bool Tween::IsComplete() const {
    TweenRecord* r = Live(*this);
    return r && r->completed;
}

Tween& Tween::SetEase(Ease ease) {
    // Default is resolved now, so a later change of defaultEase does not reach this tween. Left as
    // Default, it would be read as OutQuad by EaseValue().
    if (TweenRecord* r = Live(*this)) r->ease = ease == Ease::Default ? Sys().defaultEase : ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = Live(*this)) {
        // A sequence measures the tween, delay included, when it is put in, so a later change
        // would no longer match the stored length.
        if (r->startFired || r->inSequence) Log::Warn("a tween's delay is set before it starts");
        else r->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Live(*this)) {
        if (r->inSequence) {
            Log::Warn("the loops of a tween in a sequence are set before it is put in");
            return *this;
        }
        // Any negative count becomes -1 (endless) and 0 becomes 1, so the rest of the code has
        // just these two cases to handle.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenRecord* r = Live(*this)) {
        r->unscaled = unscaled;
        // The two clocks can be far apart. With scaled time at 10 s and unscaled at 14 s, keeping
        // the old reading would make the tween jump 4 s on its next step.
        r->lastClock = Sys().Clock(*r);
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenRecord* r = Live(*this)) {
        // The offset is added to the start value in Capture(), so the flag has no effect after
        // that.
        if (r->captured) Log::Warn("a tween is made relative before it starts");
        else r->relative = relative;
    }
    return *this;
}

// Captures the current value as a, swaps it with the given value in b and writes the new start to
// the target. With x at 10 and a given value of 50, x jumps to 50 and plays back to 10; as a
// relative tween it would start from 60.
Tween& Tween::From(bool relative) {
    TweenRecord* r = Live(*this);
    if (!r) return *this;
    if (r->captured || !TakesFrom(r->kind)) {
        Log::Warn("From() is for value tweens that have not started");
        return *this;
    }
    r->relative = relative || r->relative;
    Sys().Capture(index_);
    std::swap(r->a, r->b);
    // Capture() has already turned b into an absolute value, and the start must not be added
    // again.
    r->relative = false;
    Sys().ApplyStart(index_);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (TweenRecord* r = Live(*this)) r->snapping = snapping;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenRecord* r = Live(*this)) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (TweenRecord* r = Live(*this)) {
        if (r->transform || r->tintable) Log::Warn("a tween of a transform or sprite keeps its own target");
        else Sys().SetTarget(index_, target);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) { SetCallback(*this, &TweenExtra::onStart, std::move(fn)); return *this; }
Tween& Tween::OnUpdate(std::function<void()> fn) { SetCallback(*this, &TweenExtra::onUpdate, std::move(fn)); return *this; }
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    SetCallback(*this, &TweenExtra::onStepComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    SetCallback(*this, &TweenExtra::onComplete, std::move(fn));
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) { SetCallback(*this, &TweenExtra::onKill, std::move(fn)); return *this; }

void Tween::Kill(bool complete) {
    TweenRecord* r = Live(*this);
    if (!r) return;
    // A tween inside a sequence is killed where it stands. Otherwise completing may already have
    // killed it, in which case the next call does nothing and onKill runs just once.
    if (complete && !r->inSequence) Sys().CompleteNow(index_);
    Sys().KillNow(index_, true);
}

// Step() keeps the record's clock reading current while it is paused, so the paused time is not
// caught up after Play().
void Tween::Pause() {
    if (TweenRecord* r = Live(*this)) r->paused = true;
}

void Tween::Play() {
    if (TweenRecord* r = Live(*this)) r->paused = false;
}

void Tween::Complete() {
    if (Live(*this)) Sys().CompleteNow(index_);
}

void Tween::Restart() {
    if (Live(*this)) Sys().Restart(index_);
}

void Tween::Goto(float seconds, bool andPlay) {
    TweenRecord* r = Live(*this);
    if (!r || r->inSequence) return;
    r->paused = !andPlay;
    // The next step must count from now, not from the last reading before the jump.
    r->lastClock = Sys().Clock(*r);
    // The system counts elapsed time with the delay in it: with a delay of 1, Goto(2) sets elapsed
    // to 3.
    Sys().Goto(index_, r->delay + std::max(0.0f, seconds));
}

// Leaves out the delay. An endless tween gives infinity when loops are included, and a dead handle
// gives 0.
float Tween::Duration(bool includeLoops) const {
    TweenRecord* r = Live(*this);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(r->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    TweenRecord* r = Live(*this);
    if (!r) return 0;
    double t = std::max(0.0, r->elapsed - r->delay);
    // Takes off the loops already played: 5 s into a tween of 2 s per loop, cycle is 2 and 1 s is
    // left.
    if (!includeLoops && r->duration > 0) t -= static_cast<double>(r->cycle) * r->duration;
    return static_cast<float>(t);
}

int Tween::CompletedLoops() const {
    TweenRecord* r = Live(*this);
    if (!r) return 0;
    // cycle counts from 0, so during play it equals the loops finished. On completion it stays on
    // the last loop: after 3 loops it is 2, hence the + 1.
    return static_cast<int>(r->completed ? r->cycle + 1 : r->cycle);
}

Sequence& Sequence::Append(Tween tween) {
    // The current length of the sequence is the start time, so the tween follows everything added
    // so far, intervals included.
    if (TweenRecord* r = Live(*this)) Sys().AddToSequence(index_, tween, r->duration, false);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // The 0 is not used: with join set, the start of the tween added last is taken, including one
    // placed by Insert().
    if (Live(*this)) Sys().AddToSequence(index_, tween, 0, true);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (Live(*this)) Sys().AddToSequence(index_, tween, std::max(0.0f, atSeconds), false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenRecord* r = Live(*this);
    if (!r) return *this;
    // An interval is no item of its own. It lengthens the sequence, so the next Append() starts
    // later, and at the end it holds the last state.
    if (r->startFired) Log::Warn("a sequence takes no more steps once it has started");
    else r->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenRecord* r = Live(*this);
    if (!r) return *this;
    return InsertCallback(r->duration, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    TweenRecord* r = Live(*this);
    if (!r) return *this;
    if (r->startFired) {
        Log::Warn("a sequence takes no more steps once it has started");
        return *this;
    }
    float at = std::max(0.0f, atSeconds);
    r->Extra().callbacks.push_back({at, std::move(fn)});
    // Stretches the sequence to reach the callback's time; one placed past the end would not be
    // run otherwise.
    r->duration = std::max(r->duration, at);
    return *this;
}

} // namespace engine
