#pragma once
// The one-time reward of each VIP level as the reward popup shows it: two kinds with their amounts
// (a card shows 0). Claiming a level grants these (VipController) and the VIP screen shows them.
#include <array>

namespace VipRewards {

struct Row {
    int kindA, amountA, kindB, amountB;
};

// By level 1..12: gold 1, crystals 2, power 3, super 4, shield 5, life 6, normal and epic chests
// 24 and 25, and the cards 29 (shield), 30 (slow bullet), 31 (super time 4), 32 (power 4),
// 35 (quest drop 4) and 36 (drone time 4).
inline constexpr std::array<Row, 12> TABLE = {{{1, 1000, 29, 0},
                                               {2, 2, 3, 2},
                                               {1, 4000, 4, 2},
                                               {2, 5, 6, 5},
                                               {1, 10000, 2, 10},
                                               {5, 5, 30, 0},
                                               {2, 30, 5, 10},
                                               {1, 50000, 2, 50},
                                               {1, 100000, 31, 0},
                                               {2, 100, 32, 0},
                                               {24, 30, 35, 0},
                                               {25, 30, 36, 0}}};

} // namespace VipRewards
