#pragma once
// Builds the cloud-save record from the preferences store and writes a record back into it, and
// holds the game-wide size constants the record and several features use.
#include "state/SyncData.h"

#include "engine/StaticReset.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class SyncDataUtil {
public:
    static constexpr int32_t MAX_LEVEL = 68;
    static constexpr int32_t MAX_ACHIVEMENT = 25;
    static constexpr int32_t TOTAL_ACHIEVEMENT = 150;
    static constexpr int32_t PIECE_UNLOCK_GUN10 = 50;
    static constexpr int32_t TOTAL_BOSS = 35;
    static constexpr int32_t MAX_LEVEL_SPECIAL = 10;
    static constexpr int32_t LIFE_TIME_MINI = 14;
    static constexpr int32_t MAX_WING = 3;

    // Crystals the boss of campaign boss index i can drop at most per difficulty.
    static inline std::array<int32_t, TOTAL_BOSS> maxValueCr = {
        2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    // The VIP bonus of one crystal per cap, applied once per run of the application however often
    // the start-up runs.
    static void RaiseCrystalCapsForVip();

    // A new record filled from the store.
    static SyncData GetAllPlayerPrefData();
    // Checks the record and writes every field back into its key. A record that cannot be
    // applied (see Check) changes nothing, is logged and gives false.
    static bool SetAllPlayerPrefData(const SyncData& data);
    // The record as it may be applied: arrays read by fixed position must be complete, scrambled
    // texts and dates must be readable, counts and currencies are clamped to their ranges. Nothing
    // when the record is unusable; `why` then says what was wrong.
    static std::optional<SyncData> Check(const SyncData& data, std::string* why = nullptr);

    // The super-wing states travel in the one text field: the three scrambled texts joined by ','.
    static constexpr char WING_SEPARATOR = ',';

private:
    static inline bool crystalCapsRaised = false;
    static inline engine::StaticReset statics_{maxValueCr, crystalCapsRaised};
};
