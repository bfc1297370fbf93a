/*
 * Sends the player's row to the versus boards and reads the boards back through the realtime
 * database. The database's answer goes through Rank, which parses, sorts, cuts and numbers the
 * rows; Answer then keeps the result in memory before it calls back. Slot turns a board choice
 * into one index, which the node names, the kept rows and the kept minimum points share. Rows are
 * keyed by the player's local id, and SendOwnRow refuses a row that carries another one.
 */
#include "online/TavPvPLeaderBoard.h"

#include "core/StringUtils.h"
#include "core/Util.h"
#include "online/PVPPointCalculator.h"
#include "online/PvPRecords.h"
#include "online/RealtimeDatabase.h"
#include "state/GAMESTATE.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>
#include <cstdint>

using engine::Json;
using engine::Ref;

// The id is stored before it is returned, so later calls give the same one. It is the key of the
// player's rows on the boards: a changed id would leave the old rows behind as another player's.
std::string TavPvPLeaderBoard::GetOrRandomUserId() {
    std::string id = engine::Prefs::GetString(PREF_ID, "");
    if (id.empty() || id == INVALID_ID) {
        id = StringUtils::RandomString(10);
        engine::Prefs::SetString(PREF_ID, id);
    }
    return id;
}

// The keys here and in ParseRankUser must stay the same, as one reads what the other writes. The
// badge travels by name, not by number.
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

// The global board ignores the badge. A badge outside 1 to 5, None included, falls back to slot 1,
// so the result is a valid index into the six-entry arrays.
size_t TavPvPLeaderBoard::Slot(bool globalTable, PvPBadge badge) {
    if (globalTable) return 0;
    int b = static_cast<int>(badge);
    return static_cast<size_t>(b >= 1 && b <= 5 ? b : 1);
}

const std::vector<PvPRankUser>& TavPvPLeaderBoard::GetLeaderboardRankUser(bool globalTable, PvPBadge badge) const {
    return boards_[Slot(globalTable, badge)];
}

// Without a badge nothing is stored, although GetLeaderboardRankUser answers None with the Bronze
// rows. Answer therefore swaps None for Bronze before it saves.
void TavPvPLeaderBoard::SaveLocalLeaderboardUsers(bool globalTable, PvPBadge badge, std::vector<PvPRankUser> userLists) {
    if (!globalTable && badge == PvPBadge::None) return;
    boards_[Slot(globalTable, badge)] = std::move(userLists);
}

// For None on a badge board the output argument is left as it was, so the caller must give it a
// value first.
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
    // The order must match Slot: global first, then the badges from 1 to 5. Bronze uses the node
    // with Copper in its name.
    static constexpr std::array<const char*, 6> nodes{NODE_PVP_GLOBAL_LEADERBOARD, NODE_PVP_COPPER_LEADERBOARD, NODE_PVP_SILVER_LEADERBOARD,
                                                      NODE_PVP_GOLD_LEADERBOARD,   NODE_PVP_PLATIUM_LEADERBOARD, NODE_PVP_DIAMOND_LEADERBOARD};
    return std::string(NODE_PVP_LEADERBOARD) + "/" + nodes[Slot(globalTable, badge)];
}

// Negative stored points count as 0. Badge and stars are worked out from the points at each call,
// so the three agree with one another.
PvPRankUser TavPvPLeaderBoard::LocalRankUser() {
    int points = std::max(0, engine::Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0));
    PvPBadgeInfo badge = PvPBadgeInfo::Parse(PVPPointCalculator::GetLevelPvP(points));
    return PvPRankUser(GetOrRandomUserId(), engine::Prefs::GetString("NameUser", "NoName"), GAMESTATE::user_id, points, badge.stars, badge.badge);
}

// The place comes from the sorted order and replaces the rank stored in the row. Rows with 900,
// 1200 and 900 points get places 2, 1 and 3: equal points still get places of their own. A null
// node is a board without rows and gives an empty list with no error logged.
std::vector<PvPRankUser> TavPvPLeaderBoard::Rank(const Json& node, size_t cut) {
    std::vector<PvPRankUser> users;
    if (node.is_object())
        for (const auto& [key, value] : node.items()) {
            if (!value.is_object()) {
                engine::Log::Error("versus boards: the row '{}' is no record; left out", key);
                continue;
            }
            users.push_back(ParseRankUser(value));
        }
    else if (!node.is_null())
        engine::Log::Error("versus boards: a board is a map of rows; this one is read as empty");
    users = SortTopUser(std::move(users));
    if (users.size() > cut) users.resize(cut);
    for (size_t i = 0; i < users.size(); ++i) users[i].rank = static_cast<int>(i) + 1;
    return users;
}

