#pragma once
// The one way to the store for real-money purchases (the shop's buttons, the sale, best-sale and
// starter packs, subscriptions, ship unlocks, the card shop and the event pack). A purchase names
// its product, its catalogue number and status, and the buyer's callback. When the store reports
// the product bought, the purchase is granted (InAppGrants), counted for the daily quests, earns
// VIP points, closes the sale popup that is open, and the buyer hears of it.
//
// What is granted is chosen by the product the store reports: a success for a product nobody asked
// for grants nothing. The purchase asked for is kept in the save until it is granted, so a game
// killed while the store answered gets it at the next start, once. One purchase waits at a time;
// another one asked meanwhile is refused (its buyer hears a failure) and the first buyer keeps its
// answer.
#include "core/Singleton.h"
#include "core/Store.h"
#include "economy/PurchaseCatalogue.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>


struct PurchaseCallBack {
    bool success = false;
    int vipPoint = 0;
};

class InAppManager : public Singleton<InAppManager>, public StoreListener {
public:
    static constexpr int PRODUCTS = PurchaseCatalogue::PRODUCTS;
    static constexpr const char* PREF_PENDING = "IapPending";

    // The product ids in the order the VIP points and the restore read them: the scene's first.
    std::vector<std::string> skuListAndroid;
    // The restore flag: the next processed purchase earns no VIP points.
    bool isClickRestore = false;

    // Makes the manager (from its template, which holds the head of the product list); it opens the
    // store when it starts.
    static void Open();
    // Asks the store for the product; `callback` hears the result on a later frame. Refused (a
    // failure answer) while another purchase waits for the store, when the store is not ready or
    // does not sell the product.
    static void PurchaseProduct(const std::string& sku, int mCoin, IapStatus miapStatus,
                                std::function<void(const PurchaseCallBack&)> callback);
    // The store's price text; empty when the store is not ready or does not know the product (the
    // button shows its own).
    static std::string GetPrice(const std::string& sku);
    static float GetPriceValue(const std::string& sku);
    static std::string GetDescription(const std::string& sku);
    static std::string GetCurrencyCode(const std::string& sku);
    static bool IsInitialized();
    // The settings screen's restore: only where the store restores (not on the desktop, which shows
    // "txt_restore_purchase_failded"); `done` hears whether it worked.
    static void RestorePurchases(std::function<void(bool success)> done);
    static std::string GetSpaceShipPrefs(int typeSpaceship);
    // The attribution service hears of purchases from the buttons (BaseCode::LogPurchaseEvent).
    static void TrackAppflyerPurchase(const std::string&, double, const std::string&) {}
    // VIP points earned by a product: the value of every position holding its id (the sum), and
    // the value of the last of them.
    int VipPointsTotal(const std::string& sku) const;
    int VipPointsLast(const std::string& sku) const;
    // Whether a purchase waits for the store's answer.
    bool Waiting() const { return waiting_; }

    // Who grants a Card or Event purchase that the store delivers after the game restarted (their
    // buyers grant in their callbacks, which did not live on). Given the product bought.
    static void SetLateBuyer(IapStatus status, std::function<void(const std::string& sku)> grant);

    // StoreListener.
    void OnInitializeFailed(StoreInitFailure reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreTransaction& purchase) override;
    void OnPurchaseFailed(const std::string& productId, StoreFailure reason) override;
    void OnInitialized() override;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Pending {
        std::string sku;
        int coin = 0;
        IapStatus status = IapStatus::Sale;
        // The buyer asked for an answer (the callback itself lives only in memory).
        bool answered = true;
    };
    static void Refuse(std::function<void(const PurchaseCallBack&)> callback);
    void Buy(const std::string& sku, int coin, IapStatus status, std::function<void(const PurchaseCallBack&)> callback);
    void Restore(std::function<void(bool)> done);
    void GrantRestored(const StoreProduct& product);
    void SavePending();
    void LoadPending();
    void ClearPending();
    static void CloseOpenSale();

    bool started_ = false;
    bool listening_ = false;
    std::optional<Pending> pending_;
    bool waiting_ = false;
    std::function<void(const PurchaseCallBack&)> inAppCallback;
    // Failure answers given on the next frame.
    std::vector<std::function<void()>> later_;
    static inline std::map<IapStatus, std::function<void(const std::string&)>> lateBuyers_;
    static inline engine::StaticReset statics_{lateBuyers_};
};
