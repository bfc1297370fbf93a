/*
 * Holds the rules for world-boss turns: how many a player can have, how long the wait for one is,
 * and what each milestone pays. Turn count, due time and next milestone are kept in Prefs, and
 * times pass through ReadTimestamp and WriteTimestamp. The two Restart functions set the due time
 * from Now, which does not run backwards.
 */
#include "bosses/modes/WorldBossTurns.h"

#include "core/TimeFromToGoogle.h"
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>

namespace WorldBossTurns {

namespace {
using engine::DateTime;
using engine::Prefs;

constexpr std::array<float, MILESTONES + 1> TARGET = {0, 4000, 10000, 20000, 30000, 50000, 80000, 120000, 170000, 250000, 400000};
// One shorter than TARGET, which starts with a 0 for milestone 0. Milestone 5 thus has target
// TARGET[5], 50000, and pays VALUE[4], one normal chest.
constexpr std::array<int, MILESTONES> VALUE = {1000, 2000, 3000, 5000, 1, 1, 2, 2, 1, 2};
} // namespace

// VIP 10 still has 3 turns and 30 minutes; 5 turns and 15 minutes begin at 11.
int Cap(int vip) { return vip > 10 ? 5 : 3; }
int WaitMinutes(int vip) { return vip > 10 ? 15 : 30; }

int Stored(int vip) { return Prefs::GetInt(TURNS, Cap(vip)); }
void Store(int turns) { Prefs::SetInt(TURNS, turns); }

DateTime Now() {
    DateTime now = TimeFromToGoogle::Now();
    if (TimeFromToGoogle::isUsingUnbiasedTime) return now;
    DateTime seen = ReadTimestamp(CLOCK_SEEN, DateTime());
    // Without unbiased time, the latest time seen acts as a floor: if 12:00 was stored and the
    // clock now says 11:00, the answer stays 12:00 until the clock passes it.
    if (now < seen) return seen;
    WriteTimestamp(CLOCK_SEEN, now);
    return now;
}

DateTime ReadTimestamp(const std::string& key, const DateTime& defaultValue) {
    std::string text = Prefs::GetString(key, "0");
    // A missing, empty or "0" entry gives the caller's default, and so does text that does not
    // parse.
    if (text.empty() || text == "0") return defaultValue;
    std::optional<DateTime> time = DateTime::FromBinaryString(text);
    if (!time) {
        engine::Log::ErrorOnce("the date under '" + key + "' cannot be read (" + text + "); it counts as now");
        return defaultValue;
    }
    return *time;
}

void WriteTimestamp(const std::string& key, const DateTime& time) { Prefs::SetString(key, time.ToBinaryString()); }

float Target(int milestone) { return TARGET[static_cast<size_t>(std::clamp(milestone, 0, MILESTONES))]; }

Milestone RewardOf(int milestone) {
    int a = std::clamp(milestone, 1, MILESTONES);
    RewardKind kind = a <= 4 ? RewardKind::Gold
                      : a == 5 || a == 7 ? RewardKind::NormalChest
                      : a == 6 || a == 8 ? RewardKind::Crystal
                                         : RewardKind::EpicChest;
    return {kind, VALUE[static_cast<size_t>(a - 1)]};
}

int NextMilestone() { return Prefs::GetInt(NEXT_MILESTONE, 1); }

} // namespace WorldBossTurns

namespace WorldBossTurns {

void RestartAfterLoss(int vip) {
    const int turns = Prefs::GetInt(TURNS, Cap(vip));
    GAMESTATE::isMaxTurnInBossWorld = false;
    // Only the first turn missing from a full count starts the wait, at 2 of 3 or 4 of 5; with
    // fewer left, the due time already set stands.
    if (turns == Cap(vip) - 1) WriteTimestamp(DUE, Now().AddMinutes(WaitMinutes(vip)));
}

void RestartAfterWin(int vip) {
    const int turns = Prefs::GetInt(TURNS, Cap(vip));
    GAMESTATE::isMaxTurnInBossWorld = false;
    // A positive wait in GAMESTATE takes precedence over the VIP rule, unlike after a loss.
    const int wait = GAMESTATE::timeWaitForOneTurn > 0 ? GAMESTATE::timeWaitForOneTurn : WaitMinutes(vip);
    if (turns <= 2 || turns == Cap(vip) - 1) WriteTimestamp(DUE, Now().AddMinutes(wait));
}

} // namespace WorldBossTurns
