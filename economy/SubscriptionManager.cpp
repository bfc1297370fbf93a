/*
 * Keeps three subscription tiers in Prefs and pays their rewards. A tier has four records: an
 * owned flag, a count of daily rewards given, an end time and the date of the last daily reward.
 * GetSubscription writes them all and pays; later CheckExpiry drops the tiers whose end has
 * passed, DailyAwardDue decides whether a day's reward is open, and Daily counts and pays it.
 * CheckExpiry has to run before the due check, because Held looks at the flag alone. The tier on
 * offer is kept apart in showSubscription and picked anew when a tier is bought or ends.
 */
#include "economy/SubscriptionManager.h"

#include "core/TimeFromToGoogle.h"
#include "economy/InAppGrants.h"
#include "economy/UIRewardAll.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"

#include <algorithm>

using engine::DateTime;
using engine::Prefs;
using engine::TimeSpan;

NR_COMPONENT(SubscriptionManager) {}

namespace {

constexpr SubscriptionState TIERS[3] = {SubscriptionState::GoldenSubscription, SubscriptionState::CrystalSubcription,
                                        SubscriptionState::LegendarySubscription};

// Maps the tiers 1..3 to the array places 0..2. Nothing gives -1, which IsTier rejects, so the key
// functions return an empty string for it and never index outside their arrays.
int Index(SubscriptionState tier) { return static_cast<int>(tier) - 1; }
bool IsTier(SubscriptionState tier) { return Index(tier) >= 0 && Index(tier) < 3; }

// The day a tier's daily reward was last given, on the trusted clock.
std::string GivenKey(SubscriptionState tier) { return "DayAwardSubscription" + std::to_string(static_cast<int>(tier)); }

DateTime Now() { return TimeFromToGoogle::Now(); }


void ShowList(std::vector<int> kinds, std::vector<int> amounts) { UIRewardAll::ShowItem(kinds, amounts, false, false, 0, "", 0); }

// What a tier's daily reward shows.
void DailyList(SubscriptionState tier, std::vector<int>& kinds, std::vector<int>& amounts) {
    using K = TypeRewardAll;
    auto k = [](K kind) { return static_cast<int>(kind); };
    // Only describes the reward for the popup; Daily pays it. An amount changed in one has to be
    // changed in the other, or the popup shows something else than was given.
    switch (tier) {
    case SubscriptionState::GoldenSubscription:
        kinds = {k(K::GOLD), k(K::ITEM_POWER), k(K::ITEM_SUPER)};
        amounts = {1000, 1, 1};
        break;
    case SubscriptionState::CrystalSubcription:
        kinds = {k(K::CRYSTAL), k(K::ITEM_MISSILE), k(K::ITEM_SHIELD)};
        amounts = {5, 1, 1};
        break;
    case SubscriptionState::LegendarySubscription:
        kinds = {k(K::NORMAL_CHEST), k(K::EPIC_CHEST), k(K::ITEM_LIFE)};
        amounts = {1, 1, 1};
        break;
    default: break;
    }
}

} // namespace

// These strings are keys of saved data, so their spelling has to stay: a respelled key finds no
// value in an existing save.
const char* SubscriptionManager::OwnedKey(SubscriptionState tier) {
    static const char* const KEYS[3] = {"Golden_Subscription", "Crystal_Subcription", "Legendary_Subscription"};
    return IsTier(tier) ? KEYS[Index(tier)] : "";
}

const char* SubscriptionManager::DaysKey(SubscriptionState tier) {
    static const char* const KEYS[3] = {"TotalDayInGoldSubscription", "TotalDayInCrystalSubscription", "TotalDayInLegendarySubscription"};
    return IsTier(tier) ? KEYS[Index(tier)] : "";
}

// These names differ from those of OwnedKey by the underscore alone, but hold a timestamp and not
// a flag.
const char* SubscriptionManager::ExpiryKey(SubscriptionState tier) {
    static const char* const KEYS[3] = {"GoldenSubscription", "CrystalSubcription", "LegendarySubscription"};
    return IsTier(tier) ? KEYS[Index(tier)] : "";
}

