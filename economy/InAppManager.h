#pragma once
// The one way to the store for real-money purchases: a purchase request with what it is for and
// the buyer's callback, which hears whether it went through; price texts for the buttons; the
// restore of earlier purchases. The store itself is our local stand-in (SimulatedStore); what each
// product grants beyond the buyer's own callback comes with the shop.
#include <functional>
#include <string>

// Which catalogue a pending purchase draws from.
enum class IapStatus { Sale = 0, StartPack = 1, Card = 2, UnLock = 3, BuyItem = 4, Event = 5, Subscription = 6, BestSale = 7 };

struct PurchaseCallBack {
    bool success = false;
    int vipPoint = 0;
};

class InAppManager {
public:
    // Asks the store for the product; `callback` hears the result later, on the game's thread. A
    // store that is not ready answers nothing.
    static void PurchaseProduct(const std::string& sku, int mCoin, IapStatus miapStatus,
                                std::function<void(const PurchaseCallBack&)> callback);
    // The store's price text of a product; empty when it has none (the button shows its own).
    static std::string GetPrice(const std::string& sku);
    // Asks the store to restore earlier purchases; `done` hears whether that succeeded.
    static void RestorePurchases(std::function<void(bool success)> done);
};
