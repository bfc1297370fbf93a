#include "online/TavPvPLeaderBoard.h"

#include "core/MissingOwner.h"
#include "core/StringUtils.h"
#include "core/Util.h"
#include "online/PvPRecords.h"

#include "engine/Prefs.h"

#include <algorithm>

using engine::Json;

std::string TavPvPLeaderBoard::GetOrRandomUserId() {
    std::string id = engine::Prefs::GetString(PREF_ID, "");
    if (id.empty() || id == INVALID_ID) {
        id = StringUtils::RandomString(10);
        engine::Prefs::SetString(PREF_ID, id);
    }
    return id;
}

Json TavPvPLeaderBoard::ToDictionaryPvPRankUser(const PvPRankUser& user) {
    return Json{{"id", user.id},       {"nickname", user.nickname}, {"userId", user.userId}, {"badge", ToString(user.badge)},
                {"stars", user.stars}, {"pvpPoint", user.pvpPoint}, {"rank", user.rank}};
}

PvPRankUser TavPvPLeaderBoard::ParseRankUser(const Json& userDict) {
    PvPRankUser user;
    user.id = Util::TryGetDictString(userDict, "id");
    user.nickname = Util::TryGetDictString(userDict, "nickname");
    user.userId = Util::TryGetDictString(userDict, "userId");
    user.pvpPoint = Util::TryGetDictInt(userDict, "pvpPoint");
    user.stars = Util::TryGetDictInt(userDict, "stars");
    user.rank = Util::TryGetDictInt(userDict, "rank");
    user.badge = PvPBadgeInfo::ToPvPBadgeEnum(std::string_view(Util::TryGetDictString(userDict, "badge")));
    return user;
}

std::vector<PvPRankUser> TavPvPLeaderBoard::ParsePvPRankUserList(const Json& userList) {
    std::vector<PvPRankUser> users;
    if (!userList.is_object()) return users;
    for (const auto& [key, value] : userList.items()) users.push_back(ParseRankUser(value));
    return users;
}

std::vector<PvPRankUser> TavPvPLeaderBoard::SortTopUser(std::vector<PvPRankUser> players) {
    std::stable_sort(players.begin(), players.end(), [](const PvPRankUser& a, const PvPRankUser& b) { return a.pvpPoint > b.pvpPoint; });
    return players;
}

void TavPvPLeaderBoard::SortAndCutTopUser(Json& userList) {
    std::vector<PvPRankUser> users = SortTopUser(ParsePvPRankUserList(userList));
    userList = Json::object();
    for (const PvPRankUser& u : users) userList[u.id] = ToDictionaryPvPRankUser(u);
}

size_t TavPvPLeaderBoard::Slot(bool globalTable, PvPBadge badge) {
    if (globalTable) return 0;
    int b = static_cast<int>(badge);
    return static_cast<size_t>(b >= 1 && b <= 5 ? b : 1);
}

const std::vector<PvPRankUser>& TavPvPLeaderBoard::GetLeaderboardRankUser(bool globalTable, PvPBadge badge) const {
    return boards_[Slot(globalTable, badge)];
}

void TavPvPLeaderBoard::SaveLocalLeaderboardUsers(bool globalTable, PvPBadge badge, std::vector<PvPRankUser> userLists) {
    if (!globalTable && badge == PvPBadge::None) return;
    boards_[Slot(globalTable, badge)] = std::move(userLists);
}

void TavPvPLeaderBoard::GetMinTopPvPPoint(bool globalTable, PvPBadge badge, int& currentMinTopPvpPoint) const {
    if (!globalTable && badge == PvPBadge::None) return;
    currentMinTopPvpPoint = minTopPoints_[Slot(globalTable, badge)];
}

void TavPvPLeaderBoard::SaveLocalLeaderboardMinScore(bool globalTable, PvPBadge badge, int minLeaderboardPvPPoint) {
    if (!globalTable && badge == PvPBadge::None) return;
    minTopPoints_[Slot(globalTable, badge)] = minLeaderboardPvPPoint;
}

std::string TavPvPLeaderBoard::LeaderBoardPrefKey(PvPBadge badge, bool global) {
    return global ? std::string("lastSendGlobal") : "lastSend" + std::string(ToString(badge));
}

std::string TavPvPLeaderBoard::BoardNode(bool globalTable, PvPBadge badge) {
    static constexpr std::array<const char*, 6> nodes{NODE_PVP_GLOBAL_LEADERBOARD, NODE_PVP_COPPER_LEADERBOARD, NODE_PVP_SILVER_LEADERBOARD,
                                                      NODE_PVP_GOLD_LEADERBOARD,   NODE_PVP_PLATIUM_LEADERBOARD, NODE_PVP_DIAMOND_LEADERBOARD};
    return std::string(NODE_PVP_LEADERBOARD) + "/" + nodes[Slot(globalTable, badge)];
}

void TavPvPLeaderBoard::ReadPvPLeaderboard(const PvPRankUser&, bool, bool, OnReceivedLeaderBoardUserEvent) {
    MissingOwner::Called("the realtime database", "TavPvPLeaderBoard::ReadPvPLeaderboard");
}

void TavPvPLeaderBoard::ReadOwnerInfo(const PvPRankUser&, bool, OnReceivedUserInfoEvent) {
    MissingOwner::Called("the realtime database", "TavPvPLeaderBoard::ReadOwnerInfo");
}

void TavPvPLeaderBoard::AddOrUpdatePvPLeaderBoard(const PvPRankUser&, bool, OnReceivedLeaderBoardUserEvent) {
    MissingOwner::Called("the realtime database", "TavPvPLeaderBoard::AddOrUpdatePvPLeaderBoard");
}