// Reads the flag and not the end time, so a tier past its end still counts as held until
// CheckExpiry has run.
bool SubscriptionManager::Held(SubscriptionState tier) { return IsTier(tier) && Prefs::GetInt(OwnedKey(tier), 0) == 1; }

void SubscriptionManager::Start() { showSubscription = CheckHasSubscription(); }

// ------------------------------------------------------------------------------------------ buying

void SubscriptionManager::GetSubscription(SubscriptionState tier) {
    if (!IsTier(tier)) {
        engine::Log::Error("store: a subscription of tier {} was bought; there is none", static_cast<int>(tier));
        return;
    }
    WriteTimestamp(ExpiryKey(tier), Now().AddDays(DAYS));
    Prefs::SetInt(OwnedKey(tier), 1);
    // The count starts at 0 so that Daily below raises it to 1: the day of purchase is the first
    // of the 30 rewards.
    Prefs::SetInt(DaysKey(tier), 0);
    // A day already given under an earlier purchase does not hold back the new first day.
    Prefs::DeleteKey(GivenKey(tier));
    OneTime(tier);
    Daily(tier);
    // Comes last, because the tier just bought is held by now and must no longer be the one on
    // offer.
    showSubscription = CheckHasSubscription();
}

void SubscriptionManager::OneTime(SubscriptionState tier) {
    using K = TypeRewardAll;
    auto k = [](K kind) { return static_cast<int>(kind); };
    // The list shows this payment together with the first daily reward, which GetSubscription pays
    // right after: 6000 + 1000 = 7000 gold, 25 + 5 = 30 crystals, 10 + 1 = 11 epic chests. The
    // entries of 1 come from Daily alone.
    switch (tier) {
    case SubscriptionState::GoldenSubscription:
        GoldInapp::UpdateGold(6000, CollectGold::Subscription);
        ShowList({k(K::GOLD), k(K::ITEM_POWER), k(K::ITEM_SUPER)}, {7000, 1, 1});
        break;
    case SubscriptionState::CrystalSubcription:
        GoldInapp::UpdateCrystal(25, CollectCrystal::Subscription);
        ShowList({k(K::CRYSTAL), k(K::ITEM_MISSILE), k(K::ITEM_SHIELD)}, {30, 1, 1});
        break;
    case SubscriptionState::LegendarySubscription:
        ItemManager::Instance()->AddEpicChest(10);
        ShowList({k(K::EPIC_CHEST), k(K::NORMAL_CHEST), k(K::ITEM_LIFE)}, {11, 1, 1});
        break;
    default: break;
    }
}

void SubscriptionManager::GetAwardByGoldenSubscriptionOneTime() { OneTime(SubscriptionState::GoldenSubscription); }
void SubscriptionManager::GetAwardByCrystalSubscriptionOneTime() { OneTime(SubscriptionState::CrystalSubcription); }
void SubscriptionManager::GetAwardByLegendarySubscriptionOneTime() { OneTime(SubscriptionState::LegendarySubscription); }

// Pays without asking whether the tier is held or the reward due; InitSubscriptionManager and
// GrantDailyAward ask first, and GetSubscription has just reset the records.
void SubscriptionManager::Daily(SubscriptionState tier) {
    // A negative count is taken as 0 and the result stops at 30: -2 gives 1, 4 gives 5, and 30
    // stays 30.
    Prefs::SetInt(DaysKey(tier), std::min(DAYS, std::max(0, Prefs::GetInt(DaysKey(tier), 0)) + 1));
    // Only the date is kept, as DailyAwardDue compares dates and not hours: a reward given at
    // 23:50 leaves the next one open at 00:10.
    WriteTimestamp(GivenKey(tier), Now().Date());
    ItemManager* items = ItemManager::Instance();
    switch (tier) {
    case SubscriptionState::GoldenSubscription:
        GoldInapp::UpdateGold(1000, CollectGold::Subscription);
        InAppGrants::AddBoosters(3, 1);
        InAppGrants::AddBoosters(4, 1);
        break;
    case SubscriptionState::CrystalSubcription:
        GoldInapp::UpdateCrystal(5, CollectCrystal::Subscription);
        InAppGrants::AddBoosters(7, 1);
        InAppGrants::AddBoosters(5, 1);
        break;
    case SubscriptionState::LegendarySubscription:
        items->AddEpicChest(1);
        items->AddNormalChest(1);
        InAppGrants::AddBoosters(6, 1);
        break;
    default: break;
    }
}

