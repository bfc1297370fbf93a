// Purchases through the store's manager and the local store: VIP points by list position and the
// VIP levels, what each catalogue grants, and the faults of the old flow: a success for a product
// nobody asked for, a second purchase while one waits, a store that fails, and no receipt logged.
#include "EconomyRun.h"

#include "core/BaseCode.h"
#include "economy/DailyQuestManager.h"
#include "economy/InAppGrants.h"
#include "hangar/ships/ShipCatalogue.h"
#include "helpers/LogCapture.h"

#include <map>

namespace {

using engine::Prefs;

// The tests take State() before an action and compare Changes() after it, so an expected map also
// says that no other listed value moved.
class PurchaseTest : public EconomyRun {
protected:
    static InAppManager& Manager() { return *InAppManager::Existing(); }
    // The state a grant can change, as numbers.
    static std::map<std::string, int> State() {
        ItemManager* items = ItemManager::Instance();
        // Only what is listed here and below can be seen by Changes(). A grant of something new
        // needs its key added, or the tests pass without noticing it.
        std::map<std::string, int> s = {{"gold", Prefs::GetInt("Gold")},
                                        {"crystal", Prefs::GetInt("TotalCrystal")},
                                        {"power", Prefs::GetInt("NumPower")},
                                        {"super", Prefs::GetInt("NumSuper")},
                                        {"life", Prefs::GetInt("NumLife")},
                                        {"bomb", Prefs::GetInt("NumBoom")},
                                        {"shield", Prefs::GetInt("NumShield")},
                                        {"normal", items->GetNormalChest()},
                                        {"epic", items->GetEpicChest()},
                                        {"tickets", items->GetTicketMiniship()},
                                        {"event", Prefs::GetInt("coin" + GAMESTATE::nameEvent)}};
        // Ownership is stored as 0 or 1 so that a ship gained shows as a change of 1.
        for (int ship = 4; ship <= 9; ++ship) s["ship" + std::to_string(ship)] = ShipCatalogue::Owned(ship) ? 1 : 0;
        for (const char* flag : {"x2Crystal", "x2Gold", "x2Inapp1", "x2Inapp6", "Pack1", "Pack2", "Pack6", "StartPackNew2", "CardDamage"})
            s[flag] = Prefs::GetInt(flag);
        return s;
    }
    // Gives differences and not new values: 1,000 gold that became 5,000 is {"gold", 4000}, and a
    // flag that was used up is -1. The map passed in must come from State(), because at() throws
    // on a key it lacks.
    static std::map<std::string, int> Changes(const std::map<std::string, int>& before) {
        std::map<std::string, int> changed;
        for (const auto& [key, now] : State())
            if (now != before.at(key)) changed[key] = now - before.at(key);
        return changed;
    }
};

// The pairs sit at and just below the thresholds 1, 2, 5, 10, 20, 50, 100, 200, 500, 1,000, 1,500
// and 2,000. Reaching a threshold exactly counts, and above the last one the level stays 12.
TEST_F(PurchaseTest, TheVipLevelIsTheNumberOfThresholdsTheTotalReaches) {
    const std::pair<int, int> cases[] = {{0, 0},    {1, 1},    {2, 2},     {4, 2},     {5, 3},     {9, 3},     {10, 4},    {19, 4},
                                         {20, 5},   {49, 5},   {50, 6},    {99, 6},    {100, 7},   {199, 7},   {200, 8},   {499, 8},
                                         {500, 9},  {999, 9},  {1000, 10}, {1499, 10}, {1500, 11}, {1999, 11}, {2000, 12}, {9000, 12}};
    for (auto [points, level] : cases) EXPECT_EQ(ItemManager::VipLevelForPoints(points), level) << points << " points";
}

TEST_F(PurchaseTest, VipPointsGoByThePositionsOfTheProductList) {
    const InAppManager& m = Manager();
    // Points belong to positions, so an id inserted or removed shifts the points of all that
    // follow it. The size is asserted first because the lines below index up to 114.
    ASSERT_EQ(m.skuListAndroid.size(), 115u) << "83 ids from the template and the 32 the game appends";
    EXPECT_EQ(m.skuListAndroid[83], "cobaltvortex.item9999");
    EXPECT_EQ(m.skuListAndroid[114], "cobaltvortex.spaceship91");
    // Each id of the head once: a product's points are those of its one position.
    struct Case {
        int position;
        int points;
    };
    for (Case c : {Case{0, 10}, Case{7, 1}, Case{65, 150}, Case{82, 30}, Case{88, 20}, Case{108, 100}, Case{114, 50}}) {
        const std::string& id = m.skuListAndroid[static_cast<size_t>(c.position)];
        EXPECT_EQ(m.VipPointsTotal(id), c.points) << id;
    }
    // An id that is not in the list earns nothing and is no error.
    EXPECT_EQ(m.VipPointsTotal("cobaltvortex.nothing"), 0);
}

TEST_F(PurchaseTest, AnIdAtTwoPositionsEarnsBothAndAnswersTheLater) {
    InAppManager& m = Manager();
    // x2gold stands at position 0 (10 points); put it at position 1 (20 points) too.
    m.skuListAndroid[1] = m.skuListAndroid[0];
    // 17 + 10 + 20 = 47 points, which reaches the threshold of 20 but not that of 50, so the level
    // is 5.
    Prefs::SetInt("PointVip", 17);
    auto answer = Buy(m.skuListAndroid[0], 10, IapStatus::BuyItem);
    ASSERT_TRUE(answer && answer->success);
    // The answer carries the points of the later position only, while the save gets the sum of
    // both.
    EXPECT_EQ(answer->vipPoint, 20);
    EXPECT_EQ(Prefs::GetInt("PointVip"), 47);
    EXPECT_EQ(Prefs::GetInt("Vip"), 5);
    // Every level up to the new one becomes collectable, not just the one reached last, and those
    // above it stay closed.
    for (int level = 1; level <= 12; ++level) EXPECT_EQ(Prefs::GetInt("CollectVip" + std::to_string(level)), level <= 5 ? 1 : 0) << level;
}

// Follows one purchase to its end: the grant, the points, the quest, the count, the pending record
// cleared and the store told. All of it must be done when the buyer has the answer.
TEST_F(PurchaseTest, ABoughtProductIsGrantedCountedAndAnswered) {
    auto before = State();
    auto answer = Buy("cobaltvortex.item199", 4000, IapStatus::BuyItem);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->success);
    EXPECT_EQ(answer->vipPoint, 20) << "position 88";
    // The whole map is compared, so a stray crystal or chest would fail here as well.
    EXPECT_EQ(Changes(before), (std::map<std::string, int>{{"gold", 4000}}));
    EXPECT_EQ(DailyQuestManager::Reported(TypeDailyQuest::PVP, 20), 1) << "the daily quest of purchases";
    EXPECT_EQ(Prefs::GetInt("TimesPurchase"), 1) << "a first purchase";
    // 20 points from an empty save reach the threshold of level 5 exactly.
    EXPECT_EQ(Prefs::GetInt("Vip"), 5);
    EXPECT_FALSE(Prefs::HasKey(InAppManager::PREF_PENDING)) << "nothing waits once it is granted";
    EXPECT_TRUE(LocalStore().Unfinished().empty()) << "the store was told the game has it";
    Seconds(1.3);
    EXPECT_EQ(RewardList(), (std::vector<std::pair<std::string, std::string>>{{"reward_gold", "4,000"}}));
}

