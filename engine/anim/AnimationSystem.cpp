/*
 * Keeps the list of animation participants and ticks them in slot order, and caches the parsed
 * JSON files of the animation folders. The first Join registers Tick with the world. Each ticker
 * stores its own slot index, so Leave finds it without a search and leaves a null hole, which Tick
 * closes while telling moved tickers their new slot.
 */
#include "engine/anim/AnimationSystem.h"
#include "engine/ClosingPass.h"

#include "engine/EngineContext.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextFile.h"
#include "engine/World.h"

#include <filesystem>
#include <algorithm>
#include <map>

namespace engine {
namespace {
struct Lists {
    std::vector<AnimationTicker*> tickers;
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
    // A second Join keeps the slot; one that follows a Leave goes to the end of the order.
    if (ticker->tickSlot_ >= 0) return;
    ticker->tickSlot_ = static_cast<int>(l.tickers.size());
    l.tickers.push_back(ticker);
}

void AnimationSystem::Leave(AnimationTicker* ticker) {
    Lists& l = lists();
    if (ticker->tickSlot_ < 0) return;
    // The slot is cleared only if it still holds this ticker, so an outdated index cannot remove
    // another one.
    if (static_cast<size_t>(ticker->tickSlot_) < l.tickers.size() && l.tickers[ticker->tickSlot_] == ticker) {
        l.tickers[ticker->tickSlot_] = nullptr;
    }
    ticker->tickSlot_ = -1;
}

void AnimationSystem::Tick() {
    // Participants that join during the tick (an event switching an object on) start next frame.
    VisitClosingHoles<1, 4>(
        lists().tickers, [](AnimationTicker* t, int at) { t->tickSlot_ = at; },
        [](AnimationTicker* t) { t->AnimationTick(); });
}


size_t AnimationSystem::Count() {
    // Holes left by Leave stay in the list until a tick closes them, so its size would count too
    // many.
    const auto& tickers = lists().tickers;
    return static_cast<size_t>(std::count_if(tickers.begin(), tickers.end(), [](const AnimationTicker* t) { return t; }));
}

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
    // A failed load is stored as null too, so the file is not read again.
    cache[file] = std::move(parsed);
    return result;
}

} // namespace engine
