#pragma once
// Our local store, in place of the phone's. It sells the products of its catalogue file
// (StoreCatalogue) and answers each purchase after a short real-time delay as the setting
// "storeOutcome" says: purchase, cancel, fail, notready (the store is not ready: no product and no
// price) or unknown (it knows no product). A setting that is missing or none of those fails every
// purchase, with a logged error naming it.
//
// Like a real store it keeps what it charged for until the game confirms it: the charge is written
// to the save at once (the preference "StoreLedger"), before the game hears of it, and a purchase
// the game has not confirmed is handed to it again at the next start. The desktop has no restore.
#include "core/Store.h"

#include "engine/EngineContext.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class StoreOutcome { Purchase, Cancel, Fail, NotReady, Unknown };

class SimulatedStore : public Store {
public:
    // Real seconds the store takes to answer.
    static constexpr double ANSWER_SECONDS = 0.5;
    static constexpr const char* PREF_LEDGER = "StoreLedger";

    static SimulatedStore& Instance();
    static std::optional<StoreOutcome> ParseOutcome(std::string_view text);

    // The outcome set here (tests), else the setting (fail when it is missing or unknown).
    StoreOutcome Outcome() const;
    void SetOutcome(std::optional<StoreOutcome> outcome) { outcome_ = outcome; }

    void Initialize(StoreListener* listener, const std::vector<std::string>& productIds) override;
    void Forget(StoreListener* listener) override;
    bool IsInitialized() const override;
    const StoreProduct* FindProduct(const std::string& id) const override;
    std::vector<const StoreProduct*> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    bool CanRestoreTransactions() const override { return false; }
    void RestoreTransactions(std::function<void(bool success)> done) override;

    // Answers what is due; runs once per frame.
    void Tick();
    // The purchases it charged for that the game has not confirmed.
    std::vector<StoreTransaction> Unfinished() const;

    int purchasesRequested = 0;

private:
    struct Answer {
        double readyAt;
        std::string productId;
        StoreOutcome outcome;
    };
    template <typename T> friend class engine::EngineState;
    SimulatedStore() = default;
    void EnsureTicking();
    void FinishInitialize();
    void Deliver(const StoreTransaction& t);
    void ReadLedger();
    void WriteLedger();

    std::optional<StoreOutcome> outcome_;
    bool ticking_ = false;
    StoreListener* listener_ = nullptr;
    bool initializeAsked_ = false;
    bool initialized_ = false;
    std::vector<std::string> wanted_;
    std::vector<StoreProduct> products_;
    std::vector<Answer> answers_;
    // The ledger: charged and not confirmed, and the number of the next transaction.
    std::vector<StoreTransaction> unfinished_;
    int nextTransaction_ = 1;
};