TEST_F(PurchaseTest, ThePurchaseCountStartsAtTheFirstPurchaseOnly) {
    struct Case {
        int vip, times, after;
    };
    // At VIP 0 the count is set to 1 whatever it held, so 7 becomes 1. Above VIP 0 only a count
    // already begun goes up: 4 becomes 5, while 0 stays 0.
    for (Case c : {Case{0, 7, 1}, Case{0, 0, 1}, Case{1, 0, 0}, Case{3, 4, 5}}) {
        // All three keys are written for each case, because the purchase of the case before has
        // changed them.
        Prefs::SetInt("Vip", c.vip);
        Prefs::SetInt("PointVip", 0);
        Prefs::SetInt("TimesPurchase", c.times);
        ASSERT_TRUE(Buy("cobaltvortex.crystal199", 112, IapStatus::BuyItem));
        EXPECT_EQ(Prefs::GetInt("TimesPurchase"), c.after) << "VIP " << c.vip << ", count " << c.times;
    }
}

TEST_F(PurchaseTest, EachCatalogueGrantsItsEntry) {
    // The number's meaning depends on the status. 15 is a sale with 250,000 gold and ship 9, but
    // in the shop it is a pack with 200,000 gold and no ship. A shop number that names no entry is
    // itself the amount of gold, as 17 and 3,999 show.
    struct Case {
        const char* name;
        IapStatus status;
        int coin;
        // Save values written before the grant, such as a doubling flag.
        std::map<std::string, int> set;
        std::map<std::string, int> changes;
    };
    using S = IapStatus;
    // A tier's doubling is spent by one purchase: 4,000 becomes 8,000 and x2Inapp1 drops by 1.
    // x2Crystal doubles too but stays set. x2Inapp2 is not among the values of State(), so its row
    // shows the gold alone. A starter pack raises CardDamage to 1 but never lowers a 2, which is
    // why that row lists no card.
    const Case cases[] = {
            {"sale ships", S::Sale, 0, {}, {{"ship4", 1}, {"ship5", 1}, {"ship6", 1}, {"ship7", 1}}},
            {"sale x2 crystal", S::Sale, 12, {}, {{"x2Crystal", 1}}},
            {"sale pirate king", S::Sale, 13, {}, {{"ship8", 1}}},
            {"sale millionaire", S::Sale, 15, {}, {{"gold", 250000}, {"crystal", 500}, {"life", 50}, {"ship9", 1}}},
            {"sale tickets", S::Sale, 4, {}, {{"tickets", 10}}},
            {"shop x2 crystal gives nothing", S::BuyItem, 12, {}, {}},
            {"shop 13 gives nothing", S::BuyItem, 13, {}, {}},
            {"shop 16 gives nothing", S::BuyItem, 16, {}, {}},
            {"shop millionaire", S::BuyItem, 15, {}, {{"gold", 200000}, {"crystal", 400}, {"life", 50}, {"Pack2", 1}}},
            {"shop battlecruiser", S::BuyItem, 14, {}, {{"gold", 200000}, {"ship8", 1}, {"ship9", 1}, {"Pack1", 1}}},
            {"shop ship pack", S::BuyItem, 0, {}, {{"ship4", 1}, {"ship5", 1}, {"ship6", 1}, {"ship7", 1}, {"Pack6", 1}}},
            {"shop x2 gold", S::BuyItem, 10, {}, {{"x2Gold", 1}}},
            {"17 gold", S::BuyItem, 17, {}, {{"gold", 17}}},
            {"3999 gold", S::BuyItem, 3999, {}, {{"gold", 3999}}},
            {"a doubled tier", S::BuyItem, 4000, {{"x2Inapp1", 1}}, {{"gold", 8000}, {"x2Inapp1", -1}}},
            {"the top tier doubled", S::BuyItem, 400000, {{"x2Inapp2", 1}}, {{"gold", 800000}}},
            {"crystals doubled for good", S::BuyItem, 107, {{"x2Crystal", 1}}, {{"crystal", 800}}},
            {"ten lives", S::BuyItem, 103, {}, {{"life", 10}}},
            {"event coins", S::BuyItem, 52, {}, {{"event", 5000}}},
            {"starter pack 1", S::StartPack, 1, {}, {{"gold", 5000}, {"crystal", 5}, {"bomb", 3}, {"shield", 3}}},
            {"a card kept higher", S::StartPack, 2, {{"CardDamage", 2}}, {{"ship5", 1}, {"life", 10}, {"StartPackNew2", 1}}},
            {"a card raised to 1", S::StartPack, 2, {}, {{"ship5", 1}, {"life", 10}, {"StartPackNew2", 1}, {"CardDamage", 1}}},
            {"best-sale chests", S::BestSale, 3, {}, {{"epic", 20}}},
            {"best-sale event coins", S::BestSale, 4, {}, {{"event", 12000}}},
            {"best-sale tickets", S::BestSale, 6, {}, {{"tickets", 20}}},
            {"a card's purchase grants in its buyer", S::Card, 100, {}, {}},
            {"an event's purchase grants in its buyer", S::Event, 100, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the state is taken, so that the preparation does not count as a change.
        for (const auto& [key, value] : c.set) Prefs::SetInt(key, value);
        auto before = State();
        // The grant is called directly, without the store, so points and purchase counts play no
        // part here.
        InAppGrants::AddItem(c.status, c.coin);
        EXPECT_EQ(Changes(before), c.changes);
        // Ships and flags are taken back because giving one a second time would show no change in
        // the next case. Gold and the other amounts may pile up, as only their difference is
        // compared.
        for (int ship = 4; ship <= 9; ++ship) ShipCatalogue::SetOwned(ship, false);
        for (const char* flag : {"x2Crystal", "x2Gold", "x2Inapp1", "x2Inapp2", "Pack1", "Pack2", "Pack6", "StartPackNew2", "CardDamage"})
            Prefs::DeleteKey(flag);
    }
}

TEST_F(PurchaseTest, TheBestSaleCrystalsBringSuperWingThreeInLateNovember) {
    // The wing comes on days 326 to 329 of the year, both included, which in 2026 are 22 to 25
    // November. The days on either side bring the crystals alone.
    for (auto [day, wing] : {std::pair{325, false}, {326, true}, {329, true}, {330, false}}) {
        // 1 January is day 1, so day 326 lies 325 days after it.
        SetClock(engine::DateTime(2026, 1, 1, 10, 0, 0).AddDays(day - 1));
        // Taken back each time, or the wing of one day would still be there on the next.
        ItemManager::Instance()->SetSuperWing(3, 0);
        int crystals = GoldInapp::crystal;
        InAppGrants::AddItem(IapStatus::BestSale, 1);
        EXPECT_EQ(GoldInapp::crystal, crystals + 400) << "day " << day;
        EXPECT_EQ(ItemManager::Instance()->GetSuperWing(3), wing ? 1 : 0) << "day " << day;
    }
}

TEST_F(PurchaseTest, AShipUnlockOwnsTheShipUnderItsKey) {
    // For an unlock the number is the ship itself. Ownership goes under "SpaceShipNew9", and the
    // shorter key must stay untouched.
    InAppGrants::AddItem(IapStatus::UnLock, 9);
    EXPECT_EQ(Prefs::GetInt("SpaceShipNew9"), 1);
    EXPECT_EQ(Prefs::GetInt("SpaceShip9"), 0);
}

TEST_F(PurchaseTest, RemovingAdsStopsTheAds) {
    BaseCode* ads = BaseCode::Instance();
    ASSERT_TRUE(ads->isHaveAds());
    auto before = State();
    InAppGrants::AddItem(IapStatus::BuyItem, 106);
    EXPECT_FALSE(ads->isHaveAds()) << "the key the ads read";
    // Number 106 also brings 2,000 gold. The key that stops the ads is not part of State() and so
    // is checked by isHaveAds().
    EXPECT_EQ(Changes(before), (std::map<std::string, int>{{"gold", 2000}}));
    // The new key is removed first, so that the older one alone has to keep the ads away.
    Prefs::DeleteKey(BaseCode::PREF_REMOVE_ADS);
    Prefs::SetInt("RemoveAdsNew", 1);
    EXPECT_FALSE(ads->isHaveAds()) << "ads bought away in an older save stay away";
}

// Grants depend on a purchase the game asked for and still waits on. A success is checked against
// that request, by its product, before anything is given.
TEST_F(PurchaseTest, ASuccessNobodyAskedForGrantsNothing) {
    LogCapture log;
    auto before = State();
    // A store that reports a purchase by itself, with nothing asked (a deferred or replayed one).
    Manager().ProcessPurchase({"T90", "cobaltvortex.item999"});
    EXPECT_TRUE(Changes(before).empty());
    EXPECT_TRUE(log.Has("cobaltvortex.item999", "nothing is granted"));
    // After a real purchase, the same success reported again grants it no second time.
    ASSERT_TRUE(Buy("cobaltvortex.item499", 13000, IapStatus::BuyItem));
    // Taken again after the real purchase, so its 13,000 gold is not counted against the repeated
    // report.
    before = State();
    Manager().ProcessPurchase({"T91", "cobaltvortex.item499"});
    EXPECT_TRUE(Changes(before).empty());
    // A success for another product than the one asked grants neither.
    InAppManager::PurchaseProduct("cobaltvortex.item999", 30000, IapStatus::BuyItem, [](const PurchaseCallBack&) {});
    // The request for item999 is still waiting here. The wrong product must not be granted, and it
    // must not use up that request either, or the 30,000 gold would be lost below.
    Manager().ProcessPurchase({"T92", "cobaltvortex.item9999"});
    EXPECT_TRUE(Changes(before).empty());
    WaitForStore();
    EXPECT_EQ(Changes(before), (std::map<std::string, int>{{"gold", 30000}})) << "the product asked for still comes";
}

TEST_F(PurchaseTest, ASecondPurchaseWhileOneWaitsIsRefused) {
    // Keeps the order of the answers as well as their content.
    std::vector<std::string> heard;
    auto before = State();
    InAppManager::PurchaseProduct("cobaltvortex.item199", 4000, IapStatus::BuyItem,
                                  [&heard](const PurchaseCallBack& r) { heard.push_back(r.success ? "first bought" : "first failed"); });
    // Two frames are too few for the store's answer, so the first purchase is still open when the
    // second is asked.
    Frames(2);
    InAppManager::PurchaseProduct("cobaltvortex.item999", 30000, IapStatus::BuyItem,
                                  [&heard](const PurchaseCallBack& r) { heard.push_back(r.success ? "second bought" : "second refused"); });
    WaitForStore();
    // The refusal comes first because it does not wait for the store. Both buyers hear exactly one
    // answer, so neither is left waiting.
    EXPECT_EQ(heard, (std::vector<std::string>{"second refused", "first bought"}));
    EXPECT_EQ(Changes(before), (std::map<std::string, int>{{"gold", 4000}}));
    EXPECT_EQ(LocalStore().purchasesRequested, 1) << "the refused one never reaches the store";
}

TEST_F(PurchaseTest, AStoreThatDoesNotSellAnswersAFailureAndGrantsNothing) {
    // Every way of not selling must end the same way: an answer with no success, no points and
    // nothing granted.
    for (StoreOutcome outcome : {StoreOutcome::Cancel, StoreOutcome::Fail, StoreOutcome::NotReady, StoreOutcome::Unknown}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        StoreAnswers(outcome);
        auto before = State();
        int points = Prefs::GetInt("PointVip");
        auto answer = Buy("cobaltvortex.item199", 4000, IapStatus::BuyItem);
        // Asserted before the answer is read, since an optional without a value must not be
        // dereferenced.
        ASSERT_TRUE(answer) << "the buyer hears it";
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->vipPoint, 0);
        EXPECT_TRUE(Changes(before).empty());
        EXPECT_EQ(Prefs::GetInt("PointVip"), points);
    }
    StoreAnswers(StoreOutcome::Purchase);
    // Also shows that a failure clears the waiting request; a request left behind would have this
    // purchase refused as a second one.
    EXPECT_TRUE(Buy("cobaltvortex.item199", 4000, IapStatus::BuyItem)->success) << "the store sells again";
}

