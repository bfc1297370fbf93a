#pragma once
// The engine's state in one place. Every piece of state an engine module keeps between calls (the
// world, the scene loader, physics, tweens, audio, caches, input, the log's memory, random, time)
// is an EngineState<T>: made on first use, owned by the engine context, and torn down with it.
// EngineContext::Restart() gives a fresh engine in the same process; it also puts back the game's
// static fields registered through StaticReset, so a fresh game is a function call.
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
