#include "economy/InAppManager.h"

#include "core/MissingOwner.h"

void InAppManager::RestorePurchases(std::function<void(bool success)> done) {
    MissingOwner::Called("the store", "InAppManager::RestorePurchases");
    if (done) done(false);
}
