#pragma once
// The boss mode's numbers: the 35 bosses by list position (position i is the boss of campaign
// level 4 (i + 1)), their stars and crystal counters, the chest each boss carries and the crystal
// drop chances of the three difficulties.
#include <string>

namespace BossModeRules {

inline constexpr int BOSS_COUNT = 35;
inline constexpr int LAST_LEVEL = 4 * BOSS_COUNT;

// Kinds of a boss's one-time chest, as the chest panel names them.
enum class ChestKind { None = 0, Gold = 1, Crystal = 2, Normal = 3, Epic = 4 };

struct ChestReward {
    ChestKind kind = ChestKind::None;
    int amount = 0;
    // The text beside the icon.
    std::string label;
};

inline int LevelOfPosition(int position) { return 4 * position + 4; }
// Whether a level is one of the boss mode's bosses.
inline bool IsBossLevel(int level) { return level >= LevelOfPosition(0) && level <= LAST_LEVEL && level % 4 == 0; }
// The list position of a boss level, clamped into the list.
int PositionOfLevel(int level);

// "StarBoss" + level: the boss's stars, 0 to 3.
std::string StarKey(int level);
int Stars(int level);
// "CrystalDrop" + difficulty + level (digits joined): crystals that boss has dropped so far at
// difficulty 1 easy, 2 medium or 3 hard.
std::string CrystalKey(int difficulty, int level);
// The crystal cap of the boss at a list position.
int CrystalCap(int position);

// The chest named for the boss at a list position: the position for levels up to 68 and from 124,
// 1000 for level 72, the position - 1 for levels 76 to 120.
int ChestIndexOfPosition(int position);
// The entry of the reward table a position pays: the position - 1 for positions 18 to 29, entry 29
// for position 17 (level 72), the position otherwise.
int RewardIndexOfPosition(int position);
// The chest index the claimed flag of a reward index is stored under (entry 29 is chest 1000).
int ChestIndexOfReward(int rewardIndex);
// "ClaimChestBoss" + chest index: 1 once claimed.
std::string ClaimKey(int chestIndex);
bool Claimed(int chestIndex);
// The reward shown for a chest index; kind None for an index outside the table.
ChestReward RewardOfChest(int chestIndex);
// The amount of a reward-table entry; 0 outside the table.
int RewardAmount(int rewardIndex);

// The crystal drop chance in percent of a difficulty (1 to 3), raised by the crystal subscription.
int DropChance(int difficulty, bool crystalSubscription);
bool CrystalSubscription();

} // namespace BossModeRules