TEST_F(PurchaseTest, AnIdTheStoreDoesNotKnowIsRefused) {
    auto answer = Buy("cobaltvortex.nosuchpack", 4000, IapStatus::BuyItem);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->success);
    // The id is looked up among the store's products before a purchase is begun, so the store
    // hears nothing of it.
    EXPECT_EQ(LocalStore().purchasesRequested, 0);
    EXPECT_EQ(InAppManager::GetPrice("cobaltvortex.nosuchpack"), "") << "its button shows its own price";
    EXPECT_EQ(InAppManager::GetPrice("cobaltvortex.item199"), "1.99$");
    // The other queries answer an unknown id with fixed texts and do not fail.
    EXPECT_EQ(InAppManager::GetCurrencyCode("cobaltvortex.nosuchpack"), "USD");
    EXPECT_EQ(InAppManager::GetDescription("cobaltvortex.nosuchpack"), "UnKnow");
}

TEST_F(PurchaseTest, NoReceiptOrPurchaseReportIsLogged) {
    LogCapture log;
    ASSERT_TRUE(Buy("cobaltvortex.item199", 4000, IapStatus::BuyItem)->success);
    // Proves that the capture works, for otherwise the absences checked below would say nothing.
    EXPECT_TRUE(log.Has("cobaltvortex.item199"));
    EXPECT_FALSE(log.Has("Receipt"));
    EXPECT_FALSE(log.Has("purchaseSucceededEvent"));
    EXPECT_FALSE(log.Has("T1")) << "the store's transaction stays the store's";
}

