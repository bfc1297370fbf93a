#pragma once
// The duel's level: 48 waves drawn from the campaign's waves and bosses, harder the stronger the
// players' bracket and the further the match goes. The device that makes the room draws it and the
// room hands the same list to every player as JSON text; the battle plays it by position. The list
// is kept across the switch from the waiting room to the play scene.
#include "core/Singleton.h"
#include "state/PlayModes.h"

#include <array>
#include <string>
#include <vector>

enum class BossMode { Easy = 1, Medium = 2, Crazy = 3 };

// One wave: campaign level L and wave W (the boss's mode on boss waves).
struct PvPLevelData {
    int L = 0;
    int W = 0;
    bool B = false;
    std::string ToLevelNamePath() const;
    bool operator==(const PvPLevelData&) const = default;
};

class PvPLevelGenerator : public TSingleton<PvPLevelGenerator> {
public:
    static constexpr int TARGET_MAX_WAVE = 48;
    static constexpr int TARGET_BOSS_WAVE_DELTA = 6;
    static constexpr int CAMPAIN_BOSS_WAVE_DELTA = 4;
    static constexpr int CURRENT_MAX_MULTI_BOSS = 29;
    static constexpr int RANGES = 5;

    // By bracket - 1.
    static constexpr std::array<BossMode, RANGES> maxBossModeConfigs{BossMode::Easy, BossMode::Easy, BossMode::Medium,
                                                                     BossMode::Medium, BossMode::Medium};
    static constexpr std::array<int, RANGES> startWaveMinRange{4, 6, 8, 10, 12};
    static constexpr std::array<int, RANGES> startWaveMaxRange{9, 11, 13, 15, 17};
    static constexpr std::array<int, RANGES> minRangeIncRatio{1, 1, 2, 3, 3};
    static constexpr std::array<int, RANGES> maxRangeIncRatio{2, 2, 3, 4, 5};

    int playingWaveIndex = 0;
    std::array<int, CURRENT_MAX_MULTI_BOSS> allBossLevels{};
    std::vector<PvPLevelData> pvpLevelData;

    // Draws a new list for the bracket.
    void CreateLevelData(CPRange cpRange);
    // Takes the list a room handed over. An empty text keeps the list there is; a text that is not
    // a list of 48 waves the game can play is refused in the log, and a list is drawn afresh in the
    // player's own bracket so the match still has its waves. Returns whether the text was taken.
    bool ParseLevelData(const std::string& jsonLevelData);
    // The list as the room sends it: [{"L":7,"W":3,"B":false}, ...].
    std::string ToJsonString() const;
    const std::vector<PvPLevelData>& Levels() const { return pvpLevelData; }

    // The wave at waveIndex; an empty record past the list.
    PvPLevelData GetNextWave(int waveIndex) const;
    // Only a new list moves the index (back to 0): the battle ends the match by its own count.
    bool IsLevelEnded() const { return playingWaveIndex >= TARGET_MAX_WAVE; }
    // Wave numbers count from 1.
    static bool IsBossWave(int wave) { return wave % TARGET_BOSS_WAVE_DELTA == 0; }
    // The full-skill bracket draws as the strongest one.
    static void ValideCPRange(CPRange& cpRange);
    static std::array<int, CURRENT_MAX_MULTI_BOSS> GetAllBossLevels();

    // The draws of one wave (wave numbers count from 1, the bracket is already in 1 .. 5).
    static PvPLevelData RandomNormalWave(int wave, int range);
    static int RandomNormalLevel(int wave, int range);
    PvPLevelData RandomBossWave(int wave, int range) const;
    int GetRandomBossLevelByCP(int wave, int range) const;
    static int GetRandomBossModeByCP(int range);

    bool WantsUpdate() const override { return false; }

private:
    // The list in text, or an error that says what is wrong with it.
    static bool ReadList(const std::string& text, std::vector<PvPLevelData>& out, std::string& error);
};
