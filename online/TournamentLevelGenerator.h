#pragma once
// The tournament's level: 500 waves borrowed from the campaign within the player's league, every
// fifth one (from the fifth on) a campaign boss, no wave repeated until the distinct ones run out,
// and each made harder by the hit points its enemies are given. Built once per play scene.
#include "core/Singleton.h"
#include "online/TourLevelInfo.h"
#include "state/PlayModes.h"

#include <array>
#include <string>
#include <vector>

class TournamentLevelGenerator : public SingletonGame<TournamentLevelGenerator> {
public:
    static constexpr int BRACKETS = 5;
    static constexpr int WAVES = 500;

    // By bracket - 1.
    static constexpr std::array<int, BRACKETS> MIN_CAMPAIGN_LEVEL_BY_CP{10, 20, 30, 40, 50};
    static constexpr std::array<int, BRACKETS> MAX_CAMPAIGN_LEVEL_BY_CP{50, 75, 90, 105, 120};
    static constexpr std::array<float, BRACKETS> MIN_ENEMY_HP{6, 8, 10, 12, 15};
    static constexpr std::array<float, BRACKETS> enemyHPDelta{1, 2, 3, 4, 5};
    static constexpr std::array<float, BRACKETS> MIN_BOSS_HP{1000, 2000, 3000, 4000, 5000};
    static constexpr std::array<float, BRACKETS> bossHPDelta{1000, 1500, 2000, 2500, 3000};

    static constexpr int FIRST_WAVE_RANDOM_LEVEL = 30;
    static constexpr int MIN_RANDOM_WAVE = 1;
    static constexpr int MAX_RANDOM_WAVE = 9;
    static constexpr int MIN_RANDOM_BOSS_MODE = 1;
    static constexpr int MAX_RANDOM_BOSS_MODE = 3;
    static constexpr int TOUR_BOSS_DURATION = 5;
    static constexpr int CAMPAIGN_BOSS_DURATION = 4;

    // The bounds of the bracket in force, set by Init.
    static inline int MIN_CAMPAIGN_LEVEL = 0;
    static inline int MAX_CAMPAIGN_LEVEL = 0;
    static inline engine::StaticReset bounds_{MIN_CAMPAIGN_LEVEL, MAX_CAMPAIGN_LEVEL};

    std::vector<std::string> playedWaves;
    std::vector<std::string> playedBosses;
    int normalWaveIndex = 0;
    int bossWaveIndex = 0;
    int allIndex = 0;
    bool isReachMaxUniqueWave = false;
    bool isReachMaxUniqueBoss = false;
    float maxUniqueBoss = 0;
    float maxUniqueWave = 0;
    bool isLevelCreated = false;
    int invalideBossWaveCount = 1;
    int cPRangeIndex = 0;
    std::vector<TourLevelInfo> levels;
    // The bracket whose stand-in league was last noted: every batch of waves selects it again.
    int notedBracket = 0;

    void OnCreate() override;
    const std::vector<TourLevelInfo>& Levels() const { return levels; }

    // Selects the bracket; the full-skill bracket plays as the strongest league.
    void Init(CPRange cPRange);
    // Builds the 500 waves, once.
    void GenerateLevel();

    TourLevelInfo GetNextLevelInfo();
    std::string GetRandomNormalWave();
    std::string GetRandomBossWave();
    std::string GetNextLevelName(bool bossLevel);
    int RandomLevel(bool bossLevel) const;
    int RandomWave(int level, bool bossLevel) const;
    bool IsLevelPlayed(const std::string& level, bool bossLevel) const;
    static bool IsBossLevel(int level) { return level % CAMPAIGN_BOSS_DURATION == 0; }
    float GetNextEnemyHP() const;
    float GetNextBossHP() const;
    void ResetPlayedWaves() { playedWaves.clear(); }
    void ResetPlayedBosses() { playedBosses.clear(); }
    bool IsFirtEasyLevels() const { return allIndex < 3; }

    bool WantsUpdate() const override { return false; }
};