TEST_F(PurchaseTest, TheDesktopHasNoRestore) {
    // An optional tells a callback that never came from one that came with false.
    std::optional<bool> done;
    Prefs::SetInt("PointVip", 0);
    InAppManager::RestorePurchases([&done](bool ok) { done = ok; });
    ASSERT_TRUE(done);
    EXPECT_FALSE(*done);
    EXPECT_EQ(DialogText(), Localized("txt_restore_purchase_failded"));
    // A mark left standing would make the next purchase count as restored and earn no points,
    // which the last line of this test checks.
    EXPECT_FALSE(Manager().isClickRestore);
    EXPECT_EQ(Buy("cobaltvortex.item199", 4000, IapStatus::BuyItem)->vipPoint, 20) << "the next purchase earns its points";
}

// A store of a platform that restores: it owns what it is given.
class RestoringStore : public Store {
public:
    // The list is filled only here. FindProduct and Products hand out pointers into it, so it must
    // not grow later.
    explicit RestoringStore(std::vector<std::string> owned) {
        for (const std::string& id : owned) products.push_back({id, "1$", 1, "USD", id, id, true, true});
    }
    void Initialize(StoreListener*, const std::vector<std::string>&) override {}
    void Forget(StoreListener*) override {}
    bool IsInitialized() const override { return true; }
    const StoreProduct* FindProduct(const std::string& id) const override {
        for (const StoreProduct& p : products)
            if (p.id == id) return &p;
        return nullptr;
    }
    std::vector<const StoreProduct*> Products() const override {
        std::vector<const StoreProduct*> out;
        for (const StoreProduct& p : products) out.push_back(&p);
        return out;
    }
    // A restore starts no purchase and confirms none, so these calls can stay empty.
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const std::string&) override {}
    bool CanRestoreTransactions() const override { return true; }
    // Answers within the call, so the test needs no frames before it checks the result.
    void RestoreTransactions(std::function<void(bool)> done) override { done(true); }
    std::vector<StoreProduct> products;
};

