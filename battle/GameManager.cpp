#include "battle/GameManager.h"

#include "engine/Registry.h"

NR_COMPONENT(GameManager) {
    type.Field("endless", &GameManager::endless)
        .Field("isCampaign", &GameManager::isCampaign)
        .Field("bossCampaign", &GameManager::bossCampaign)
        .Field("multiPlayer", &GameManager::multiPlayer)
        .Field("fourPvP", &GameManager::fourPvP)
        .Field("isEvent", &GameManager::isEvent)
        .Field("isBossWorld", &GameManager::isBossWorld)
        .Field("isTournament", &GameManager::isTournament);
}

void GameManager::Awake() { instance_ = this; }

GamePlayMode GameManager::GetGameMode() const {
    if (fourPvP || multiPlayer) return GamePlayMode::PVP;
    if (bossCampaign) return GamePlayMode::BossCampaign;
    if (isEvent) return GamePlayMode::Event;
    if (isTournament) return GamePlayMode::Tournament;
    if (isBossWorld) return GamePlayMode::BossWorld;
    if (endless) return GamePlayMode::Endless;
    return GamePlayMode::Campaign;
}
