#pragma once
// The endless mode: 21 milestones, each a fixed number of waves that opens with three easy waves,
// goes on with pairs of waves from a band of campaign levels in rising order of difficulty, and has
// campaign bosses at fixed places, the last one its final wave. The generator builds a milestone's
// sequence once per play scene and keeps the milestone, the best wave and the saved place.
//
// Waves whose templates the game does not ship yet are played as campaign waves that it does
// ship, and missing boss waves are left out; each generation says in the log what it replaced.
#include "core/Singleton.h"

#include <array>
#include <string>
#include <vector>

struct EndlessWave {
    int wave = 0;  // the wave number inside its campaign level
    int level = 0; // the campaign level
    bool isBossWave = false;

    bool IsBossWave() const { return isBossWave; }
    // The difficulty order.
    int SumWaveLevel() const { return wave + level; }
    std::string LevelName() const;
    // This wave made the boss wave of campaign boss number n (level 4 n).
    EndlessWave& ParseBossWave(int bossNumber);
    // 1 when other is null; otherwise the other's sum compared with this one's, so that sorting by
    // it puts larger sums first.
    int CompareTo(const EndlessWave* other) const;
};

enum class EndlessRewardType { Gold = 0, Crystal = 1, Normal = 2, Epic = 3 };

struct EndlessRewardInfo {
    EndlessRewardType type = EndlessRewardType::Gold;
    int quality = 0; // gold or crystals, or the number of chests
};

class EndlessLevelGenerator : public Singleton<EndlessLevelGenerator> {
public:
    static constexpr int BOSS_DISTANCE = 10;
    static constexpr int MILESTONES = 21;
    static constexpr int MAX_BOSS_WAVES = 11;
    static constexpr int BOSSES = 32;

    std::array<int, MILESTONES> stageMileStones{}, minLevel{}, maxLevel{}, normalWaveCount{};
    std::array<std::array<int, MAX_BOSS_WAVES>, MILESTONES> bossWaves{};
    std::array<std::array<int, BOSSES>, MILESTONES> bossConfig{};
    std::array<int, MILESTONES> mileStonePoints{}, rewardQuality{};
    std::array<EndlessRewardType, MILESTONES> rewardType{};
    int waveIndex = 0;
    bool fromLastSaveSet = false;
    bool isGenerated = false;
    std::vector<EndlessWave> levels;
    std::vector<int> bossNumber;

    EndlessLevelGenerator();

    int WaveIndex() const { return waveIndex; }
    // The milestone being played, 1 .. 22 (22: all completed); a stored 0 reads as 1.
    static int GetSaveMileStone();
    static void SaveMileStone();
    bool IsReachAllMileStone() const { return GetSaveMileStone() > MILESTONES; }
    static int GetHighestWave();
    static void SaveHighestWave(int passWave);
    static void ResetHighestWave();
    void SaveEndless() const;
    static void ResetWaveIndex();

    // Milestones count from 1; one outside the tables (22 once all are completed) has no target,
    // progress or reward: 0 and an empty reward, with a warning.
    int GetTotalPoints(int mileStone) const;
    int GetTargetMileStone(int mileStone) const;
    float GetStageProgress(int mileStone) const;
    EndlessRewardInfo GetRewardInfo(int mileStoneIndex) const;

    void EnableGenerateLevel() { isGenerated = false; }
    // Builds the sequence of milestone index 0 .. 20 (once per scene); resuming takes the saved place.
    void GenerateLevel(int mileStoneIndex, bool fromLastSave);
    // Hands out wave `index` of the sequence (and remembers it as the place reached); an index past
    // the sequence gives a wave with no template, logged.
    EndlessWave GetNextWave(int index);
    // The wave at that place, without handing it out (for creating the wave objects ahead).
    EndlessWave WaveAt(int index) const;
    int WaveCount() const { return static_cast<int>(levels.size()); }
    // The wave last handed out was the sequence's final one.
    bool IsReachMileStone(int mileStoneIndex) const;
    // The boss waves among the waves handed out so far.
    std::vector<EndlessWave> PassedBosses() const;

    // The steps of the generation.
    std::vector<EndlessWave> RandomAndSortNormalLevel(int mileStoneIndex);
    std::vector<int> GetBossNumber(int mileStoneIndex) const;
    std::vector<int> GetBossWave(int mileStoneIndex) const;
    static std::array<int, 2> RandomWaveAboveThree(int level);
    static EndlessWave CreateEndlessWave(int wave, int level);
    int RandomLevelFirstToThirdWave(int mileStoneIndex) const;

    bool WantsUpdate() const override { return false; }

private:
    static bool InTables(int mileStoneIndex) { return mileStoneIndex >= 0 && mileStoneIndex < MILESTONES; }
    // Swaps the waves the game has no template for: normal waves for shipped campaign waves, in
    // rising order, and missing bosses left out.
    void KeepPlayableWaves(int mileStoneIndex);
};
