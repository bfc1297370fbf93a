#pragma once
// Timed routines as C++20 coroutines, written top to bottom with waits:
//
//   Routine Spawner::Spawn() {
//       co_await Wait(delayTimeStart);
//       ...
//   }
//
// A routine is hosted by a component (Component::StartRoutine); it runs at once up to its first
// wait and stops by itself when its host object is deactivated or destroyed. A routine written as a
// member of a component also ends, unresumed, when that component is destroyed, whichever component
// hosts it: a routine that must outlive its writer is a static one holding handles (Ref) it checks
// after every wait.
#include "engine/Object.h"

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        // The component (or object) the routine is a member of: its `this` lives in the frame.
        std::shared_ptr<HandleBlock> owner;

        promise_type() = default;
        // GCC 12 hands a member coroutine its object as an rvalue whose deduced type is still a
        // reference once: strip it twice. A pointer test, since a lambda's type is not complete yet
        // inside its own body.
        template <typename Self, typename... Rest>
            requires std::is_convertible_v<std::remove_cvref_t<std::remove_cvref_t<Self>>*, const Object*>
        explicit promise_type(Self&& self, Rest&&...) : owner(self.Handle()) {}

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { Handle h = handle_; handle_ = nullptr; return h; }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a child with the same host and resumes when it ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    Handle handle_ = nullptr;
};

// What a suspended routine waits for.
struct WaitCondition {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame, Until, Child };
    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    uint64_t frame = 0; // frame in which it suspended: never resumed again in that frame
};

// A handle to a started routine, for stopping it or asking whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const;
    const std::weak_ptr<RoutineState>& State() const { return state_; }
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace detail {
struct WaitAwaiter {
    WaitCondition condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
} // namespace detail

// Waits this many seconds of game time (stopped while the time scale is 0). Zero lasts one frame.
detail::WaitAwaiter Wait(float seconds);
// Waits this many seconds of real time, whatever the time scale.
detail::WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame.
detail::WaitAwaiter NextFrame();
// Resumes at the end of this frame, after drawing.
detail::WaitAwaiter EndOfFrame();
// Resumes in the first later frame in which the condition holds.
// Capture only pointers, references and plain values in the condition: GCC 12 destroys a lambda
// temporary of a co_await expression twice, so a captured shared_ptr loses a count.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    bool await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

// Runs every routine of the game. The frame loop calls Tick after the updates and
// TickEndOfFrame after drawing.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    std::shared_ptr<RoutineState> Start(Component* host, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void Tick();
    void TickEndOfFrame();
    void Clear();
    size_t Count() const { return routines_.size(); }

private:
    void Resume(RoutineState& state);
    bool Ready(const RoutineState& state, bool endOfFramePass) const;
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;
};

struct RoutineState {
    Routine::Handle handle = nullptr;
    Component* host = nullptr;
    // Set when the routine is a member of something other than its host.
    std::shared_ptr<HandleBlock> owner;
    bool OwnerGone() const { return owner && (!owner->object || owner->ending); }
    WaitCondition wait;
    bool done = false;
    bool running = false;
    bool stopped = false;
    void DestroyFrame();
};

} // namespace engine
