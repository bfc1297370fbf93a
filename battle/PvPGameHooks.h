#pragma once
// The multiplayer hooks every play scene's run manager carries. In a single-player run they do
// nothing; the match manager of the versus scenes overrides them.
#include "engine/Component.h"

#include <string>
#include <vector>

enum class BetType { Gold = 0, Crystal = 1 };
// Where a player-data change came from.
enum class DataIn { Game = 0, Room = 1 };
// The steps of a match's flow; the match defines them.
enum class PvPGameFlowEvent { None = 0 };

struct PvPGameConfig {
    int bet = 0;
    BetType betType = BetType::Gold;
};

// One player's state in a match.
struct PvPPlayerData {
    int life = 0; // lives left
    int wave = 0;
    int waveTime = 0;
};

// What a match tells the run.
class IGameCallback {
public:
    virtual ~IGameCallback() = default;
    virtual bool IsLoseSoFarCompareWithLeader(const PvPPlayerData& localPlayer, const PvPPlayerData& leader) = 0;
    virtual bool IsValidOpponentWinResult(const PvPPlayerData& winPlayer, const PvPPlayerData& localPlayer) = 0;
    virtual void OnCountDownTickEvent(const std::string& remainTimeInSeconds) = 0;
    virtual void OnCountDownEndMatchTickEvent(const std::string& remainTimeInSeconds) = 0;
    virtual void OnCountDownEndingMatchTickEvent(const std::string& remainTimeInSeconds) = 0;
    virtual bool IsFirstHigherSecondResult(const PvPPlayerData& first, const PvPPlayerData& second) = 0;
    virtual void OnGameFlowEvent(PvPGameFlowEvent eventType) = 0;
    virtual void OnSomePlayerDataChangeEvent(const std::vector<PvPPlayerData>& listPlayerDatas, DataIn dataPlace) = 0;
    virtual void OnSubOrAddBetEvent(int betAmount, BetType betType) = 0;
    virtual void OnChangeLeaderEvent(int positionIndex) = 0;
};

class PvPGameHooks : public engine::Component, public IGameCallback {
public:
    bool IsFirstHigherSecondResult(const PvPPlayerData&, const PvPPlayerData&) override { return true; }
    bool IsValidOpponentWinResult(const PvPPlayerData&, const PvPPlayerData&) override { return true; }
    void OnCountDownTickEvent(const std::string&) override {}
    void OnCountDownEndMatchTickEvent(const std::string&) override {}
    void OnCountDownEndingMatchTickEvent(const std::string&) override {}
    void OnGameFlowEvent(PvPGameFlowEvent) override {}
    void OnSomePlayerDataChangeEvent(const std::vector<PvPPlayerData>&, DataIn) override {}
    void OnSubOrAddBetEvent(int, BetType) override {}
    void OnChangeLeaderEvent(int) override {}
    bool IsLoseSoFarCompareWithLeader(const PvPPlayerData&, const PvPPlayerData&) override { return false; }

    void OnEnable() override {}
    void OnDisable() override {}
};
