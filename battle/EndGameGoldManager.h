#pragma once
// The gold curves of a run's end: campaign levels, their bosses, boss-mode bosses and endless runs.
// Stateless; 32-bit integer arithmetic, divisions truncating, the difficulty factor in float.
#include <vector>

class EndGameGoldManager {
public:
    // The campaign level of each passed endless boss wave.
    struct PassedBoss {
        int level = 0;
    };

    static int LevelBaseGold(int level);
    static int BossBaseGold(int bossIndex);

    // divideRatio: 1 for a first clear (rounded down to hundreds), 10 for a lower replay (to
    // tens), 100 for gold per wave, 0 for no division.
    int LevelToGoldReward(int level, int difficultLevel, int divideRatio) const;
    int CampainGoldBossReward(int levelScene, int difficultLevelCampaign, int divideRatio, int vip) const;
    int TotalCampainGoldReward(int levelScene, int difficultLevelCampaign, int divideRatio, int vip) const;
    // Note the order: the ratio comes before the difficulty.
    int LevelBossToGoldReward(int levelBoss, int divideRatio, int difficultLevel) const;
    int EndlessGoldBossReward(const std::vector<PassedBoss>& passedBosses) const;
    int TotalEndlessGoldReward(int wave, const std::vector<PassedBoss>& passedBosses) const;
    int EndlessWaveGoldReward(int wave) const;
};
