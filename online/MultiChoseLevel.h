#pragma once
// Two small parts of the versus screens: the hourly mark of the hub ("pvpSyncUser", stamped when
// a signed-in player opens it and an hour has passed), and the way out of the full-skill super
// league, which gives the ships their equipped skins back.
#include "core/Singleton.h"

#include "engine/Component.h"

class MultiChoseLevel : public Singleton<MultiChoseLevel> {
public:
    static constexpr const char* PREF_SYNC = "pvpSyncUser";
    // True once an hour has passed since the stored mark (or none was stored); then stamps now.
    static bool IsSendTimePassed();

    void Start() override;
    bool WantsUpdate() const override { return false; }
};

class ClickLeaveRoom : public engine::Component {
public:
    void ClickLeave();
    // Ends the super league wherever a match or a room ends (left, refunded, finished).
    static void EndFullSkill();
    bool WantsUpdate() const override { return false; }
};
