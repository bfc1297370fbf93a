#include "engine/anim/AnimationSystem.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextFile.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrailRenderer.h"

#include <filesystem>
#include <map>

namespace engine {
namespace {
struct Lists {
    std::vector<AnimationTicker*> tickers;
    size_t holes = 0;
    bool registered = false;
};

EngineState<Lists> tickerLists;
EngineState<std::map<std::string, std::unique_ptr<Json>>> animationFiles;

Lists& lists() { return tickerLists.get(); }

} // namespace

AnimationTicker::~AnimationTicker() { AnimationSystem::Leave(this); }

void AnimationSystem::Join(AnimationTicker* ticker) {
    Lists& l = lists();
    if (!l.registered) {
        l.registered = true;
        World::Instance().AddSystem(FramePhase::Animation, "engine.animation", &AnimationSystem::Tick);
    }
    if (ticker->tickSlot_ >= 0) return;
    ticker->tickSlot_ = static_cast<int>(l.tickers.size());
    l.tickers.push_back(ticker);
}

void AnimationSystem::Leave(AnimationTicker* ticker) {
    Lists& l = lists();
    if (ticker->tickSlot_ < 0) return;
    if (static_cast<size_t>(ticker->tickSlot_) < l.tickers.size() && l.tickers[ticker->tickSlot_] == ticker) {
        l.tickers[ticker->tickSlot_] = nullptr;
        ++l.holes;
    }
    ticker->tickSlot_ = -1;
}

void AnimationSystem::Tick() {
    Lists& l = lists();
    // As the world's update passes: the holes close as the tick goes, each participant moving down
    // to the next free place (and learning it) before it ticks; one a few places on is asked for ahead.
    size_t w = 0;
    auto place = [&](size_t r) {
        AnimationTicker* t = l.tickers[r];
        if (!t) return t;
        if (w != r) {
            l.tickers[w] = t;
            l.tickers[r] = nullptr;
            t->tickSlot_ = static_cast<int>(w);
            ++l.holes;
        }
        ++w;
        return t;
    };
    constexpr size_t AHEAD = 4;
    // Participants that join during the tick (an event switching an object on) start next frame.
    size_t count = l.tickers.size();
    for (size_t r = 0; r < count; ++r) {
        if (r + AHEAD < count)
            if (const AnimationTicker* ahead = l.tickers[r + AHEAD]) __builtin_prefetch(ahead);
        if (AnimationTicker* t = place(r)) t->AnimationTick();
    }
    for (size_t r = count; r < l.tickers.size(); ++r) place(r);
    l.holes -= l.tickers.size() - w;
    l.tickers.resize(w);
}

void LinkAnimationModule() {
    // Each reference pulls one component's object file, and with it its registration.
    [[maybe_unused]] volatile auto a = &Animator::Advance;
    [[maybe_unused]] volatile auto p = &ParticleSystem::Simulate;
    [[maybe_unused]] volatile auto s = &SkeletonAnimation::Initialize;
    [[maybe_unused]] volatile auto l = &LineRenderer::BuildGeometry;
    [[maybe_unused]] volatile auto t = &TrailRenderer::BuildGeometry;
}

size_t AnimationSystem::Count() { return lists().tickers.size() - lists().holes; }

const Json* LoadAnimationFile(const std::string& folder, const std::string& name) {
    auto& cache = animationFiles.get();
    std::string file = Resources::SafeJoin(Resources::DataDir() + "/" + folder, name);
    if (file.empty()) {
        Log::ErrorOnce("missing resource: " + folder + "/" + name + " (not a valid resource name)");
        return nullptr;
    }
    file += ".json";
    auto it = cache.find(file);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Json> parsed;
    if (auto text = ReadTextFile(file)) {
        if (auto j = Resources::ParseJson(*text, folder + "/" + name + ".json")) parsed = std::make_unique<Json>(std::move(*j));
    } else {
        Log::ErrorOnce("missing resource: " + folder + "/" + name);
    }
    const Json* result = parsed.get();
    cache[file] = std::move(parsed);
    return result;
}

} // namespace engine
