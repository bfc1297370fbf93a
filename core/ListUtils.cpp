/*
 * Ranks player records by sorting copies, so the caller's list stays as it was, while
 * SortAndCutTopUser rewrites its JSON argument in place.
 */
#include "core/ListUtils.h"

std::vector<PlayerInfo> ListUtils::SortTopUser(const std::vector<PlayerInfo>& players) {
    std::vector<PlayerInfo> out = players;
    // A record goes first when its CompareTo gives a negative result; a stable sort keeps ties in
    // input order.
    std::stable_sort(out.begin(), out.end(), [](const PlayerInfo& a, const PlayerInfo& b) { return a.CompareTo(&b) < 0; });
    return out;
}

std::vector<PlayerInfo> ListUtils::SortTopCurrentUser(const std::vector<PlayerInfo>& players) {
    std::vector<PlayerInfo> out = players;
    std::stable_sort(out.begin(), out.end(), [](const PlayerInfo& a, const PlayerInfo& b) { return a.wave > b.wave; });
    return out;
}

std::vector<TopPlayerInfo> ListUtils::SortTopAllUser(const std::vector<TopPlayerInfo>& players) {
    std::vector<TopPlayerInfo> out = players;
    std::stable_sort(out.begin(), out.end(), [](const TopPlayerInfo& a, const TopPlayerInfo& b) { return a.score > b.score; });
    return out;
}

void ListUtils::SortAndCutTopUser(engine::Json& users) {
    std::vector<PlayerInfo> players;
    // Anything but an object yields no records, so users ends up as an empty object.
    if (users.is_object())
        for (auto it = users.begin(); it != users.end(); ++it) players.push_back(PlayerInfo::FromDictionary(it.value()));
    players = SortTopCurrentUser(players);
    // The old entries are already copied into players, so clearing here loses nothing that is
    // still needed.
    users = engine::Json::object();
    for (size_t i = 0; i < players.size() && i < static_cast<size_t>(TOP_USERS); ++i)
        users[players[i].id] = players[i].ToDictionary();
}
