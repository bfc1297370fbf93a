#include "economy/InAppManager.h"

#include "core/MissingOwner.h"
#include "core/SimulatedStore.h"

#include "engine/Log.h"

void InAppManager::PurchaseProduct(const std::string& sku, int mCoin, IapStatus miapStatus,
                                   std::function<void(const PurchaseCallBack&)> callback) {
    engine::Log::Info("store: buying '{}' (catalogue {}, kind {})", sku, mCoin, static_cast<int>(miapStatus));
    SimulatedStore::Instance().Purchase(sku, [callback](StoreResult result) {
        PurchaseCallBack answer;
        answer.success = result == StoreResult::Purchased;
        if (!answer.success) engine::Log::Info("store: the purchase did not go through ({})", result == StoreResult::Cancelled ? "cancelled" : "failed");
        // The VIP points and the grants of each catalogue come with the shop.
        if (answer.success) MissingOwner::Called("the shop", "InAppManager::PurchaseProduct grants");
        if (callback) callback(answer);
    });
}

std::string InAppManager::GetPrice(const std::string&) { return {}; }

void InAppManager::RestorePurchases(std::function<void(bool success)> done) {
    MissingOwner::Called("the store", "InAppManager::RestorePurchases");
    if (done) done(false);
}
