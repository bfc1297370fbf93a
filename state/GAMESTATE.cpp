/*
 * Settles which global-state hub survives, derives battle rules from stored preferences, and
 * answers small lookups over friends, scores and clan pictures. Start keeps the first hub and then
 * runs ApplyStoredRules, which writes its results into static fields. Those fields are shared by
 * the whole game, so they outlive the component that set them.
 */
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/StaticReset.h"

#include <string>

using namespace engine;

NR_COMPONENT(GAMESTATE) {
    type.Field("avatarClan", &GAMESTATE::avatarClan).Field("avatarVipClan", &GAMESTATE::avatarVipClan);
}

namespace {
Ref<GAMESTATE> startedHub;
engine::StaticReset resetHub{startedHub};

Ref<GAMESTATE>& StartedHub() { return startedHub; }
} // namespace

void GAMESTATE::Start() {
    if (GAMESTATE* first = StartedHub().Get(); first && first != this) {
        Log::Warn("a second global-state hub was started; the first one stays");
        Destroy(this);
        return;
    }
    StartedHub() = this;
    _instance = this;
    KeepAcrossScenes(object());
    ApplyStoredRules();
}

void GAMESTATE::ApplyStoredRules() {
    if (Prefs::GetInt("Vip", 0) > 10) {
        timeWaitForOneTurn = 15;
        // A missing turn count sets the flag in both branches: the default 5 passes > 4, and the
        // default 3 below passes > 2.
        int32_t turns = Prefs::GetInt("TotalTurnPlayBossMode", 5);
        isMaxTurnInBossWorld = turns > 4;
        Log::Info("{}{}", std::string(36, '='), turns);
    } else {
        timeWaitForOneTurn = 30;
        isMaxTurnInBossWorld = Prefs::GetInt("TotalTurnPlayBossMode", 3) > 2;
    }
    // A card value outside 1 to 4 leaves the factor as it stands; it is not put back to 1.
    switch (Prefs::GetInt("CardLuckyShip", 0)) {
    case 1: percentLuckyShip = 1.05f; break;
    case 2: percentLuckyShip = 1.1f; break;
    case 3: percentLuckyShip = 1.15f; break;
    case 4: percentLuckyShip = 1.2f; break;
    default: break;
    }
}

std::string GAMESTATE::GetAvatarClan(int32_t index, int32_t type) const {
    const std::vector<std::string>& list = type == 0 ? avatarClan : avatarVipClan;
    if (list.empty()) return {};
    // Entry 0 exists here because an empty list has already returned.
    if (index < 0 || index >= static_cast<int32_t>(list.size())) index = 0;
    return list[index];
}

void GAMESTATE::HandhleTopUser(std::vector<User>& leaderboard) {
    // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap to a
    // huge number.
    for (size_t i = 0; i + 1 < leaderboard.size(); ++i)
        for (size_t j = i + 1; j < leaderboard.size(); ++j)
            if (leaderboard[i].a == leaderboard[j].a && leaderboard[i].timeSpan < leaderboard[j].timeSpan)
                std::swap(leaderboard[i], leaderboard[j]);
}

std::optional<std::vector<User>> GAMESTATE::GetFriendByLevel(int32_t level) {
    std::vector<User> found;
    for (const User& u : friend_)
        if (u.c == level) found.push_back(u);
    if (found.empty()) return std::nullopt;
    return found;
}
