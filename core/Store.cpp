/*
 * Keeps the store chosen for the current engine context and turns failure codes into names.
 */
#include "core/Store.h"

#include "core/SimulatedStore.h"

#include "engine/EngineContext.h"

namespace {
engine::EngineState<std::unique_ptr<Store>> chosen;
}

// Falls back to the simulated store while none is set, so callers need no null check.
Store& Store::Current() {
    if (Store* s = chosen.get().get()) return *s;
    return SimulatedStore::Instance();
}

// Takes ownership and destroys the store set before, so a reference obtained earlier from
// Current() must not be kept across this call.
void Store::Use(std::unique_ptr<Store> s) { chosen.get() = std::move(s); }

const char* StoreInitFailureName(StoreInitFailure reason) {
    switch (reason) {
    case StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

const char* StoreFailureName(StoreFailure reason) {
    switch (reason) {
    case StoreFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case StoreFailure::ExistingPurchasePending: return "ExistingPurchasePending";
    case StoreFailure::ProductUnavailable: return "ProductUnavailable";
    case StoreFailure::UserCancelled: return "UserCancelled";
    case StoreFailure::PaymentDeclined: return "PaymentDeclined";
    case StoreFailure::Unknown: return "Unknown";
    }
    return "Unknown";
}
