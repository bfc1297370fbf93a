#include "economy/AchivermentManager.h"

#include "core/MissingOwner.h"

#include "state/GameContext.h"
#include "state/SyncDataUtil.h"

#include "engine/Prefs.h"
#include "engine/Registry.h"

#include <algorithm>
#include <string>

NR_COMPONENT(AchivermentManager) {}

namespace {

struct Counter {
    const char* key;
    int* value;
};

const Counter COUNTERS[] = {
    {"coutChickenKill", &AchivermentManager::coutChickenKill},
    {"timesKillboss", &AchivermentManager::timesKillboss},
    {"coutBoosterUse", &AchivermentManager::coutBoosterUse},
    {"timeJoinTournament", &AchivermentManager::timeJoinTournament},
    {"levelPassCampaignMode", &AchivermentManager::levelPassCampaignMode},
    {"timesPassWaveCampaign", &AchivermentManager::timesPassWaveCampaign},
    {"timesPlayEndless", &AchivermentManager::timesPlayEndless},
    {"maxStagePassEndless", &AchivermentManager::maxStagePassEndless},
    {"collectQuestItem", &AchivermentManager::collectQuestItem},
    {"timesVictoryCampaign", &AchivermentManager::timesVictoryCampaign},
    {"playWorldBoss", &AchivermentManager::playWorldBoss},
    {"timesUpgradeSpaceship", &AchivermentManager::timesUpgradeSpaceship},
    {"ownSkinSpaceship", &AchivermentManager::ownSkinSpaceship},
    {"ownDrone", &AchivermentManager::ownDrone},
};

} // namespace

void AchivermentManager::Load() {
    for (const Counter& c : COUNTERS) *c.value = engine::Prefs::GetInt(c.key, 0);
}

void AchivermentManager::LoadData() {
    Load();
    MissingOwner::Called("the achievement table", "AchivermentManager::LoadData");
}

void AchivermentManager::UpdateData() {
    for (const Counter& c : COUNTERS) engine::Prefs::SetInt(c.key, *c.value);
    // The campaign has MAX_LEVEL levels: the next level to play never goes past the last one.
    if (!GameContext::Instance()->isTutorial)
        engine::Prefs::SetInt("Level", std::min(levelPassCampaignMode + 1, static_cast<int>(SyncDataUtil::MAX_LEVEL)));
}

void AchivermentManager::UpdateOwnDrone() {
    int owned = 0;
    for (int m = 1; m <= 7; ++m)
        if (engine::Prefs::GetInt("MiniShip" + std::to_string(m), 0) == 1) ++owned;
    ownDrone = owned;
    UpdateData();
}
