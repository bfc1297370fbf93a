/*
 * Carries one purchase at a time from the request to its grant. Buy checks the store, keeps the
 * request in pending_ and in the prefs, and starts the purchase; the store answers through
 * ProcessPurchase or OnPurchaseFailed, which match the product id against pending_. On success the
 * grant comes first, then the VIP points, then the buyer's callback or the late buyer set for the
 * status. Start loads the kept purchase before it opens the store, so an answer from an earlier
 * run finds its match. Restoring goes another way: it reads receipts and grants by position in
 * skuListAndroid.
 */
#include "economy/InAppManager.h"

#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "economy/DailyQuestManager.h"
#include "economy/InAppGrants.h"
#include "economy/OfferPopups.h"
#include "hangar/UpgradeWP.h"
#include "online/FBManager.h"
#include "screens/ScreenText.h"
#include "state/ItemManager.h"

#include "engine/DataCheck.h"
#include "engine/Device.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace Log = engine::Log;
using engine::Prefs;

// The template fills the head of the list through this field; Start appends the remaining ids
// behind it.
NR_COMPONENT(InAppManager) { type.Field("skuListAndroid", &InAppManager::skuListAndroid); }

namespace {

constexpr const char* TEMPLATE = "InAppManager";

// The restore's grants, tried in this order: the list positions of the products that give each.
struct RestoreRow {
    // Indexes into skuListAndroid, not product ids: inserting or reordering ids there changes what
    // a restore gives.
    std::vector<int> positions;
    std::vector<int> ships;
    // The pref key set to 1 when the row matches; null when the row unlocks nothing by flag.
    const char* flag;
};
const std::vector<RestoreRow>& RestoreTable() {
    static const std::vector<RestoreRow> table = {
            {{7}, {}, nullptr},     {{30, 37}, {4}, nullptr}, {{3, 42}, {5}, nullptr}, {{40, 51}, {6}, nullptr},
            {{21, 5}, {7}, nullptr}, {{6, 11}, {8}, nullptr},  {{63, 64}, {9}, nullptr}, {{0, 9}, {}, "x2Gold"},
            {{67, 68}, {8, 9}, nullptr}};
    return table;
}

// An instance whose object is already being destroyed counts as none, so a request is not put on a
// manager that is about to go.
InAppManager* Manager() {
    if (InAppManager* m = InAppManager::Existing(); m && !m->object()->IsDestroyPending()) return m;
    // The product list's head comes with the manager's template.
    if (engine::SceneObject* go = engine::InstantiateTemplate(TEMPLATE))
        if (InAppManager* m = go->GetComponent<InAppManager>()) return m;
    Log::ErrorOnce("the InAppManager template is missing; the store sells only the products the game names itself");
    return InAppManager::Instance();
}

} // namespace

// ------------------------------------------------------------------------------------------ life cycle

void InAppManager::OnCreate() {
    if (!ClaimPersistentInstance(this, _instance)) return;
}

void InAppManager::Start() {
    // A second run would append the ids again and initialize the store twice.
    if (started_) return;
    started_ = true;
    for (const char* id : PurchaseCatalogue::APPENDED_PRODUCTS) skuListAndroid.emplace_back(id);
    if (skuListAndroid.size() != PRODUCTS)
        Log::Error("store: the product list has {} ids instead of {}; VIP points and restores go by position", skuListAndroid.size(),
                   PRODUCTS);
    // Has to come before Initialize: a success the store reports while it starts is granted only
    // if pending_ already holds that product.
    LoadPending();
    listening_ = true;
    Store::Current().Initialize(this, skuListAndroid);
}

void InAppManager::OnDestroy() {
    // Start sets listening_ just before it hands this object to the store, so an instance
    // destroyed before its Start has nothing to withdraw.
    if (listening_) Store::Current().Forget(this);
    listening_ = false;
}

