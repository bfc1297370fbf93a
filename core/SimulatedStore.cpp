/*
 * Requests are only noted when they are made; the per-frame Tick answers them. Initialize leaves
 * its listener and ids for the next Tick, which loads the catalogue, reads the ledger and reports
 * back. InitiatePurchase queues an answer that Tick later turns into a charge or a failure.
 * Charges stay in unfinished_, mirrored in the ledger, until the listener completes them or
 * ConfirmPendingPurchase names them.
 */
#include "core/SimulatedStore.h"

#include "core/GameSettings.h"
#include "core/StoreCatalogue.h"

#include "engine/DataCheck.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <fmt/format.h>

namespace {
// Made afresh with every engine context, as the phone's store would be for a new start.
engine::EngineState<SimulatedStore> store;
} // namespace

SimulatedStore& SimulatedStore::Instance() {
    SimulatedStore& s = store.get();
    s.EnsureTicking();
    return s;
}

// The flag belongs to the store, so one made for a new context registers again. The system calls
// Instance() rather than holding a pointer, and that nested call returns at the flag.
void SimulatedStore::EnsureTicking() {
    if (ticking_) return;
    ticking_ = true;
    engine::World::Instance().AddSystem(engine::FramePhase::Input, "store", [] { Instance().Tick(); });
}

// Only letters count, in lower case: "Not Ready" and "not_ready" both become "notready". Text that
// matches no word gives nullopt.
std::optional<StoreOutcome> SimulatedStore::ParseOutcome(std::string_view text) {
    std::string t;
    for (char c : text)
        if (std::isalpha(static_cast<unsigned char>(c))) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "purchase" || t == "purchased" || t == "success") return StoreOutcome::Purchase;
    if (t == "cancel" || t == "cancelled") return StoreOutcome::Cancel;
    if (t == "fail" || t == "failed" || t == "error") return StoreOutcome::Fail;
    if (t == "notready") return StoreOutcome::NotReady;
    if (t == "unknown" || t == "unknownproduct") return StoreOutcome::Unknown;
    return std::nullopt;
}

StoreOutcome SimulatedStore::Outcome() const {
    if (outcome_) return *outcome_;
    std::string text = GameSettings::Get(GameSettings::STORE_OUTCOME);
    if (auto parsed = ParseOutcome(text)) return *parsed;
    // A setting nobody meant never hands out what a player would pay for.
    engine::Log::ErrorOnce((text.empty() ? std::string("storeOutcome is not set") : "storeOutcome '" + text + "' is not known") +
                           "; it must be purchase, cancel, fail, notready or unknown: every purchase fails");
    return StoreOutcome::Fail;
}

// Nothing is reported from here: the listener hears at the next Tick. A second call before then
// replaces the first; a later one loads the catalogue and ledger again.
void SimulatedStore::Initialize(StoreListener* listener, const std::vector<std::string>& productIds) {
    listener_ = listener;
    wanted_ = productIds;
    initializeAsked_ = true;
}

// Only the current listener can be removed, so an old owner leaving late does not cut off its
// successor.
void SimulatedStore::Forget(StoreListener* listener) {
    if (listener_ == listener) listener_ = nullptr;
}

bool SimulatedStore::IsInitialized() const { return initialized_ && Outcome() != StoreOutcome::NotReady; }

