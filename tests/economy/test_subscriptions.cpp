// Subscriptions on the trusted clock: the day-by-day offer across month and year ends, a purchase
// through the offer popup, the daily reward once a day on the home screen, and the end after 30
// days with the bonus flag gone.
#include "EconomyRun.h"

#include "economy/SubscriptionManager.h"
#include "economy/UiSubscription.h"

namespace {

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

class SubscriptionTest : public EconomyRun {
protected:
    // Keeps the tier in the manager's static as well as returning it. BuyOffered names no tier of
    // its own, so a test calls this first to settle what is on offer.
    static SubscriptionState Offered() {
        SubscriptionManager::showSubscription = SubscriptionManager::CheckHasSubscription();
        return SubscriptionManager::showSubscription;
    }
    // The ASSERT leaves just this helper when the tap fails; the calling test carries on to its
    // own checks.
    void BuyOffered() {
        UiSubscription::Show(nullptr);
        Seconds(0.4);
        ASSERT_TRUE(Tap("[PopupManager]/Parent/UiSubscription/Buy"));
        WaitForStore();
    }
    // The list is read before the claim is tapped, since the tap takes the popup away. With no
    // result on screen the tap is skipped.
    std::vector<std::pair<std::string, std::string>> Rewards() {
        Seconds(1.3);
        auto list = RewardList();
        if (RewardResultShown()) Tap("UIRewardAll/Result/Panel/Claim");
        return list;
    }
};

TEST_F(SubscriptionTest, TheOfferMovesOneTierADayAcrossMonthAndYearEnds) {
    using S = SubscriptionState;
    struct Step {
        DateTime day;
        S offered;
    };
    // A change of date moves the offer one tier however many days have passed: 1 January gives
    // Legendary, and 31 January, thirty days on, gives Golden, the next in the cycle. A second
    // look on the same date repeats the tier. From 31 January to 1 February the day number falls,
    // yet the offer still moves.
    const Step steps[] = {{DateTime(2026, 12, 30, 9, 0, 0), S::GoldenSubscription},  {DateTime(2026, 12, 30, 23, 0, 0), S::GoldenSubscription},
                          {DateTime(2026, 12, 31, 8, 0, 0), S::CrystalSubcription},   {DateTime(2027, 1, 1, 8, 0, 0), S::LegendarySubscription},
                          {DateTime(2027, 1, 31, 8, 0, 0), S::GoldenSubscription},    {DateTime(2027, 2, 1, 8, 0, 0), S::CrystalSubcription},
                          {DateTime(2027, 2, 1, 20, 0, 0), S::CrystalSubcription}};
    for (const Step& s : steps) {
        SetClock(s.day);
        EXPECT_EQ(Offered(), s.offered) << s.day.ToString();
    }
    // A last offer in a later month of an earlier year still moves on.
    SubscriptionManager::WriteTimestamp("lastDay", DateTime(2026, 11, 20, 8, 0, 0));
    // The last offer was Crystal, so the next is Legendary. Month 11 is greater than month 2, so a
    // comparison that left out the year would take the stored day for a later one.
    SetClock(DateTime(2027, 2, 5, 8, 0, 0));
    EXPECT_EQ(Offered(), S::LegendarySubscription);
}

TEST_F(SubscriptionTest, HeldTiersAreSkippedAndNothingIsOfferedOnceAllAreHeld) {
    using S = SubscriptionState;
    Prefs::SetInt("Golden_Subscription", 1);
    Prefs::SetInt("DayShowSub", 1);
    // With the last day set to now no day step is due, so what moves the offer on is the held tier
    // alone.
    SubscriptionManager::WriteTimestamp("lastDay", engine::DateTime::Now());
    EXPECT_EQ(Offered(), S::CrystalSubcription);
    Prefs::SetInt("Crystal_Subcription", 1);
    Prefs::SetInt("DayShowSub", 2);
    EXPECT_EQ(Offered(), S::LegendarySubscription);
    Prefs::SetInt("Legendary_Subscription", 1);
    EXPECT_EQ(Offered(), S::Nothing);
}

TEST_F(SubscriptionTest, ABoughtSubscriptionPaysDailyAndEndsAfterThirtyDays) {
    Open("Home");
    ASSERT_EQ(Offered(), SubscriptionState::GoldenSubscription);
    // Later totals are measured from here: 7,000 with the purchase, then 1,000 for the second day.
    int gold = GoldInapp::gold;
    BuyOffered();
    EXPECT_EQ(GoldInapp::gold, gold + 7000);
    EXPECT_EQ(ItemManager::numPower, 1);
    EXPECT_EQ(ItemManager::numSuper, 1);
    EXPECT_EQ(Prefs::GetInt("Golden_Subscription"), 1);
    // The purchase itself counts as day one, which is why 28 days are left after the next day's
    // reward: 30 - 2.
    EXPECT_EQ(Prefs::GetInt("TotalDayInGoldSubscription"), 1);
    EXPECT_EQ(Rewards(), (std::vector<std::pair<std::string, std::string>>{{"reward_gold", "7,000"}, {"reward_power", "x1"}, {"reward_super", "x1"}}));

    Open("Home");
    Seconds(1.3);
    EXPECT_EQ(GoldInapp::gold, gold + 7000) << "the first day's reward came with the purchase";

    MoveClock(TimeSpan::FromDays(1));
    Open("Home");
    Seconds(1.3);
    EXPECT_EQ(GoldInapp::gold, gold + 8000) << "the next day's reward on arrival";
    // rfind from position 0 returns 0 just when the text begins with the given words, so whatever
    // follows them is ignored.
    EXPECT_EQ(TextAt("UIRewardAll/Result/Panel/Sub/Time").rfind(Localized("title_day", 28), 0), 0u) << "28 days left";
    Tap("UIRewardAll/Result/Panel/Claim");
    Open("Home");
    Seconds(1.3);
    EXPECT_EQ(GoldInapp::gold, gold + 8000) << "once a day";

    // Together with the earlier day this is 32 days after the purchase. The days missed in between
    // are not paid afterwards: the gold stays at 8,000 above the start.
    MoveClock(TimeSpan::FromDays(31));
    Open("Home");
    Seconds(1.3);
    EXPECT_EQ(Prefs::GetInt("Golden_Subscription"), 0) << "its bonus goes with it";
    EXPECT_EQ(GoldInapp::gold, gold + 8000);
    EXPECT_NE(SubscriptionManager::showSubscription, SubscriptionState::Nothing) << "and it can be bought again";
}

TEST_F(SubscriptionTest, TheDailyRewardOfATierNotHeldIsNeitherGivenNorShown) {
    int gold = GoldInapp::gold;
    UIRewardAll::ShowSubscription(1);
    EXPECT_EQ(GoldInapp::gold, gold);
    EXPECT_EQ(UIRewardAll::instance(), nullptr);
    // Thirty days given: none left, and never fewer than none.
    Prefs::SetInt("Golden_Subscription", 1);
    // The stored time lies five days ahead while the count already stands at thirty; nothing may
    // be due even so.
    Prefs::SetInt("TotalDayInGoldSubscription", 30);
    SubscriptionManager::WriteTimestamp("GoldenSubscription", engine::DateTime::Now().AddDays(5));
    EXPECT_FALSE(SubscriptionManager::DailyAwardDue(SubscriptionState::GoldenSubscription));
    EXPECT_EQ(SubscriptionManager::DaysLeft(SubscriptionState::GoldenSubscription), 0);
    // 30 - 34 would be -4; the result is held at 0.
    Prefs::SetInt("TotalDayInGoldSubscription", 34);
    EXPECT_EQ(SubscriptionManager::DaysLeft(SubscriptionState::GoldenSubscription), 0);
}

} // namespace