void InAppManager::Update() {
    if (later_.empty()) return;
    std::vector<std::function<void()>> due;
    // The answers run from a swapped-out list because a buyer may ask again inside its callback.
    // If that request is refused too, its answer lands in later_ for the next Update instead of
    // growing the vector being walked.
    due.swap(later_);
    for (auto& answer : due) answer();
}

void InAppManager::OnInitialized() { Log::Info("store: ready"); }

void InAppManager::OnInitializeFailed(StoreInitFailure reason) {
    Log::Error("OnInitializeFailed InitializationFailureReason:{}", StoreInitFailureName(reason));
}

// ------------------------------------------------------------------------------------------ buying

void InAppManager::Open() {
    // A data folder without the store's manager (a test's) starts none: one is made at the first purchase.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::path(engine::Resources::DataDir()) / "templates" / (std::string(TEMPLATE) + ".json"), ec))
        return;
    Manager();
}

void InAppManager::PurchaseProduct(const std::string& sku, int mCoin, IapStatus miapStatus,
                                   std::function<void(const PurchaseCallBack&)> callback) {
    Manager()->Buy(sku, mCoin, miapStatus, std::move(callback));
}

void InAppManager::Refuse(std::function<void(const PurchaseCallBack&)> callback) {
    if (!callback) return;
    // The buyer hears it on a later frame, as it would hear the store.
    Manager()->later_.push_back([callback = std::move(callback)] { callback(PurchaseCallBack{}); });
}

