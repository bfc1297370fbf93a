#pragma once
// The three reward subscriptions: golden, crystal and legendary. Buying one gives a one-time
// reward and the first day's reward, and holds the tier for 30 days on the trusted clock: its owned
// flag gives its bonus elsewhere (+20 % campaign gold, the boss crystal drop, 0.25 h chests), and
// each further day is worth a daily reward, at most once a day and never past the 30 days. When
// the 30 days are over the flag goes, with its bonus; a new purchase holds the tier again. Day by
// day the offer popup picks the next tier not held.
#include "core/Singleton.h"

#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <string>
#include <vector>

enum class SubscriptionState { Nothing = 0, GoldenSubscription = 1, CrystalSubcription = 2, LegendarySubscription = 3 };

class SubscriptionManager : public Singleton<SubscriptionManager> {
public:
    static constexpr int DAYS = 30;

    // The tier the offer popup sells now; Nothing when none is to be offered.
    static inline SubscriptionState showSubscription = SubscriptionState::Nothing;
    static inline engine::StaticReset statics_{showSubscription};

    // The keys of a tier 1..3.
    static const char* OwnedKey(SubscriptionState tier);
    static const char* DaysKey(SubscriptionState tier);
    static const char* ExpiryKey(SubscriptionState tier);
    static bool Held(SubscriptionState tier);

    // Records a bought tier: 30 days from now, the one-time and the first daily reward.
    static void GetSubscription(SubscriptionState tier);
    static void GetAwardByGoldenSubscriptionOneTime();
    static void GetAwardByCrystalSubscriptionOneTime();
    static void GetAwardByLegendarySubscriptionOneTime();
    // One day's reward, no popup.
    static void GetDailyAwardByGoldenSubscription();
    static void GetDailyAwardByCrystalSubscription();
    static void GetDailyAwardLegendarySubscription();
    // The daily reward of every held tier that is due today.
    static void InitSubscriptionManager();

    // A day's reward of a held tier as the reward popup shows it.
    struct DailyAward {
        bool granted = false;
        std::vector<int> kinds;
        std::vector<int> amounts;
        std::string timeLeft;
        int daysLeft = 0;
    };
    // Grants the day's reward of a held tier when it is due (not yet given today, days left).
    static DailyAward GrantDailyAward(SubscriptionState tier);
    // Whether a held tier's daily reward is due today.
    static bool DailyAwardDue(SubscriptionState tier);
    // Ends every tier whose 30 days are over; true when one ended.
    static bool CheckExpiry();
    // Shows the daily reward of each tier due, one after another in the reward popup.
    static void OfferDailyAwards();

    static SubscriptionState CheckHasSubscription();
    static SubscriptionState ShowRecommentSub();
    static engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& defaultValue);
    static void WriteTimestamp(const std::string& key, const engine::DateTime& time);
    // The time left until a held tier ends, as the daily popup writes it: hours:minutes:seconds.
    static std::string TimeLeftText(SubscriptionState tier);
    static int DaysLeft(SubscriptionState tier);

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    static void OneTime(SubscriptionState tier);
    static void Daily(SubscriptionState tier);
    engine::Routine DailyAwardsInTurn();
};
