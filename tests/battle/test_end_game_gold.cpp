/*
 * Checks the gold paid at the end of a battle and the price of a revive against tables of expected
 * amounts. The managers are made on the stack with no scene or set-up, so each result depends only
 * on the arguments passed. The tables sit on both sides of each bracket edge and include levels
 * outside the brackets, because integer division and truncation make the off-by-one cases the
 * likely ones to break.
 */
#include "battle/EndGameGoldManager.h"
#include "battle/ReviveGold.h"

#include <gtest/gtest.h>

#include <limits>

TEST(EndGameGoldTest, LevelToGoldRewardAcrossEveryBracket) {
    struct Case {
        int level, difficulty, ratio, gold;
    };
    // Ratio 0 gives the undivided amount. Level 13 at difficulty 1 is 2300 x 1.25 = 2875; ratio 1
    // cuts that to whole hundreds (2800), ratio 10 gives 287 cut to 280, and ratio 3 keeps 958.
    // Difficulty 2 multiplies by 1.5.
    const Case cases[] = {
        // Level 0 and the first bracket.
        {0, 0, 0, 1000}, {0, 0, 1, 1000}, {1, 0, 0, 1100}, {12, 0, 1, 2200}, {12, 2, 1, 3300}, {7, 0, 10, 170},
        {5, 1, 100, 18}, {20, 0, 0, 3000},
        // 21..60: continuous at 20/21.
        {21, 0, 0, 3000}, {22, 0, 0, 3100}, {60, 0, 0, 5000}, {68, 2, 10, 780},
        // 61..100: continuous at 60/61.
        {61, 0, 0, 5000}, {63, 0, 0, 5100}, {100, 0, 0, 6300},
        // Above 100: the curve falls at 101.
        {101, 0, 0, 5800}, {104, 0, 0, 5900}, {140, 1, 0, 8500},
        // Difficulty in float, truncated before dividing; rounding only for ratios 1 and 10.
        {13, 1, 0, 2875}, {13, 1, 1, 2800}, {13, 1, 10, 280}, {13, 1, 100, 28}, {13, 1, 3, 958},
        // Negative levels fall in the first bracket.
        {-5, 0, 0, 500},
    };
    EndGameGoldManager m;
    for (const Case& c : cases)
        EXPECT_EQ(m.LevelToGoldReward(c.level, c.difficulty, c.ratio), c.gold) << c.level << "/" << c.difficulty << "/" << c.ratio;
}

TEST(EndGameGoldTest, CampaignBossGold) {
    struct Case {
        int level, ratio, vip, gold;
    };
    // Only levels divisible by four pay, by boss number level / 4: level 40 is boss 10 and pays
    // 1200. Gold doubles from VIP 4 on, so VIP 3 still gives 1500 at level 68.
    const Case cases[] = {{4, 0, 0, 300},   {40, 0, 0, 1200},  {44, 0, 0, 1200}, {48, 0, 0, 1300}, {68, 0, 0, 1500},
                          {4, 0, 4, 600},   {68, 0, 12, 3000}, {68, 0, 3, 1500}, {13, 0, 0, 0},    {13, 0, 5, 0},
                          {40, 10, 0, 120}, {40, 10, 4, 240},  {0, 0, 0, 0}};
    EndGameGoldManager m;
    for (const Case& c : cases) {
        EXPECT_EQ(m.CampainGoldBossReward(c.level, 2, c.ratio, c.vip), c.gold) << c.level << "/" << c.vip;
        // The difficulty does not change boss gold.
        EXPECT_EQ(m.CampainGoldBossReward(c.level, 0, c.ratio, c.vip), c.gold);
    }
    EXPECT_EQ(m.TotalCampainGoldReward(12, 0, 1, 0), 2700);
    EXPECT_EQ(m.TotalCampainGoldReward(13, 0, 1, 0), 2300);
    // Level part 1800 x 1.25 = 2250, cut to 2200; boss 2 pays 400, doubled by VIP 4.
    EXPECT_EQ(m.TotalCampainGoldReward(8, 1, 1, 4), 2200 + 800);
}

TEST(EndGameGoldTest, BossModeGold) {
    struct Case {
        int boss, ratio, difficulty, gold;
    };
    // Ratio comes before difficulty here, unlike in LevelToGoldReward. Boss 3 at difficulty 2 pays
    // 500 x 1.5 = 750, unlike campaign boss gold, which ignores difficulty.
    const Case cases[] = {{0, 0, 0, 0},     {1, 0, 0, 300},    {10, 0, 0, 1200}, {11, 0, 0, 1200},
                          {12, 0, 0, 1300}, {3, 0, 2, 750},    {3, 10, 2, 75},   {17, 1, 1, 1875},
                          {35, 0, 0, 2400}};
    EndGameGoldManager m;
    for (const Case& c : cases)
        EXPECT_EQ(m.LevelBossToGoldReward(c.boss, c.ratio, c.difficulty), c.gold) << c.boss;
}

TEST(EndGameGoldTest, EndlessGold) {
    EndGameGoldManager m;
    using B = EndGameGoldManager::PassedBoss;
    struct Case {
        int wave;
        std::vector<B> bosses;
        int gold;
    };
    // A passed boss adds a tenth of its boss gold: levels 8 and 40 add 40 + 120 to the 1320 of
    // wave 50.
    const Case cases[] = {{1, {}, 0},
                          {2, {}, 10},
                          {11, {}, 150},
                          {50, {}, 1320},
                          {50, {B{8}, B{40}}, 1480},
                          {0, {}, 0}, // wave 0: 5 x -1 = -5, truncated toward zero to 0 tens
                          {1, {B{3}, B{-3}}, 0},
                          {1, {B{4}}, 30}};
    for (const Case& c : cases) EXPECT_EQ(m.TotalEndlessGoldReward(c.wave, c.bosses), c.gold) << c.wave;

    const std::pair<int, int> waves[] = {{0, 0}, {1, 0}, {2, 10}, {11, 150}, {50, 1320}};
    for (auto [w, g] : waves) EXPECT_EQ(m.EndlessWaveGoldReward(w), g) << w;
}

TEST(ReviveGoldTest, CampaignAndEndlessBands) {
    ReviveGold r;
    // Each difficulty step adds 1000, so level 35 at difficulty 2 costs 3000 + 2000. Levels below
    // 1 fall through to the top price.
    const std::tuple<int, int, int> campaign[] = {
        {1, 0, 1000},   {10, 0, 1000},  {11, 0, 2000},  {30, 0, 2000},  {31, 0, 3000},  {35, 2, 5000},
        {60, 0, 3000},  {61, 0, 4000},  {100, 1, 5000}, {101, 0, 5000}, {150, 0, 5000}, {151, 0, 6000},
        {0, 0, 6000},   {-4, 0, 6000},  {68, 2, 6000}};
    for (auto [level, d, price] : campaign) EXPECT_EQ(r.CampainReviveGold(level, d), price) << level << "/" << d;
    // A wild difficulty from a broken save saturates instead of wrapping.
    EXPECT_EQ(r.CampainReviveGold(1, std::numeric_limits<int>::max()), std::numeric_limits<int>::max());

    const std::pair<int, int> endless[] = {{1, 1000},  {2, 2000},  {4, 2000},  {5, 3000},  {9, 3000},
                                           {10, 4000}, {15, 4000}, {16, 4000}, {17, 5000}, {23, 5000},
                                           {24, 6000}, {99, 6000}, {0, 6000},  {-1, 6000}};
    for (auto [stage, price] : endless) EXPECT_EQ(r.EndlessReviveGold(stage), price) << stage;
}