// The checks run from cheapest to most specific: a purchase already waiting, a store not ready, a
// product missing or not for sale. Nothing is stored until all three pass, so a refusal leaves the
// pending purchase and its callback untouched.
void InAppManager::Buy(const std::string& sku, int coin, IapStatus status, std::function<void(const PurchaseCallBack&)> callback) {
    if (waiting_) {
        // The purchase already asked keeps its buyer: a second tap never loses a paid answer.
        Log::Warn("store: '{}' asked while '{}' waits for the store; refused", sku, pending_ ? pending_->sku : std::string("?"));
        Refuse(std::move(callback));
        return;
    }
    Store& store = Store::Current();
    if (!store.IsInitialized()) {
        Log::Warn("BuyProductID FAIL. Not initialized.");
        Refuse(std::move(callback));
        return;
    }
    const StoreProduct* product = store.FindProduct(sku);
    if (!product || !product->availableToPurchase) {
        Log::Warn("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        Refuse(std::move(callback));
        return;
    }
    // The flag records whether a callback was given, since the function itself can't be saved. It
    // has to be read here, before the callback is moved into inAppCallback below.
    pending_ = Pending{sku, coin, status, static_cast<bool>(callback)};
    SavePending();
    inAppCallback = std::move(callback);
    waiting_ = true;
    Log::Info("Purchasing product asychronously: '{}'", product->id);
    // Comes last: the pending record, the callback and waiting_ are all in place even if the store
    // answers from inside this call.
    store.InitiatePurchase(product->id);
}

PurchaseProcessingResult InAppManager::ProcessPurchase(const StoreTransaction& purchase) {
    const std::string& id = purchase.productId;
    // pending_ is tested rather than waiting_, because a purchase loaded from the save has no wait
    // in this run and must still be granted. The same holds after a failure, which ends the wait
    // but keeps pending_.
    if (!pending_ || pending_->sku != id) {
        // A success the store started itself, or one replayed: nobody asked for it here.
        Log::Warn("store: '{}' was reported bought, but no purchase of it was asked for; nothing is granted", id);
        return PurchaseProcessingResult::Complete;
    }
    Log::Info("store: '{}' bought", id);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->IAP(id);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::PVP, 20);
    // A copy, because ClearPending empties pending_ while the status and coin are still needed for
    // the grant.
    Pending bought = *pending_;
    // Cleared with the grant, in one step of the save: granted once, whatever comes later.
    ClearPending();
    waiting_ = false;
    // The callback is taken out and waiting_ is already false before anything is called, so a
    // buyer may start its next purchase from inside its answer without being refused or
    // overwriting itself. The explicit null is needed because a moved-from std::function has no
    // guaranteed state.
    std::function<void(const PurchaseCallBack&)> callback = std::move(inAppCallback);
    inAppCallback = nullptr;
    InAppGrants::AddItem(bought.status, bought.coin);
    // Without a callback the purchase ends with its grant: the purchase count, the VIP points, the
    // closing of the sale popup and the late buyer below are all skipped.
    if (!bought.answered) return PurchaseProcessingResult::Complete;

    int vipBefore = Prefs::GetInt("Vip", 0);
    AnalysticManager* analytics = AnalysticManager::Existing();
    if (vipBefore == 0) {
        if (analytics) {
            analytics->IapTimes(id, 1);
            analytics->FirstIap(id);
        }
        Prefs::SetInt("TimesPurchase", 1);
    } else if (int times = Prefs::GetInt("TimesPurchase", 0); times != 0 && times < std::numeric_limits<int>::max()) {
        // The limit test in the condition keeps times + 1 from overflowing an int; at the limit
        // the count stays as it is.
        Prefs::SetInt("TimesPurchase", times + 1);
        if (analytics) analytics->IapTimes(id, times + 1);
    }

    PurchaseCallBack answer;
    answer.success = true;
    if (isClickRestore) {
        isClickRestore = false;
    } else {
        // Summed in 64 bits and then capped, since both parts are ints. With 2147483600 points
        // stored and 100 earned, the sum 2147483700 is saved as 2147483647 instead of wrapping to
        // a negative. A negative stored value counts as 0.
        int64_t total = static_cast<int64_t>(std::max(0, Prefs::GetInt("PointVip", 0))) + VipPointsTotal(id);
        int points = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
        Prefs::SetInt("PointVip", points);
        answer.vipPoint = VipPointsLast(id);
        ItemManager::Instance()->SetVip(ItemManager::VipLevelForPoints(points), 12);
        // Read again after SetVip and compared with the level from before, so the event goes out
        // only when this purchase changed the level, and only for levels 1, 3 and 4.
        int vipNow = Prefs::GetInt("Vip", 0);
        if (vipNow != vipBefore && (vipNow == 1 || vipNow == 3 || vipNow == 4)) FBManager::AppsFlyerTrackEvent("Vip_" + std::to_string(vipNow));
    }
    CloseOpenSale();
    // The sale popup is closed before the buyer hears the result. The late buyer is used only when
    // no callback is left, so a purchase is not granted by both; its own emptiness is tested
    // because calling an empty std::function throws.
    if (callback) {
        callback(answer);
    } else if (auto late = lateBuyers_.find(bought.status); late != lateBuyers_.end() && late->second) {
        // The buyer's callback did not outlive a restart: the status's owner grants by product.
        late->second(id);
    }
    // The product is looked up again for its price; if the store doesn't know it, the grant stands
    // and only the tracking event is left out.
    if (const StoreProduct* p = Store::Current().FindProduct(id)) {
        Log::Info("Price{} Currentcy Code{}", p->price, p->currencyCode);
        FBManager::PushPurchaseEventFB(static_cast<float>(p->price), p->currencyCode, id, p->description);
    }
    return PurchaseProcessingResult::Complete;
}

void InAppManager::OnPurchaseFailed(const std::string& productId, StoreFailure reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, StoreFailureName(reason));
    // A failure for another product, or one that comes when nobody waits, must not end the current
    // wait or answer its buyer.
    if (!waiting_ || !pending_ || pending_->sku != productId) return;
    waiting_ = false;
    std::function<void(const PurchaseCallBack&)> callback = std::move(inAppCallback);
    inAppCallback = nullptr;
    // pending_ and its saved copy stay after a failure, so a success reported later for the same
    // product is still matched. The callback is gone by then, and the late buyer takes its place.
    if (callback) callback(PurchaseCallBack{});
}

