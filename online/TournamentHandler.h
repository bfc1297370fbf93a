#pragma once
// The tournament clock and result upload as the battle sees them. Tournaments need the game's
// online service, which this version does not have: the upload does nothing and never answers.
#include "core/MissingOwner.h"
#include "core/Singleton.h"
#include "engine/Event.h"
#include "engine/StaticReset.h"

#include <functional>
#include <string>

enum class EventFireState { StartTournament = 0, StartReward = 1, EndTournament = 2 };

class TournamentHandler : public TSingleton<TournamentHandler> {
public:
    static inline engine::Event<EventFireState> OnTournamentEvent;
    // The tournament service's state changes (the state and its snapshot) and countdown ticks (the
    // remaining time as shown); nothing raises them in this version.
    static inline engine::Event<int, std::string> OnTournamentStateChange;
    static inline engine::Event<std::string> onStartTimeTickEvent;
    static inline engine::Event<std::string> onRewardTimeTickEvent;
    static inline engine::Event<std::string> onEndTimeTickEvent;
    static inline bool checkUpdate = false;
    static inline engine::StaticReset statics_{OnTournamentEvent, checkUpdate, OnTournamentStateChange, onStartTimeTickEvent,
            onRewardTimeTickEvent, onEndTimeTickEvent};
    // The tournament's revive price.
    int RequireGoldOrCrystal = 0;

    void SendUserMatchInfo(int wave, const std::string& time, std::function<void()> callback);
    // The tournament detail's refresh; nothing to refresh without the online service, and the log says so once.
    void UpdateOnlyTournamentDetail() {
        MissingOwner::Called("the tournament", "TournamentHandler::UpdateOnlyTournamentDetail");
    }

    bool WantsUpdate() const override { return false; }
};
