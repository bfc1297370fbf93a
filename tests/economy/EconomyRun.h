#pragma once
// The game headless through its own install steps, with the store's manager and the local store
// as the game has them: purchases answered after the store's delay, the reward popup in the scene,
// the trusted clock at a time the test sets.
#include "screens/FrontRun.h"

#include "core/SimulatedStore.h"
#include "core/TimeFromToGoogle.h"
#include "core/UnbiasedTime.h"
#include "economy/InAppManager.h"
#include "economy/UIRewardAll.h"
#include "screens/ScreenText.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/DateTime.h"
#include "engine/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <vector>

class EconomyRun : public FrontRun {
protected:
    void SetUp() override {
        FrontRun::SetUp();
        // The device clock, which the trusted clock falls back to: 10 March 2026, noon.
        TimeFromToGoogle::isUsingUnbiasedTime = false;
        // The device-independent clock (the trusted UTC time) follows the device clock too.
        UnbiasedTime::SetOverride([] { return engine::DateTime::UtcNow(); });
        SetClock(engine::DateTime(2026, 3, 10, 12, 0, 0));
        ItemManager::Instance();
        Frames(3);
        ASSERT_TRUE(InAppManager::IsInitialized()) << "the store opens at start-up";
    }
    void TearDown() override {
        engine::DateTime::SetClockOverride(nullptr);
        UnbiasedTime::SetOverride(nullptr);
    }

    // The device clock at a local time.
    static void SetClock(const engine::DateTime& local) {
        int64_t ticks = local.Ticks() - engine::DateTime::LocalUtcOffset().Ticks();
        engine::DateTime::SetClockOverride([ticks] { return ticks; });
    }
    static void MoveClock(engine::TimeSpan by) { SetClock(engine::DateTime::Now() + by); }

    static SimulatedStore& LocalStore() { return SimulatedStore::Instance(); }
    static void StoreAnswers(StoreOutcome outcome) { LocalStore().SetOutcome(outcome); }

    // A purchase as a buyer makes it; the answer once the store has given it (nothing when the
    // buyer was never answered).
    std::optional<PurchaseCallBack> Buy(const std::string& sku, int coin, IapStatus status) {
        std::optional<PurchaseCallBack> answer;
        InAppManager::PurchaseProduct(sku, coin, status, [&answer](const PurchaseCallBack& r) { answer = r; });
        WaitForStore();
        return answer;
    }
    // Long enough for the store to answer.
    void WaitForStore() { Seconds(SimulatedStore::ANSWER_SECONDS + 0.2); }

    // What the reward popup lists: each shown slot's icon and amount.
    static std::vector<std::pair<std::string, std::string>> RewardList() {
        std::vector<std::pair<std::string, std::string>> shown;
        UIRewardAll* popup = UIRewardAll::instance();
        if (!popup) return shown;
        for (const auto& ref : popup->itemReward) {
            ItemRewardAll* slot = ref.Get();
            if (!slot || !slot->object()->activeSelf()) continue;
            shown.emplace_back(slot->imgItem ? slot->imgItem->sprite : "", slot->txtValue ? slot->txtValue->text : "");
        }
        return shown;
    }
    static bool RewardResultShown() {
        UIRewardAll* popup = UIRewardAll::instance();
        return popup && popup->uiRewardResult && popup->uiRewardResult->activeInHierarchy();
    }
};
