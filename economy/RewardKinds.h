#pragma once
// The kinds of reward the game hands out, the icon each one has (the same in the reward popup, the
// shop and the packs) and how an amount of it is written.
#include <array>
#include <string>

// The popup's icon of kind k is its sprite k - 1.
enum class TypeRewardAll {
    GOLD = 1, CRYSTAL = 2, ITEM_POWER = 3, ITEM_SUPER = 4, ITEM_SHIELD = 5, ITEM_LIFE = 6, ITEM_MISSILE = 7,
    NUM_SPACE2 = 8, NUM_SPACE3 = 9, NUM_SPACE4 = 10, NUM_SPACE5 = 11, NUM_SPACE6 = 12, NUM_SPACE7 = 13, NUM_SPACE8 = 14,
    NUM_SPACE9 = 15, NUM_SPACE10 = 16,
    UNLOCK_SPACE4 = 17, UNLOCK_SPACE5 = 18, UNLOCK_SPACE6 = 19, UNLOCK_SPACE7 = 20, UNLOCK_SPACE8 = 21, UNLOCK_SPACE9 = 22,
    PIECE = 23, NORMAL_CHEST = 24, EPIC_CHEST = 25, COIN_EVENT = 26, CARD_DAMAGE = 27, CARD_POWER = 28, CARD_SHIELD = 29,
    CARD_SLOW_BULLET = 30, CARD_TIME_SUPER_4 = 31, CARD_POWER_4 = 32, ITEM_BOMB = 33, TICKET_MINISHIP = 34,
    CARD_QUEST_DROP = 35, CARD_DRONE_TIME = 36, SUPER_WING_3 = 37
};

namespace RewardKinds {

inline constexpr int COUNT = 37;

inline constexpr std::array<const char*, COUNT> SPRITES = {
        "reward_gold",          "reward_crystal",        "reward_power",          "reward_super",        "reward_shield",
        "reward_life",          "reward_missile",        "reward_ticket_ship2",   "reward_ticket_ship3", "reward_ticket_ship4",
        "reward_ticket_ship5",  "reward_ticket_ship6",   "reward_ticket_ship7",   "reward_ticket_ship8", "reward_ticket_ship9",
        "reward_ticket_ship10", "reward_ship4",          "reward_ship5",          "reward_ship6",        "reward_ship7",
        "reward_ship8",         "reward_ship9",          "reward_piece",          "reward_chest",        "reward_chest_epic",
        "reward_event_coin",    "reward_card_damage",    "reward_card_power",     "reward_card_shield",  "reward_card_slow_bullet",
        "reward_card_super_time", "reward_card_power_max", "reward_bomb",         "reward_drone_ticket", "reward_card_quest_drop",
        "reward_card_drone_time", "reward_super_wing"};

// The icon of kind 1..37 (empty for another number).
inline const char* Sprite(int kind) { return kind >= 1 && kind <= COUNT ? SPRITES[static_cast<size_t>(kind - 1)] : ""; }

// `unlocked` for an amount of 0, whatever the kind; else gold grouped in thousands, any other
// kind "x" and the amount.
std::string AmountText(int kind, int amount, const std::string& unlocked);

} // namespace RewardKinds