// The pointer leads into products_, so it holds only until the next initialisation refills that
// list.
const StoreProduct* SimulatedStore::FindProduct(const std::string& id) const {
    if (!IsInitialized() || Outcome() == StoreOutcome::Unknown) return nullptr;
    auto it = std::find_if(products_.begin(), products_.end(), [&](const StoreProduct& p) { return p.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

std::vector<const StoreProduct*> SimulatedStore::Products() const {
    std::vector<const StoreProduct*> out;
    if (!IsInitialized() || Outcome() == StoreOutcome::Unknown) return out;
    for (const StoreProduct& p : products_) out.push_back(&p);
    return out;
}

void SimulatedStore::InitiatePurchase(const std::string& productId) {
    ++purchasesRequested;
    answers_.push_back({engine::Time::RealTime() + ANSWER_SECONDS, productId, Outcome()});
}

// An id that is not waiting, such as one confirmed before, changes nothing.
void SimulatedStore::ConfirmPendingPurchase(const std::string& transactionId) {
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
    if (it == unfinished_.end()) return;
    unfinished_.erase(it);
    WriteLedger();
}

void SimulatedStore::RestoreTransactions(std::function<void(bool success)> done) {
    if (done) done(false);
}

std::vector<StoreTransaction> SimulatedStore::Unfinished() const { return unfinished_; }

void SimulatedStore::FinishInitialize() {
    // Cleared before any callback, so a listener that calls Initialize again from one is served at
    // the next Tick.
    initializeAsked_ = false;
    std::optional<std::vector<StoreProduct>> catalogue = StoreCatalogue::Load();
    if (!catalogue || catalogue->empty()) {
        engine::Log::Error("store: no catalogue, nothing can be bought");
        if (listener_) listener_->OnInitializeFailed(StoreInitFailure::NoProductsAvailable);
        return;
    }
    // Each id is struck off at its first match, so a product listed twice is taken once. With a
    // and b wanted and a, a, c in the catalogue, a is sold and b is warned about.
    std::set<std::string> wanted(wanted_.begin(), wanted_.end());
    products_.clear();
    for (StoreProduct& p : *catalogue)
        if (wanted.erase(p.id)) products_.push_back(std::move(p));
    for (const std::string& id : wanted) engine::Log::Warn("store: the catalogue has no product '{}'; it cannot be bought", id);
    // Set before OnInitialized, so the listener can already look up products there.
    initialized_ = true;
    ReadLedger();
    if (listener_) listener_->OnInitialized();
    // What was charged for in an earlier run and never confirmed comes again.
    for (const StoreTransaction& t : std::vector<StoreTransaction>(unfinished_)) Deliver(t);
}

// Completing erases the entry from unfinished_, so callers pass a copy, never a reference into
// that list. With no listener the charge simply stays unfinished.
void SimulatedStore::Deliver(const StoreTransaction& t) {
    if (!listener_) return;
    if (listener_->ProcessPurchase(t) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(t.transactionId);
}

void SimulatedStore::Tick() {
    if (initializeAsked_) FinishInitialize();
    double now = engine::Time::RealTime();
    // Due answers are taken out first because a callback may request another purchase, and growing
    // answers_ would break a loop over it.
    std::vector<Answer> due;
    for (auto it = answers_.begin(); it != answers_.end();) {
        if (it->readyAt <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = answers_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Answer& a : due) {
        StoreOutcome outcome = a.outcome;
        // Checked when the answer falls due: a product not on sale, or a store not initialised by
        // then, turns a purchase into ProductUnavailable.
        if (outcome == StoreOutcome::Purchase && !FindProduct(a.productId)) outcome = StoreOutcome::Unknown;
        if (outcome == StoreOutcome::Purchase) {
            StoreTransaction t{fmt::format("T{}", nextTransaction_++), a.productId};
            // Recorded before Deliver, whose confirmation must find the entry to remove it.
            unfinished_.push_back(t);
            WriteLedger();
            // The charge is kept before the game hears of it: a game killed now gets it at its next start.
            engine::Prefs::Commit();
            Deliver(t);
            continue;
        }
        StoreFailure reason = outcome == StoreOutcome::Cancel     ? StoreFailure::UserCancelled
                              : outcome == StoreOutcome::Fail     ? StoreFailure::PaymentDeclined
                              : outcome == StoreOutcome::NotReady ? StoreFailure::PurchasingUnavailable
                                                                  : StoreFailure::ProductUnavailable;
        if (listener_) listener_->OnPurchaseFailed(a.productId, reason);
    }
}

// Replaces the list in memory with the saved one. An empty ledger leaves the transaction counter
// as it is; a stored counter below 1 becomes 1.
void SimulatedStore::ReadLedger() {
    unfinished_.clear();
    std::string text = engine::Prefs::GetString(PREF_LEDGER, "");
    if (text.empty()) return;
    std::optional<engine::Json> root = engine::Resources::ParseJson(text, PREF_LEDGER);
    bool ok = root && engine::ReadChecked(PREF_LEDGER, *root, [&] {
        nextTransaction_ = std::max(1, engine::data::Get<int>(*root, "next", 1));
        const engine::Json* list = root->contains("unfinished") ? &(*root)["unfinished"] : nullptr;
        if (!list) return;
        if (!list->is_array()) throw engine::DataError(*root, "unfinished", "expected a list");
        for (const engine::Json& e : *list)
            unfinished_.push_back({engine::data::Require<std::string>(e, "transaction"), engine::data::Require<std::string>(e, "product")});
    });
    // Entries read before the bad one are dropped too, so the list is restored whole or not at
    // all.
    if (!ok) {
        unfinished_.clear();
        engine::Log::Error("store: the ledger in '{}' is unreadable; purchases not yet confirmed are not handed again", PREF_LEDGER);
    }
}

// The counter is saved with the list so that a later run does not reuse an id: once T2 is charged,
// next is 3.
void SimulatedStore::WriteLedger() {
    engine::Json list = engine::Json::array();
    for (const StoreTransaction& t : unfinished_) list.push_back({{"transaction", t.transactionId}, {"product", t.productId}});
    engine::Prefs::SetString(PREF_LEDGER, engine::Json{{"next", nextTransaction_}, {"unfinished", list}}.dump());
}
