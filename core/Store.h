#pragma once
// The phone's store as the game sees it: products with their prices, purchases answered on a later
// frame, and bought products the store keeps handing to the game until the game says it has them
// (after a restart too, as a store redelivers an unfinished transaction). The local store
// (SimulatedStore) is the one in use unless a test or a platform build sets another.
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct StoreProduct {
    std::string id;
    // The price as the store shows it to the player ("1.99$"), and as a number.
    std::string priceText;
    double price = 0;
    // ISO 4217.
    std::string currencyCode;
    std::string title;
    std::string description;
    bool availableToPurchase = true;
    // The player owns it (a non-consumable bought earlier): what a restore looks at.
    bool hasReceipt = false;
};

// A purchase the store has charged for.
struct StoreTransaction {
    std::string transactionId;
    std::string productId;
};

enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class StoreFailure { PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };
const char* StoreInitFailureName(StoreInitFailure reason);
const char* StoreFailureName(StoreFailure reason);

// Complete: the game has what was bought and the store may forget the transaction.
enum class PurchaseProcessingResult { Complete, Pending };

// Who hears the store; every call comes on the game's thread, on a frame after the request.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitializeFailed(StoreInitFailure reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreTransaction& purchase) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, StoreFailure reason) = 0;
    virtual void OnInitialized() = 0;
};

class Store {
public:
    virtual ~Store() = default;

    // Registers the products and answers the listener on a later frame. Transactions the store
    // still holds from an earlier run are handed to the listener right after it is initialised.
    virtual void Initialize(StoreListener* listener, const std::vector<std::string>& productIds) = 0;
    // The listener goes away (it no longer hears anything).
    virtual void Forget(StoreListener* listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The product, or null when the store does not know the id.
    virtual const StoreProduct* FindProduct(const std::string& id) const = 0;
    virtual std::vector<const StoreProduct*> Products() const = 0;
    // Buys the product; the listener hears ProcessPurchase or OnPurchaseFailed on a later frame.
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // A transaction answered Pending is done.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Whether this platform restores earlier purchases (only the Apple platforms do).
    virtual bool CanRestoreTransactions() const = 0;
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;

    // The store in use.
    static Store& Current();
    // Puts another store in use for this engine context (null: the local store again).
    static void Use(std::unique_ptr<Store> store);
};
