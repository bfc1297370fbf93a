#pragma once
// The engine's state in one place. Every piece of state an engine module keeps between calls (the
// world, the scene loader, physics, tweens, audio, caches, input, the log's memory, random) is an
// EngineState<T>: made on first use, owned by the engine context, and torn down with it. The few
// values read on hot paths (the clock, the collider body epoch) stay plain statics, listed with
// StaticReset like the game's. EngineContext::Restart() gives a fresh engine in the same process
// and puts every listed static field back, so a fresh game is a function call.
namespace engine {

class EngineContext {
public:
    // Destroys every object (their destroy hooks run while the whole engine still stands), then
    // every piece of engine state in the reverse order of its making, then puts every registered
    // static field back to the value it started the process with. The next use of any module
    // builds it afresh.
    static void Restart();
    // How many pieces of engine state are built now (for tests of the reset itself).
    static int BuiltCount();

    // Bookkeeping of EngineState: a piece was just made; tearDown(holder) destroys it.
    static void Adopt(void* holder, void (*tearDown)(void*));
};

// A piece of engine state: a file of the engine holds one at namespace scope and reaches the
// piece through it (one load and a test; no start-up order to mind, as it is made on first use).
template <typename T>
class EngineState {
public:
    constexpr EngineState() = default;
    EngineState(const EngineState&) = delete;
    EngineState& operator=(const EngineState&) = delete;

    T& get() {
        if (!piece_) [[unlikely]] Make();
        return *piece_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }
    bool built() const { return piece_ != nullptr; }

private:
    void Make() {
        piece_ = new T();
        EngineContext::Adopt(this, [](void* holder) {
            auto* self = static_cast<EngineState*>(holder);
            delete self->piece_;
            self->piece_ = nullptr;
        });
    }
    T* piece_ = nullptr;
};

} // namespace engine
