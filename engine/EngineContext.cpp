#include "engine/EngineContext.h"

#include "engine/StaticReset.h"
#include "engine/World.h"

#include <utility>
#include <vector>

namespace engine {
namespace {
struct Piece {
    void* holder;
    void (*tearDown)(void*);
};

// In the order made; kept outside any piece, so it outlives them all.
std::vector<Piece>& Built() {
    static std::vector<Piece> pieces;
    return pieces;
}

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void EngineContext::Adopt(void* holder, void (*tearDown)(void*)) { Built().push_back({holder, tearDown}); }

int EngineContext::BuiltCount() { return static_cast<int>(Built().size()); }

void EngineContext::Restart() {
    // Objects first: their destroy hooks may still use any part of the engine.
    if (World::Exists()) World::Instance().Reset();
    // A piece torn down may touch one made after it; what is made during tear-down goes too.
    auto& built = Built();
    while (!built.empty()) {
        Piece last = built.back();
        built.pop_back();
        last.tearDown(last.holder);
    }
    StaticReset::RunAll();
}

void StaticReset::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticReset::RunAll() {
    for (auto& reset : Resets()) reset();
}

} // namespace engine
