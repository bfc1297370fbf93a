#include "core/SimulatedStore.h"

#include "core/GameSettings.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <cctype>

namespace {
// Made afresh with every engine context, as the phone's store would be for a new start.
engine::EngineState<SimulatedStore> store;
}

SimulatedStore& SimulatedStore::Instance() {
    SimulatedStore& s = store.get();
    s.EnsureTicking();
    return s;
}

void SimulatedStore::EnsureTicking() {
    if (ticking_) return;
    ticking_ = true;
    engine::World::Instance().AddSystem(engine::FramePhase::Input, "store", [] { Instance().Tick(); });
}

std::optional<StoreOutcome> SimulatedStore::ParseOutcome(std::string_view text) {
    std::string t;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "purchase" || t == "purchased" || t == "success") return StoreOutcome::Purchase;
    if (t == "cancel" || t == "cancelled") return StoreOutcome::Cancel;
    if (t == "fail" || t == "failed" || t == "error") return StoreOutcome::Fail;
    if (t == "notready") return StoreOutcome::NotReady;
    return std::nullopt;
}

StoreOutcome SimulatedStore::Outcome() const {
    if (outcome_) return *outcome_;
    std::string text = GameSettings::Get(GameSettings::STORE_OUTCOME);
    if (auto parsed = ParseOutcome(text)) return *parsed;
    // A setting nobody meant never hands out what a player would pay for.
    engine::Log::ErrorOnce((text.empty() ? std::string("storeOutcome is not set") : "storeOutcome '" + text + "' is not known") +
                           "; it must be purchase, cancel, fail or notready: every purchase fails");
    return StoreOutcome::Fail;
}

void SimulatedStore::Purchase(const std::string& sku, std::function<void(StoreResult)> done) {
    ++purchasesRequested;
    StoreOutcome outcome = Outcome();
    if (outcome == StoreOutcome::NotReady) {
        engine::Log::Warn("store: not ready, '{}' cannot be bought now", sku);
        return;
    }
    StoreResult result = outcome == StoreOutcome::Purchase  ? StoreResult::Purchased
                         : outcome == StoreOutcome::Cancel ? StoreResult::Cancelled
                                                           : StoreResult::Failed;
    pending_.push_back({engine::Time::RealTime() + ANSWER_SECONDS, result, std::move(done)});
}

void SimulatedStore::Tick() {
    double now = engine::Time::RealTime();
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->readyAt <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& p : due)
        if (p.done) p.done(p.result);
}