// Closes at most one popup: with several flags set, the first in this order wins.
void InAppManager::CloseOpenSale() {
    if (ItemManager::isStarterPackShow) UIRecommendStartpack::HideShown();
    else if (ItemManager::isSaleInappShow) DialogSaleItem::HideShown();
    else if (ItemManager::isSubcriptionShow) UiSubscription::HideShown();
    else if (ItemManager::isBestSaleShow) UIBestSale::HideShown();
}

void InAppManager::SetLateBuyer(IapStatus status, std::function<void(const std::string& sku)> grant) { lateBuyers_[status] = std::move(grant); }

// ------------------------------------------------------------------------------------------ the pending purchase

void InAppManager::SavePending() {
    if (!pending_) return;
    // LoadPending reads these same keys. The status is saved as its number, so renumbering
    // IapStatus would make a kept purchase come back as a different one.
    engine::Json j = {{"sku", pending_->sku}, {"coin", pending_->coin}, {"status", static_cast<int>(pending_->status)}, {"answered", pending_->answered}};
    Prefs::SetString(PREF_PENDING, j.dump());
}

void InAppManager::ClearPending() {
    pending_.reset();
    Prefs::DeleteKey(PREF_PENDING);
}

void InAppManager::LoadPending() {
    std::string text = Prefs::GetString(PREF_PENDING, "");
    if (text.empty()) return;
    std::optional<engine::Json> j = engine::Resources::ParseJson(text, PREF_PENDING);
    // The fields go into a local first, and pending_ is set only after the whole record was read,
    // so a half-read purchase can't be matched against a store answer.
    Pending p;
    bool ok = j && engine::ReadChecked(PREF_PENDING, *j, [&] {
        p.sku = engine::data::Require<std::string>(*j, "sku");
        p.coin = engine::data::Require<int>(*j, "coin");
        int status = engine::data::Require<int>(*j, "status");
        // The number is checked before the cast. BestSale is taken as the highest status: one
        // added after it would be turned down here until this limit moves.
        if (status < 0 || status > static_cast<int>(IapStatus::BestSale)) throw engine::DataError(*j, "status", "not a purchase status");
        p.status = static_cast<IapStatus>(status);
        p.answered = engine::data::Get<bool>(*j, "answered", true);
    });
    if (!ok) {
        Log::Error("store: the purchase kept in '{}' is unreadable; a late answer of the store grants nothing", PREF_PENDING);
        return;
    }
    // waiting_ stays false, since nobody in this run is waiting for the answer.
    pending_ = p;
}

// ------------------------------------------------------------------------------------------ VIP points

int InAppManager::VipPointsTotal(const std::string& sku) const {
    int total = 0;
    // Stops at the shorter of the two lists, so a product list of the wrong length is not read
    // past the end of either.
    for (size_t i = 0; i < skuListAndroid.size() && i < PurchaseCatalogue::VALUE_VIP.size(); ++i)
        if (skuListAndroid[i] == sku) total += PurchaseCatalogue::VALUE_VIP[i];
    return total;
}

int InAppManager::VipPointsLast(const std::string& sku) const {
    int last = 0;
    for (size_t i = 0; i < skuListAndroid.size() && i < PurchaseCatalogue::VALUE_VIP.size(); ++i)
        if (skuListAndroid[i] == sku) last = PurchaseCatalogue::VALUE_VIP[i];
    return last;
}

// ------------------------------------------------------------------------------------------ prices

bool InAppManager::IsInitialized() { return Store::Current().IsInitialized(); }

std::string InAppManager::GetPrice(const std::string& sku) {
    if (!IsInitialized()) return {};
    const StoreProduct* p = Store::Current().FindProduct(sku);
    return p ? p->priceText : std::string();
}