void SubscriptionManager::GetDailyAwardByGoldenSubscription() { Daily(SubscriptionState::GoldenSubscription); }
void SubscriptionManager::GetDailyAwardByCrystalSubscription() { Daily(SubscriptionState::CrystalSubcription); }
void SubscriptionManager::GetDailyAwardLegendarySubscription() { Daily(SubscriptionState::LegendarySubscription); }

void SubscriptionManager::InitSubscriptionManager() {
    // Has to come first: a tier that has ended loses its flag here and is not paid once more by
    // the loop.
    CheckExpiry();
    for (SubscriptionState tier : TIERS)
        if (DailyAwardDue(tier)) Daily(tier);
}

// ------------------------------------------------------------------------------------------ days

bool SubscriptionManager::CheckExpiry() {
    bool ended = false;
    DateTime now = Now();
    for (SubscriptionState tier : TIERS) {
        if (!Held(tier)) continue;
        DateTime none = DateTime::MinValue();
        DateTime expiry = ReadTimestamp(ExpiryKey(tier), none);
        if (expiry == none) {
            // A held tier without its end (an older save): the days it has left run from now.
            int left = std::max(0, DAYS - std::max(0, Prefs::GetInt(DaysKey(tier), 0)));
            expiry = now.AddDays(left);
            WriteTimestamp(ExpiryKey(tier), expiry);
            engine::Log::Warn("subscription {}: no end was stored; it ends in {} days", static_cast<int>(tier), left);
        }
        if (now < expiry) continue;
        // Only the flag goes. The count, the end and the last date stay in Prefs until
        // GetSubscription resets them.
        Prefs::SetInt(OwnedKey(tier), 0);
        engine::Log::Info("subscription {}: its 30 days are over", static_cast<int>(tier));
        ended = true;
    }
    // A tier that has ended can be sold again, so the offer is picked anew.
    if (ended) showSubscription = CheckHasSubscription();
    return ended;
}

bool SubscriptionManager::DailyAwardDue(SubscriptionState tier) {
    // Thirty days from the hour of purchase touch 31 dates: bought at noon on the 1st, a tier is
    // held until noon on the 31st. The count is what keeps that last date from paying a 31st
    // reward.
    if (!Held(tier) || Prefs::GetInt(DaysKey(tier), 0) >= DAYS) return false;
    // With no date stored the default is MinValue, which is never today, so the reward is due.
    DateTime given = ReadTimestamp(GivenKey(tier), DateTime::MinValue());
    return given.Date() != Now().Date();
}

// Counts the rewards still to come and does not look at the end time: 5 given leaves 25.
int SubscriptionManager::DaysLeft(SubscriptionState tier) { return std::max(0, DAYS - Prefs::GetInt(DaysKey(tier), 0)); }

std::string SubscriptionManager::TimeLeftText(SubscriptionState tier) {
    DateTime now = Now();
    // A missing end reads as now and a passed one is raised to zero, so both give 0:0:0. The parts
    // are not padded: 5 hours, 3 minutes and 9 seconds give 5:3:9.
    TimeSpan left = ReadTimestamp(ExpiryKey(tier), now) - now;
    if (left < TimeSpan::Zero()) left = TimeSpan::Zero();
    return std::to_string(left.Hours()) + ":" + std::to_string(left.Minutes()) + ":" + std::to_string(left.Seconds());
}

