#pragma once
// The multiplayer hooks every play scene's run manager carries: the room service calls them during
// a match. In a single-player run they do nothing; the match manager of the versus scenes
// overrides them.
#include "online/PvPRecords.h"

#include "engine/Component.h"

#include <string>
#include <vector>

// What the room service asks and tells a match. An absent record in a list is an empty slot.
class IGameCallback {
public:
    virtual ~IGameCallback() = default;
    virtual bool IsFirstHigherSecondResult(const PvPPlayerData& first, const PvPPlayerData& second) = 0;
    virtual bool IsValidOpponentWinResult(const PvPPlayerData& winPlayer, const PvPPlayerData& localPlayer) = 0;
    virtual void OnCountDownTickEvent(const std::string& remainTimeInSeconds) = 0;
    virtual void OnCountDownEndMatchTickEvent(const std::string& remainTimeInSeconds) = 0;
    virtual void OnCountDownEndingMatchTickEvent(const std::string& remainTimeInSeconds) = 0;
    virtual void OnGameFlowEvent(PvPGameFlowEvent eventType) = 0;
    virtual void OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>& listPlayerDatas, DataIn dataPlace) = 0;
    virtual void OnSubOrAddBetEvent(int betAmount, BetType betType) = 0;
    virtual void OnChangeLeaderEvent(int positionIndex) = 0;
    virtual bool IsLoseSoFarCompareWithLeader(const PvPPlayerData& localPlayer, const PvPPlayerData& leader) = 0;
};

class PvPGameComponent : public engine::Component, public IGameCallback {
public:
    bool IsFirstHigherSecondResult(const PvPPlayerData&, const PvPPlayerData&) override { return true; }
    bool IsValidOpponentWinResult(const PvPPlayerData&, const PvPPlayerData&) override { return true; }
    void OnCountDownTickEvent(const std::string&) override {}
    void OnCountDownEndMatchTickEvent(const std::string&) override {}
    void OnCountDownEndingMatchTickEvent(const std::string&) override {}
    void OnGameFlowEvent(PvPGameFlowEvent) override {}
    void OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>&, DataIn) override {}
    void OnSubOrAddBetEvent(int, BetType) override {}
    void OnChangeLeaderEvent(int) override {}
    bool IsLoseSoFarCompareWithLeader(const PvPPlayerData&, const PvPPlayerData&) override { return false; }

    void OnEnable() override {}
    void OnDisable() override {}
};
