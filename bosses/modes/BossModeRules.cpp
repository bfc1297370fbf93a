/*
 * Lookups and key building for the boss mode, with the player's progress read from Prefs. A list
 * position leads to a level and a chest index; the level gives the star and crystal keys, the
 * chest index gives the claim flag and the reward. Level 72 breaks the plain numbering: its chest
 * is 1000 while its reward is entry 29 of the table, so chest and reward indexes must be converted
 * before one is used as the other.
 */
#include "bosses/modes/BossModeRules.h"

#include "state/GAMESTATE.h"
#include "state/SyncDataUtil.h"

#include "engine/Prefs.h"

#include <algorithm>
#include <array>

namespace BossModeRules {

namespace {

using engine::Prefs;

// The amounts by reward index.
constexpr std::array<int, BOSS_COUNT> REWARD = {1000, 1, 1, 1, 2000, 1, 1, 1, 3000, 1, 2, 1, 4000, 1, 2, 1, 5000, 2,
                                                1,    6000, 2, 3, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1};
// Chest 1000 is paid from this entry, so 29 is not a chest index itself and KindOfChest answers
// None for it.
constexpr int LEVEL_72_ENTRY = 29;
constexpr int LEVEL_72_CHEST = 1000;

// The kind of each chest index of the table (0 to 28, 30 to 34; 29 stands for chest 1000).
ChestKind KindOfChest(int chestIndex) {
    if (chestIndex == LEVEL_72_CHEST) return ChestKind::Crystal;
    if (chestIndex < 0 || chestIndex >= BOSS_COUNT || chestIndex == LEVEL_72_ENTRY) return ChestKind::None;
    // Chest 16 still fits the cycle (16 % 4 = 0, gold). From 17 on the kinds are spelled out,
    // because 18 is epic where the cycle would give crystal.
    if (chestIndex <= 16) {
        // Gold, normal, crystal, epic, over and over.
        static constexpr ChestKind CYCLE[4] = {ChestKind::Gold, ChestKind::Normal, ChestKind::Crystal, ChestKind::Epic};
        return CYCLE[chestIndex % 4];
    }
    switch (chestIndex) {
    case 17: return ChestKind::Normal;
    case 18: return ChestKind::Epic;
    case 19: return ChestKind::Gold;
    case 20: return ChestKind::Normal;
    case 21: return ChestKind::Crystal;
    default: return ChestKind::Epic;
    }
}

} // namespace

// Level 72 gives 72 / 4 - 1 = 17. A level below 4 would give -1 and is held at 0.
int PositionOfLevel(int level) { return std::clamp(level / 4 - 1, 0, BOSS_COUNT - 1); }

std::string StarKey(int level) { return "StarBoss" + std::to_string(level); }
int Stars(int level) { return Prefs::GetInt(StarKey(level), 0); }

// Difficulty 1 at level 12 gives "CrystalDrop112". The difficulty is a single digit, so the joined
// number cannot be read two ways.
std::string CrystalKey(int difficulty, int level) { return "CrystalDrop" + std::to_string(difficulty) + std::to_string(level); }

int CrystalCap(int position) {
    const auto& caps = SyncDataUtil::maxValueCr;
    return caps[static_cast<size_t>(std::clamp(position, 0, static_cast<int>(caps.size()) - 1))];
}

int ChestIndexOfPosition(int position) {
    int level = LevelOfPosition(position);
    if (level == 72) return LEVEL_72_CHEST;
    // Position 18 (level 76) gives chest 17 and position 29 (level 120) gives 28, while position
    // 30 keeps 30. That leaves 29 free for the table entry of level 72.
    if (level >= 76 && level <= 120) return position - 1;
    return position;
}

int RewardIndexOfPosition(int position) {
    if (position >= 18 && position <= 29) return position - 1;
    if (position == 17) return LEVEL_72_ENTRY;
    return position;
}

int ChestIndexOfReward(int rewardIndex) { return rewardIndex == LEVEL_72_ENTRY ? LEVEL_72_CHEST : rewardIndex; }

std::string ClaimKey(int chestIndex) { return std::string(GAMESTATE::CLAIM_CHEST_BOSS) + std::to_string(chestIndex); }
bool Claimed(int chestIndex) { return Prefs::GetInt(ClaimKey(chestIndex), 0) != 0; }

int RewardAmount(int rewardIndex) {
    if (rewardIndex < 0 || rewardIndex >= BOSS_COUNT) return 0;
    return REWARD[static_cast<size_t>(rewardIndex)];
}

ChestReward RewardOfChest(int chestIndex) {
    ChestReward r;
    r.kind = KindOfChest(chestIndex);
    if (r.kind == ChestKind::None) return r;
    // Chest 1000 lies far past the table, so it is swapped for entry 29 first: amount 3, label
    // "x3".
    r.amount = RewardAmount(chestIndex == LEVEL_72_CHEST ? LEVEL_72_ENTRY : chestIndex);
    std::string number = std::to_string(r.amount);
    // Gold has no "x" (but chest 19's does); chest 20's normal chests have none either.
    bool times = r.kind == ChestKind::Gold ? chestIndex == 19 : chestIndex != 20;
    r.label = times ? "x" + number : number;
    return r;
}

int DropChance(int difficulty, bool crystalSubscription) {
    static constexpr int BASE[3] = {20, 30, 40};
    static constexpr int RAISED[3] = {30, 45, 60};
    // A difficulty outside 1 to 3 is held at the nearer end. Difficulty 2 becomes index 1: 30
    // percent, or 45 with the subscription.
    int d = std::clamp(difficulty, 1, 3) - 1;
    return crystalSubscription ? RAISED[d] : BASE[d];
}

bool CrystalSubscription() { return Prefs::GetInt("Crystal_Subcription", 0) == 1; }

} // namespace BossModeRules