float InAppManager::GetPriceValue(const std::string& sku) {
    if (!IsInitialized()) return 0;
    const StoreProduct* p = Store::Current().FindProduct(sku);
    return p ? static_cast<float>(p->price) : 0.0f;
}

std::string InAppManager::GetDescription(const std::string& sku) {
    // A store that is not ready and a product it doesn't know both end as null here, so a caller
    // gets the same placeholder text for either.
    const StoreProduct* p = IsInitialized() ? Store::Current().FindProduct(sku) : nullptr;
    if (!p) {
        Log::Debug("Product NUll null.........");
        return "UnKnow";
    }
    Log::Debug("CurrentCode.........{}", p->currencyCode);
    return p->description;
}

std::string InAppManager::GetCurrencyCode(const std::string& sku) {
    const StoreProduct* p = IsInitialized() ? Store::Current().FindProduct(sku) : nullptr;
    if (!p) {
        Log::Debug("Product NUll null.........");
        // A placeholder as well: the caller can't tell it from a product really priced in dollars.
        return "USD";
    }
    Log::Debug("CurrentCode.........{}", p->currencyCode);
    return p->currencyCode;
}

std::string InAppManager::GetSpaceShipPrefs(int typeSpaceship) { return UpgradeWP::GetSpaceShipPrefs(typeSpaceship); }

// ------------------------------------------------------------------------------------------ restore

void InAppManager::RestorePurchases(std::function<void(bool success)> done) { Manager()->Restore(std::move(done)); }

void InAppManager::Restore(std::function<void(bool)> done) {
    Log::Info("RestorePurchases Click ...");
    Store& store = Store::Current();
    if (!store.IsInitialized()) {
        // The player hears that nothing was restored, as on a platform without restore.
        Log::Info("RestorePurchases FAIL. Not initialized.");
        DialogConfirm::Instance()->Show(Localized("txt_restore_purchase_failded"), nullptr, nullptr, "");
        if (done) done(false);
        return;
    }
    if (!store.CanRestoreTransactions()) {
        DialogConfirm::Instance()->Show(Localized("txt_restore_purchase_failded"), nullptr, nullptr, "");
        Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}", engine::Device::PlatformName());
        if (done) done(false);
        return;
    }
    isClickRestore = true;
    Log::Info("RestorePurchases started ...");
    // The store may answer after this manager is gone. The reference then gives null and nothing
    // is granted, but done is still called.
    engine::Ref<InAppManager> self(this);
    store.RestoreTransactions([self, done = std::move(done)](bool ok) {
        if (ok)
            if (InAppManager* m = self.Get())
                for (const StoreProduct* p : Store::Current().Products())
                    if (p->hasReceipt) m->GrantRestored(*p);
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.", ok ? "True" : "False");
        if (done) done(ok);
    });
}

void InAppManager::GrantRestored(const StoreProduct& product) {
    // Only the first matching row is applied. A product at position 37 matches the second row and
    // gives ship 4; one at position 9 sets the x2Gold flag; one at 68 gives ships 8 and 9.
    for (const RestoreRow& row : RestoreTable()) {
        bool match = std::any_of(row.positions.begin(), row.positions.end(), [&](int pos) {
            // A position past the end of a short list counts as no match instead of reading out of
            // bounds.
            return pos < static_cast<int>(skuListAndroid.size()) && skuListAndroid[static_cast<size_t>(pos)] == product.id;
        });
        if (!match) continue;
        // The ads row is known by its first position, so 7 must stay at the front of that row and
        // must not start another.
        if (row.positions.front() == 7) InAppGrants::RemoveAds();
        for (int ship : row.ships) InAppGrants::OwnShip(ship);
        if (row.flag) Prefs::SetInt(row.flag, 1);
        break;
    }
    DialogConfirm::Instance()->Show(Localized("txt_restore_purchase_success"), nullptr, nullptr, "");
}
