/*
 * Base curves by level or boss number are scaled by difficulty, then divided by the caller's
 * ratio. Sums and products that could leave the int range are computed in 64 bits and clamped at
 * the end.
 */
#include "battle/EndGameGoldManager.h"

#include <cstdint>
#include <limits>

namespace {

// Keeps a wider result inside the int range instead of wrapping.
int Saturate(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(v);
}

int DifficultyGold(int difficulty, int base) {
    float g = (1 + 0.25f * static_cast<float>(difficulty)) * static_cast<float>(base);
    // Converting a float outside the int range is undefined in C++, so both ends are caught before
    // the cast.
    if (!(g < 2147483520.0f)) return std::numeric_limits<int32_t>::max(); // largest float below 2^31
    if (!(g > -2147483648.0f)) return std::numeric_limits<int32_t>::min();
    return static_cast<int>(g);
}

} // namespace

int EndGameGoldManager::LevelBaseGold(int level) {
    int64_t l = level;
    if (level == 0) return 1000;
    if (level <= 20) return Saturate(1000 + 100 * l);
    // The division truncates first, so gold rises every second level: level 25 gives 3000 + 100 *
    // 2 = 3200.
    if (level <= 60) return Saturate(3000 + 100 * ((l - 20) / 2));
    if (level <= 100) return Saturate(5000 + 100 * ((l - 60) / 3));
    return Saturate(5800 + 100 * ((l - 100) / 4));
}

int EndGameGoldManager::BossBaseGold(int b) {
    int64_t v = b;
    if (b == 0) return 0;
    if (b <= 10) return Saturate(200 + 100 * v);
    // Boss 13 gives 1200 + 100 * 1 = 1300.
    return Saturate(1200 + 100 * ((v - 10) / 2));
}

int EndGameGoldManager::LevelToGoldReward(int level, int difficultLevel, int r) const {
    int g = DifficultyGold(difficultLevel, LevelBaseGold(level));
    if (r == 0) return g;
    // The lowest int divided by -1 does not fit in an int.
    if (r == -1 && g == std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
    g /= r;
    // Level 5 at difficulty 1 has 1500 * 1.25 = 1875: ratio 1 gives 1800, and ratio 10 gives 187,
    // then 180.
    if (r == 1) g = g / 100 * 100;
    else if (r == 10) g = g / 10 * 10;
    return g;
}

int EndGameGoldManager::CampainGoldBossReward(int levelScene, int /*difficultLevelCampaign*/, int r, int vip) const {
    // Only every fourth level has a boss: level 8 is boss 2, worth 400, or 800 from vip 4 on.
    if (levelScene % 4 != 0) return 0;
    int g = BossBaseGold(levelScene / 4);
    if (r != 0) g /= r;
    if (vip >= 4) g = Saturate(int64_t{g} * 2);
    return g;
}

int EndGameGoldManager::TotalCampainGoldReward(int levelScene, int d, int r, int vip) const {
    int64_t g = LevelToGoldReward(levelScene, d, r);
    if (levelScene % 4 == 0) g += CampainGoldBossReward(levelScene, d, r, vip);
    return Saturate(g);
}

int EndGameGoldManager::LevelBossToGoldReward(int levelBoss, int r, int difficultLevel) const {
    int g = DifficultyGold(difficultLevel, BossBaseGold(levelBoss));
    if (r != 0 && !(r == -1 && g == std::numeric_limits<int32_t>::min())) g /= r;
    return g;
}

int EndGameGoldManager::EndlessGoldBossReward(const std::vector<PassedBoss>& passedBosses) const {
    int64_t sum = 0;
    // Each boss is cut to a tenth on its own, before summing.
    for (const PassedBoss& b : passedBosses) sum += BossBaseGold(b.level / 4) / 10;
    return Saturate(sum);
}

int EndGameGoldManager::TotalEndlessGoldReward(int wave, const std::vector<PassedBoss>& passedBosses) const {
    // One price, taken from the last finished wave, pays for all finished waves. At wave 12, level
    // 11 gives 21, the price is 31 / 2 = 15, and 15 * 11 = 165 is rounded down to 160.
    int64_t p = wave >= 2 ? (int64_t{LevelToGoldReward(wave - 1, 0, 100)} + 10) / 2 : 5;
    int64_t a = p * (int64_t{wave} - 1);
    a = a / 10 * 10;
    return Saturate(a + EndlessGoldBossReward(passedBosses));
}

int EndGameGoldManager::EndlessWaveGoldReward(int wave) const {
    int64_t w = wave;
    int64_t g = wave > 1 ? (w - 1) * ((int64_t{LevelToGoldReward(wave - 1, 0, 100)} + 10) / 2) : 5 * w - 5;
    return Saturate(g / 10 * 10);
}
