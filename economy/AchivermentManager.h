#pragma once
// The player's lifetime counters and the achievement table. Every reporter raises a counter and
// then calls UpdateData, which stores them all (the campaign level under "Level" among them). The
// table has 25 achievements of six tiers, one line a tier: title key, crystals, target.
#include "engine/Component.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

class AchivermentManager : public engine::Component {
public:
    static constexpr int ACHIEVEMENTS = 25;
    static constexpr int TIERS = 6;
    // The progress entries of the three boss-star achievements: their tier is reached once the boss
    // of level 4 x target is won with at least 1, 2 or 3 stars.
    static constexpr int BOSS_STAR_FIRST = 1, BOSS_STAR_LAST = 3;

    static inline int levelPassCampaignMode = 0;
    static inline int timesVictoryCampaign = 0;
    static inline int timesPlayEndless = 0;
    static inline int timesPlayPVP = 0;
    static inline int timesKillboss = 0;
    static inline int maxStagePassEndless = 0;
    static inline int timesPassWaveCampaign = 0;
    static inline int coutChickenKill = 0;
    static inline int coutBoosterUse = 0;
    static inline int timesUpgradeSpaceship = 0;
    static inline int timesRollLuckySpin = 0;
    static inline int totalStarCampain = 0;
    static inline int levelComplete3Star = 0;
    static inline int timeJoinTournament = 0;
    static inline int timeJoinEvent = 0;
    static inline int timeWinPVPConsecutive = 0;
    static inline int ownSkinSpaceship = 0;
    static inline int ownDrone = 0;
    static inline int collectQuestItem = 0;
    static inline int playWorldBoss = 0;
    static inline int getFBFriend = 0;
    static inline int getPVPRankLevel = 0;

    // Stores every counter under its key. "Level" gets the campaign level, rebased first on what the
    // store holds: a level an award, a restore or a cloud load wrote stands, and only the levels the
    // counter gained since it last met the store are added to it. Nothing goes to "Level" during the
    // tutorial.
    static void UpdateData();
    // Reads the counters, recounts the stars, skins, wingmen and PvP rank; the table is read again
    // when next asked for.
    static void LoadData();
    static void Load() { LoadData(); }
    static void UpdateCampaignStar();
    static void UpdateOwnSkin();
    static void UpdateOwnDrone();
    static void CheckLevelPVPRank();
    // Skins 1..4 of the ship that are owned.
    static int CheckSkinShip(int typeShip);
    // One current value per achievement; -1, -2, -3 mark the boss-star achievements.
    static std::array<int, ACHIEVEMENTS> DataPerform();

    // The table's four lists, one entry a line (read on first use after each load).
    static const std::vector<std::string>& GetContent();
    static const std::vector<int>& GetGoldSuccess();
    static const std::vector<std::string>& GetIds();
    static const std::vector<int>& GetNumMax();

    // The claimed tiers of achievement a (0..6; an id outside the table reads 0).
    static int Claimed(int a);
    // Whether achievement a's current tier can be claimed now, on a progress table.
    static bool Claimable(int a, const std::array<int, ACHIEVEMENTS>& perform);
    // Any achievement with a tier waiting.
    static bool AnyClaimable();
    // Pays the current tier of achievement a once: the tier is counted and the crystals credited in
    // the same step. 0 when there is nothing to claim (an id outside the table logs an error).
    static int Claim(int a);

    bool WantsUpdate() const override { return false; }

private:
    static inline std::vector<std::string> listContent, idsAchivement;
    static inline std::vector<int> goldMake, checkNum;
    // The campaign counter as it last met the stored "Level".
    static inline int syncedLevel = 0;
    static inline bool tableRead = false;
    static inline engine::StaticReset statics_{levelPassCampaignMode, timesVictoryCampaign, timesPlayEndless, timesPlayPVP,
            timesKillboss, maxStagePassEndless, timesPassWaveCampaign, coutChickenKill, coutBoosterUse, timesUpgradeSpaceship,
            timesRollLuckySpin, totalStarCampain, levelComplete3Star, timeJoinTournament, timeJoinEvent, timeWinPVPConsecutive,
            ownSkinSpaceship, ownDrone, collectQuestItem, playWorldBoss, getFBFriend, getPVPRankLevel, listContent,
            idsAchivement, goldMake, checkNum, syncedLevel, tableRead};
    static void ParseTable();
    static void EnsureTable();
};