// Rows and minimum are saved before the callback runs, so a listener can already read them from
// this object. With a cut of 50, a board of 50 rows whose last has 320 points gives a minimum of
// 320; with 49 rows it gives 0.
void TavPvPLeaderBoard::Answer(bool globalTable, PvPBadge badge, const Json& node, const OnReceivedLeaderBoardUserEvent& callback) {
    size_t cut = static_cast<size_t>(globalTable ? MAX_GLOBAL_PVP_TOP_USER : MAX_TOUR_TOP_BADGE_USER);
    std::vector<PvPRankUser> top = Rank(node, cut);
    // The lowest points that still make the board, once it is full.
    int minBest = top.size() >= cut ? top.back().pvpPoint : 0;
    PvPBadge slot = globalTable || badge != PvPBadge::None ? badge : PvPBadge::Bronze;
    SaveLocalLeaderboardUsers(globalTable, slot, top);
    SaveLocalLeaderboardMinScore(globalTable, slot, minBest);
    if (callback) callback(top, minBest);
}

bool TavPvPLeaderBoard::SendOwnRow(const PvPRankUser& user, bool globalTable) {
    if (user.id.empty() || user.id != GetOrRandomUserId()) {
        engine::Log::Error("versus boards: '{}' is not the player's row; nothing sent", user.id);
        return false;
    }
    RealtimeDatabase& db = RealtimeDatabase::Current();
    // A player without a badge is listed with Bronze, the same board that BoardNode gives for
    // None.
    PvPBadge badge = user.badge == PvPBadge::None ? PvPBadge::Bronze : user.badge;
    if (globalTable) return db.WriteOwnRow(BoardNode(true, badge), user.id, ToDictionaryPvPRankUser(user));
    // A player is on the board of one badge: the one the points give now.
    for (int b = 1; b <= 5; ++b)
        if (static_cast<PvPBadge>(b) != badge) db.RemoveOwnRow(BoardNode(false, static_cast<PvPBadge>(b)), user.id);
    return db.WriteOwnRow(BoardNode(false, badge), user.id, ToDictionaryPvPRankUser(user));
}

void TavPvPLeaderBoard::ReadPvPLeaderboard(const PvPRankUser& pvpRankUser, bool globalTable, bool, OnReceivedLeaderBoardUserEvent callback) {
    // The local database answers at once; every read sends the player's row first, so the board
    // shows the points of the last match.
    if (pvpRankUser.id == GetOrRandomUserId() && MinDayUtilNextPrompPassed(pvpRankUser.badge, globalTable)) SendOwnRow(pvpRankUser, globalTable);
    PvPBadge badge = pvpRankUser.badge;
    // The answer may come after this object is gone; then nothing is saved and the callback is not
    // called.
    Ref<TavPvPLeaderBoard> self(this);
    RealtimeDatabase::Current().Read(BoardNode(globalTable, badge), [self, globalTable, badge, callback](const Json& node) {
        if (TavPvPLeaderBoard* boards = self.Get()) boards->Answer(globalTable, badge, node, callback);
    });
}

// Looks the player up in the whole board, without the cut to 50, so a place such as 73 can be
// found. The kept boards stay as they are. A player who is not on the board gets the row asked
// with, at rank 0.
void TavPvPLeaderBoard::ReadOwnerInfo(const PvPRankUser& mPvPBadgeRankUser, bool globalTable, OnReceivedUserInfoEvent callback) {
    PvPRankUser asked = mPvPBadgeRankUser;
    RealtimeDatabase::Current().Read(BoardNode(globalTable, asked.badge), [asked, callback](const Json& node) {
        std::vector<PvPRankUser> board = Rank(node, SIZE_MAX);
        auto found = std::find_if(board.begin(), board.end(), [&](const PvPRankUser& u) { return u.id == asked.id; });
        PvPRankUser answer = asked;
        if (found != board.end()) answer = *found;
        else answer.rank = 0;
        if (callback) callback(answer);
    });
}

// The row is sent before the board is read, so the answer can include it. When SendOwnRow refuses
// the row, the board is still read and the callback still gets it.
void TavPvPLeaderBoard::AddOrUpdatePvPLeaderBoard(const PvPRankUser& mPvPBadgeRankUser, bool globalTable, OnReceivedLeaderBoardUserEvent callback) {
    SendOwnRow(mPvPBadgeRankUser, globalTable);
    PvPBadge badge = mPvPBadgeRankUser.badge;
    Ref<TavPvPLeaderBoard> self(this);
    RealtimeDatabase::Current().Read(BoardNode(globalTable, badge), [self, globalTable, badge, callback](const Json& node) {
        if (TavPvPLeaderBoard* boards = self.Get()) boards->Answer(globalTable, badge, node, callback);
    });
}
