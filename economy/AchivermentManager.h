#pragma once
// The achievement counters the battle raises. Each caller raises a counter and then calls
// UpdateData, which stores them all. The achievement table and its screen come with the economy.
#include "engine/Component.h"
#include "engine/StaticReset.h"

class AchivermentManager : public engine::Component {
public:
    static inline int coutChickenKill = 0;
    static inline int timesKillboss = 0;
    static inline int coutBoosterUse = 0;
    static inline int timeJoinTournament = 0;
    static inline int levelPassCampaignMode = 0;
    static inline int timesPassWaveCampaign = 0;
    static inline int timesPlayEndless = 0;
    static inline int maxStagePassEndless = 0;
    static inline int collectQuestItem = 0;
    static inline int timesVictoryCampaign = 0;
    static inline int playWorldBoss = 0;
    // Raised by the hangar.
    static inline int timesUpgradeSpaceship = 0;
    static inline int ownSkinSpaceship = 0;
    static inline int ownDrone = 0;
    static inline engine::StaticReset statics_{coutChickenKill, timesKillboss, coutBoosterUse, timeJoinTournament,
            levelPassCampaignMode, timesPassWaveCampaign, timesPlayEndless, maxStagePassEndless, collectQuestItem,
            timesVictoryCampaign, playWorldBoss, timesUpgradeSpaceship, ownSkinSpaceship, ownDrone};

    // Stores every counter under its own name and, outside the tutorial, the next campaign level.
    static void UpdateData();
    // Reads the stored counters (the start-up does this once the store is open).
    static void Load();
    // Load again (after a cloud restore); recounting the stars, skins, wingmen and the PvP rank
    // comes with the achievement table.
    static void LoadData();
    // Counts the owned wingmen into ownDrone and stores the counters.
    static void UpdateOwnDrone();

    bool WantsUpdate() const override { return false; }
};
