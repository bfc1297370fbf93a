/*
 * Keeps suspended coroutines in one list and resumes each when its wait is over. Start takes the
 * frame out of a Routine and runs it to its first co_await, whose awaiter leaves a WaitCondition
 * in the RoutineState. Tick and TickEndOfFrame test those conditions and call Resume. A frame is
 * not destroyed while it executes: Stop and Clear then only mark the state, and Resume destroys
 * the frame once control is back.
 */
#include "engine/Routine.h"

#include "engine/Component.h"
#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>

namespace engine {

// Once this returns, the routine goes to its final suspend point and counts as done, so a parent
// awaiting it carries on as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("a routine stopped on an error: {}", e.what());
    } catch (...) {
        Log::Error("a routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
}

void RoutineState::DestroyFrame() {
    if (handle) {
        handle.destroy();
        handle = nullptr;
    }
}

namespace detail {
void WaitAwaiter::await_suspend(Routine::Handle h) {
    // Ready compares this stamp with the current frame, which is why even Wait(0) lasts until a
    // later frame.
    condition.frame = Time::frameCount();
    if (h.promise().state) h.promise().state->wait = std::move(condition);
}
} // namespace detail

detail::WaitAwaiter Wait(float seconds) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::GameTime;
    c.until = Time::timeAsDouble() + seconds;
    return {std::move(c)};
}

detail::WaitAwaiter WaitRealtime(float seconds) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::RealTime;
    c.until = Time::RealTime() + seconds;
    return {std::move(c)};
}

detail::WaitAwaiter NextFrame() { return {WaitCondition{}}; }

detail::WaitAwaiter EndOfFrame() {
    WaitCondition c;
    c.kind = WaitCondition::Kind::EndOfFrame;
    return {std::move(c)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Until;
    c.predicate = std::move(condition);
    return {std::move(c)};
}

detail::WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
    RoutineState* parentState = parent.promise().state;
    Component* host = parentState ? parentState->host : nullptr;
    // The child runs here, inside the parent's suspension, up to its own first wait. If it ends at
    // once, false is returned below and the parent goes on in the same frame.
    auto childState = RoutineScheduler::Instance().Start(host, std::move(child));
    if (parentState && parentState->stopped) return true; // the child stopped our host: end here
    if (!childState || childState->done || childState->stopped) return false;
    if (parentState) {
        parentState->wait = WaitCondition{};
        parentState->wait.kind = WaitCondition::Kind::Child;
        parentState->wait.child = childState;
        parentState->wait.frame = Time::frameCount();
    }
    return true;
}

namespace {
EngineState<RoutineScheduler> scheduler;
}

RoutineScheduler& RoutineScheduler::Instance() { return scheduler.get(); }

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.Valid()) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->host = host;
    // A member of its own host ends with the host already.
    auto& owner = state->handle.promise().owner;
    if (owner && (!host || owner != host->Handle())) state->owner = owner;
    // A parent is listed before the child it awaits, so a child ending in Tick lets its parent go
    // on in the next frame's Tick.
    routines_.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->stopped || state->done) return;
    state->stopped = true;
    // The child goes first, as it may refer to locals in the parent's frame.
    if (state->wait.child) Stop(state->wait.child);
    if (!state->running) state->DestroyFrame();
}

void RoutineScheduler::Resume(RoutineState& state) {
    // Also turns back a routine that its own predicate stopped while Ready was asking it.
    if (state.done || state.stopped || !state.handle) return;
    state.running = true;
    state.wait.predicate = nullptr;
    state.wait.child.reset();
    state.handle.resume();
    state.running = false;
    // The frame still exists here because final_suspend always suspends and a Stop during the run
    // leaves it alone.
    if (state.handle.done()) state.done = true;
    if (state.done || state.stopped) state.DestroyFrame();
}

bool RoutineScheduler::Ready(const RoutineState& s, bool endOfFramePass) const {
    using Kind = WaitCondition::Kind;
    if (endOfFramePass) return s.wait.kind == Kind::EndOfFrame;
    if (s.wait.kind == Kind::EndOfFrame) return false;
    if (s.wait.frame >= Time::frameCount()) return false;
    switch (s.wait.kind) {
    case Kind::NextFrame: return true;
    // The margin absorbs rounding: 0.1f is about 0.1000000015, so a wait begun at 2.0 ends at
    // 2.1000000015, and a clock reading 2.1 already meets it.
    case Kind::GameTime: return Time::timeAsDouble() + 1e-7 >= s.wait.until;
    case Kind::RealTime: return Time::RealTime() + 1e-7 >= s.wait.until;
    case Kind::Until: return !s.wait.predicate || s.wait.predicate();
    case Kind::Child: return !s.wait.child || s.wait.child->done || s.wait.child->stopped;
    case Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass ran already and wait for a later frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        // Copied, and walked by index, because a resumed routine may start others and make the
        // vector reallocate.
        auto state = routines_[i];
        if (state->done || state->stopped) continue;
        // Before its wait is asked: a condition may read the dead owner.
        if (state->OwnerGone()) Stop(state);
        else if (Ready(*state, false)) Resume(*state);
    }
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    // The frame stamp is not tested in this pass, so a wait for the end of the frame made during
    // Tick is over in the same frame.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (state->done || state->stopped) continue;
        if (state->OwnerGone()) Stop(state);
        else if (Ready(*state, true)) Resume(*state);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

void RoutineScheduler::Clear() {
    // Awaited children are in this list too, so there is no descent through wait.child as in Stop.
    for (auto& s : routines_) {
        s->stopped = true;
        if (!s->running) s->DestroyFrame();
    }
    routines_.clear();
}

} // namespace engine
