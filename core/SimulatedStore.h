#pragma once
// Our stand-in for the phone's store. A purchase answers after a short real-time delay with the
// outcome setting (GameSettings "storeOutcome": purchase, cancel, fail or notready; a store that
// is not ready never answers), so every path of a buyer's callback can be driven. A setting that is
// missing or none of those fails every purchase.
#include "engine/EngineContext.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class StoreOutcome { Purchase, Cancel, Fail, NotReady };
enum class StoreResult { Purchased, Cancelled, Failed };

class SimulatedStore {
public:
    // Real seconds the store takes to answer.
    static constexpr double ANSWER_SECONDS = 0.5;

    static SimulatedStore& Instance();
    static std::optional<StoreOutcome> ParseOutcome(std::string_view text);

    // The outcome set here (tests), else the setting (fail when it is missing or unknown).
    StoreOutcome Outcome() const;
    void SetOutcome(std::optional<StoreOutcome> outcome) { outcome_ = outcome; }

    void Purchase(const std::string& sku, std::function<void(StoreResult)> done);
    // Answers the purchases that are due; runs once per frame.
    void Tick();

    int purchasesRequested = 0;

private:
    struct Pending {
        double readyAt;
        StoreResult result;
        std::function<void(StoreResult)> done;
    };
    template <typename T> friend class engine::EngineState;
    SimulatedStore() = default;
    void EnsureTicking();

    std::optional<StoreOutcome> outcome_;
    bool ticking_ = false;
    std::vector<Pending> pending_;
};