TEST_F(PurchaseTest, ARestoreGrantsWhatItsTableNamesForOwnedProducts) {
    const InAppManager& m = Manager();
    // Positions 30 (ship 4), 0 (double gold), 67 (ships 8 and 9) and 88 (a gold tier, not restored).
    std::vector<std::string> owned = {m.skuListAndroid[30], m.skuListAndroid[0], m.skuListAndroid[67], m.skuListAndroid[88]};
    // The store is shared by the whole game and is handed over here, so the test must replace it
    // again at its end.
    Store::Use(std::make_unique<RestoringStore>(owned));
    auto before = State();
    std::optional<bool> done;
    InAppManager::RestorePurchases([&done](bool ok) { done = ok; });
    EXPECT_EQ(done, std::optional<bool>(true));
    // Position 67 brings two ships from one product. The gold tier at 88 is owned too but adds
    // nothing: a restore gives back lasting things, not amounts that were already spent.
    EXPECT_EQ(Changes(before), (std::map<std::string, int>{{"ship4", 1}, {"x2Gold", 1}, {"ship8", 1}, {"ship9", 1}}));
    EXPECT_EQ(DialogText(), Localized("txt_restore_purchase_success"));
    EXPECT_TRUE(Manager().isClickRestore) << "the next purchase is one the restore brought: no VIP points";
    // Takes the test's store out again, so that later tests do not meet one that sells nothing.
    Store::Use(nullptr);
}

} // namespace
