#pragma once
// The world boss's turn economy as every screen reads it: the turns in hand (one default, the
// cap, wherever it is read), the cap and the wait for a free turn by VIP level, the due time of
// the next free turn, the trusted clock the timers count on, and the ten damage milestones.
#include "engine/DateTime.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>

namespace WorldBossTurns {

inline constexpr const char* TURNS = "TotalTurnPlayBossMode";
inline constexpr const char* DUE = "IntervalTime";
inline constexpr const char* STARTED = "TimePlayBossWorld";
inline constexpr const char* FREE_TURN = "FreeTurnByVideo";
inline constexpr const char* NEXT_MILESTONE = "CheckClaimAwardBossWorld";
inline constexpr const char* TOTAL_DAMAGE = "DamgeInBosWolrd";
// The latest time the device clock has shown the timers (only kept while it stands in for the
// trusted clock).
inline constexpr const char* CLOCK_SEEN = "BossWorldClockSeen";
inline constexpr int MILESTONES = 10;

// VIP above 10 holds 5 turns and waits 15 minutes for each; everyone else 3 and 30.
int Cap(int vip);
int WaitMinutes(int vip);
// The turns in hand; a fresh install holds a full stock.
int Stored(int vip);
void Store(int turns);

// Now on the trusted clock. Where it fell back to the device clock, time never runs backwards
// for the turn timers: a clock moved back reads as the latest time already seen.
engine::DateTime Now();

// A date kept under a key in the binary form; the default when it is missing, "0" or unreadable.
engine::DateTime ReadTimestamp(const std::string& key, const engine::DateTime& defaultValue);
void WriteTimestamp(const std::string& key, const engine::DateTime& time);

// The damage that reaches milestone a (entry 0 is the start, 0).
float Target(int milestone);
enum class RewardKind { Gold, Crystal, NormalChest, EpicChest };
struct Milestone {
    RewardKind kind;
    int amount;
};
// The reward of milestone a (1 to 10).
Milestone RewardOf(int milestone);
// The milestone to claim next, 1 to 10; 11 when all are claimed.
int NextMilestone();

} // namespace WorldBossTurns

namespace WorldBossTurns {
// After a lost turn (or one left with the back key): a turn taken from a full stock starts the
// free-turn timer from now, and the timer runs again.
void RestartAfterLoss(int vip);
// After a won turn: the timer starts from now with at most 2 turns left or after a turn from a full
// stock, and runs again.
void RestartAfterWin(int vip);
} // namespace WorldBossTurns
