#pragma once
// The versus boards: one global board and one per badge (Bronze .. Diamond). Names the database
// nodes, turns a board row into the database's map form and back, keeps the last board read and
// its lowest qualifying points in memory, and hands out the player's local id. The transport to
// the realtime database is one call per operation, so a database can stand behind them.
#include "core/Singleton.h"
#include "online/PvPRankUser.h"

#include "engine/DataCheck.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class TavPvPLeaderBoard : public TSingleton<TavPvPLeaderBoard> {
public:
    static constexpr int MAX_GLOBAL_PVP_TOP_USER = 50;
    static constexpr int MAX_TOUR_TOP_BADGE_USER = 50;
    static constexpr int SEND_DURATION_IN_DAY = 1;
    static constexpr const char* NODE_PVP_LEADERBOARD = "PvPLeaderboard_V8";
    static constexpr const char* NODE_PVP_GLOBAL_LEADERBOARD = "PvPGlobalLeaderboard";
    static constexpr const char* NODE_PVP_GLOBAL_LEADERBOARD_SORTED = "PvPGlobalLeaderboard";
    static constexpr const char* NODE_PVP_COPPER_LEADERBOARD = "PvPCopperLeaderboard";
    static constexpr const char* NODE_PVP_SILVER_LEADERBOARD = "PvPSilverLeaderboard";
    static constexpr const char* NODE_PVP_GOLD_LEADERBOARD = "PvPGoldLeaderboard";
    static constexpr const char* NODE_PVP_PLATIUM_LEADERBOARD = "PvPPlatiumLeaderboard";
    static constexpr const char* NODE_PVP_DIAMOND_LEADERBOARD = "PvPDiamondLeaderboard";
    static constexpr const char* PREF_ID = "id";
    // An id an old version stored by mistake; it is replaced.
    static constexpr const char* INVALID_ID = "l\xC3\xA0lndfoasheose";

    using OnReceivedLeaderBoardUserEvent = std::function<void(const std::vector<PvPRankUser>& topUsers, int minBest)>;
    using OnReceivedUserInfoEvent = std::function<void(const PvPRankUser& user)>;

    // The player's local id (preference "id"), made once of 10 random characters.
    static std::string GetOrRandomUserId();

    static engine::Json ToDictionaryPvPRankUser(const PvPRankUser& user);
    static PvPRankUser ParseRankUser(const engine::Json& userDict);
    static std::vector<PvPRankUser> ParsePvPRankUserList(const engine::Json& userList);
    // Highest points first; equal points keep the board's order.
    static std::vector<PvPRankUser> SortTopUser(std::vector<PvPRankUser> players);
    // The board map re-ordered by SortTopUser, each user under its id.
    static void SortAndCutTopUser(engine::Json& userList);

    const std::vector<PvPRankUser>& GetLeaderboardRankUser(bool globalTable, PvPBadge badge) const;
    void SaveLocalLeaderboardUsers(bool globalTable, PvPBadge badge, std::vector<PvPRankUser> userLists);
    void GetMinTopPvPPoint(bool globalTable, PvPBadge badge, int& currentMinTopPvpPoint) const;
    void SaveLocalLeaderboardMinScore(bool globalTable, PvPBadge badge, int minLeaderboardPvPPoint);
    static std::string LeaderBoardPrefKey(PvPBadge badge, bool global);
    static bool MinDayUtilNextPrompPassed(PvPBadge, bool) { return true; }

    // The database node of a board.
    static std::string BoardNode(bool globalTable, PvPBadge badge);

    // The player's own row: the local id, the nickname, the network id, and the rank points with
    // the badge and stars they give.
    static PvPRankUser LocalRankUser();

    // Transport, through the realtime database. A board comes sorted and cut to its size, each row
    // with its place; the minimum is the lowest points on a full board (0 while it is not full).
    // Reading a board sends the player's row first when the row asked with is the player's.
    void ReadPvPLeaderboard(const PvPRankUser& pvpRankUser, bool globalTable, bool reloadFromServer, OnReceivedLeaderBoardUserEvent callback);
    void ReadOwnerInfo(const PvPRankUser& mPvPBadgeRankUser, bool globalTable, OnReceivedUserInfoEvent callback);
    void AddOrUpdatePvPLeaderBoard(const PvPRankUser& mPvPBadgeRankUser, bool globalTable, OnReceivedLeaderBoardUserEvent callback);

    void Init() {}
    bool WantsUpdate() const override { return false; }

private:
    // A board node's rows in board order, cut to size, each with its place.
    static std::vector<PvPRankUser> Rank(const engine::Json& node, size_t cut);
    void Answer(bool globalTable, PvPBadge badge, const engine::Json& node, const OnReceivedLeaderBoardUserEvent& callback);
    // Writes the player's row to the global board or to its badge's (and off the other badges').
    static bool SendOwnRow(const PvPRankUser& user, bool globalTable);
    // Slot 0 is the global board, 1 .. 5 the badges Bronze .. Diamond.
    static size_t Slot(bool globalTable, PvPBadge badge);
    std::array<std::vector<PvPRankUser>, 6> boards_;
    std::array<int, 6> minTopPoints_{};
};
