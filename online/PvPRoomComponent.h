#pragma once
// The waiting room's side of the room service: the service calls these hooks when the room's
// players change, when the level list arrives, when a stake is charged or paid and when the
// match's flow moves on, and asks the room for the local player's record and a new level list.
// The base gives every hook a body that does nothing.
#include "online/PvPRecords.h"

#include "engine/Component.h"

#include <optional>
#include <string>
#include <vector>

class IRoomCallback {
public:
    virtual ~IRoomCallback() = default;
    virtual PvPPlayerData InitLocalPlayerData() = 0;
    virtual std::string CreateLevelData() = 0;
    virtual void OnGameFlowEvent(PvPGameFlowEvent eventType) = 0;
    virtual void OnReceivedSyncLevelDataEvent(const std::string& jsonLevelData) = 0;
    virtual void OnSubOrAddBetEvent(int betAmount, BetType betType) = 0;
    // One entry a slot, in slot order; an absent entry is an empty slot.
    virtual void OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>& listPlayerDatas, DataIn dataPlace) = 0;
};

class PvPRoomComponent : public engine::Component, public IRoomCallback {
public:
    PvPPlayerData InitLocalPlayerData() override { return {}; }
    std::string CreateLevelData() override { return ""; }
    void OnGameFlowEvent(PvPGameFlowEvent) override {}
    void OnReceivedSyncLevelDataEvent(const std::string&) override {}
    void OnSubOrAddBetEvent(int, BetType) override {}
    void OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>&, DataIn) override {}
    void OnEnable() override {}
    void OnDisable() override {}
    bool WantsUpdate() const override { return false; }
};

// A second room-hook component of the match scenes; its hooks are the base's.
class PvPModeManager : public PvPRoomComponent {
public:
    void Start() override {}
    void OnGameFlowEvent(PvPGameFlowEvent) override {}
};