SubscriptionManager::DailyAward SubscriptionManager::GrantDailyAward(SubscriptionState tier) {
    DailyAward award;
    CheckExpiry();
    // The caller learns from granted being false, with both lists empty, that nothing was given.
    if (!DailyAwardDue(tier)) return award;
    // Must come before DaysLeft, which reads the count raised here: a count of 4 becomes 5, and
    // daysLeft is 25.
    Daily(tier);
    award.granted = true;
    DailyList(tier, award.kinds, award.amounts);
    award.timeLeft = TimeLeftText(tier);
    award.daysLeft = DaysLeft(tier);
    return award;
}

void SubscriptionManager::OfferDailyAwards() {
    CheckExpiry();
    bool due = false;
    for (SubscriptionState tier : TIERS) due = due || DailyAwardDue(tier);
    if (!due) return;
    SubscriptionManager* manager = Instance();
    manager->StartRoutine(manager->DailyAwardsInTurn());
}

engine::Routine SubscriptionManager::DailyAwardsInTurn() {
    for (SubscriptionState tier : TIERS) {
        // Asked again at each turn, because the wait for the tier before can run past midnight, or
        // the reward can have been given elsewhere meanwhile.
        if (!DailyAwardDue(tier)) continue;
        UIRewardAll::ShowSubscription(static_cast<int>(tier));
        // The next tier's reward once the player has taken this one.
        co_await engine::WaitUntil([] {
            // Looked up at each poll and not kept, since the popup can go away during the wait;
            // without one the wait ends. While it exists, either panel being active holds the next
            // tier back.
            UIRewardAll* popup = UIRewardAll::instance();
            if (!popup) return true;
            engine::SceneObject* fly = popup->uiReward.Get();
            engine::SceneObject* result = popup->uiRewardResult.Get();
            return !(fly && fly->activeSelf()) && !(result && result->activeSelf());
        });
    }
}

// ------------------------------------------------------------------------------------------ the offer

SubscriptionState SubscriptionManager::ShowRecommentSub() {
    DateTime now = Now();
    int stored = Prefs::GetInt("DayShowSub", 0);
    // With nothing stored yet, golden becomes the offer and today its day.
    if (stored == 0) {
        Prefs::SetInt("DayShowSub", 1);
        WriteTimestamp("lastDay", now);
        return SubscriptionState::GoldenSubscription;
    }
    DateTime last = ReadTimestamp("lastDay", now);
    // As long as last is not after now, the three tests hold together only on the same date: 31
    // January against 1 February fails on the month, and December against the next January fails
    // on the year.
    if (last.Year() >= now.Year() && last.Month() >= now.Month() && last.Day() >= now.Day()) return static_cast<SubscriptionState>(stored);
    // After legendary comes golden again, so 3 goes to 1. The new number is not stored here;
    // CheckHasSubscription stores the tier it settles on, which can lie further along.
    int next = stored >= 3 ? 1 : stored + 1;
    WriteTimestamp("lastDay", now);
    return static_cast<SubscriptionState>(next);
}

SubscriptionState SubscriptionManager::CheckHasSubscription() {
    int r = static_cast<int>(ShowRecommentSub());
    if (r < 1 || r > 3) return SubscriptionState::Nothing;
    // Goes round the ring from r to the first tier not held. With r = 2 and crystal held, step 0
    // gives 2 and step 1 gives (1 + 1) % 3 + 1 = 3, legendary. That tier is stored, so later calls
    // on the same day start from it.
    for (int step = 0; step < 3; ++step) {
        SubscriptionState tier = static_cast<SubscriptionState>((r - 1 + step) % 3 + 1);
        if (Held(tier)) continue;
        Prefs::SetInt("DayShowSub", static_cast<int>(tier));
        return tier;
    }
    return SubscriptionState::Nothing;
}

DateTime SubscriptionManager::ReadTimestamp(const std::string& key, const DateTime& defaultValue) {
    return ItemManager::ReadTimestamp(key, defaultValue);
}

void SubscriptionManager::WriteTimestamp(const std::string& key, const DateTime& time) { ItemManager::WriteTimestamp(key, time); }
