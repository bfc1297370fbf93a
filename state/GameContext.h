#pragma once
// The persistent context: tutorial flag, campaign length, ship-drop timer and a few switches.
// Created on first use and kept across scenes.
#include "core/Singleton.h"
#include "state/SyncDataUtil.h"

#include <string>

class GameContext : public TSingleton<GameContext> {
public:
    float lastSpawShipTime = 0;
    bool isTutorial = false;
    int32_t maxLevelCampain = SyncDataUtil::MAX_LEVEL;
    bool globalPVPBoard = false;
    std::string MyGlobalPVPRank;
    std::string MyBagdePVPRank;
    float lastSendSyncData = 0;
    bool usingAbiServerForGlobalLeaderboard = true;
    bool usingAbiServerForSaveGame = true;

    bool WantsUpdate() const override { return false; }
    // Does nothing: the cloud save runs from the player-state store.
    void SyncData() {}
};
