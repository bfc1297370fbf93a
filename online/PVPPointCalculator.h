#pragma once
// Rank points: the level 0 .. 15 of a number of points, and what a match is worth. In one against
// one, points shrink against an opponent met again recently; the history of the last nine
// opponents is kept in the preference "lastOpponent".
#include "online/PvPRecords.h"
#include "state/PlayModes.h"

#include <array>
#include <string>
#include <vector>

class PVPPointCalculator {
public:
    static constexpr std::array<int, 16> PointDatas{0,    50,    100,   200,   500,   1000,  2000,  4000,
                                                    7000, 10000, 15000, 20000, 30000, 50000, 70000, 100000};
    static constexpr int MAX_LEVEL = 15;
    static constexpr size_t MAX_OPPONENTS = 9;
    static constexpr const char* PREF_LAST_OPPONENT = "lastOpponent";
    static constexpr const char* PREF_RANK_POINT = "RankPoint";

    LastOpponentId mLastOpponentId;

    PVPPointCalculator() { LoadLastOpponents(); }

    // A history that is not the JSON the game writes is dropped with a logged error, and the
    // calculator goes on without one.
    void LoadLastOpponents();
    void AddOpponents(const std::string& opponentId);
    int GetPlayCountThisOpponent(const std::string& opponentId) const;

    static int GetLevelPvP(int point);
    static int GetBonusPointByLeage(CPRange cpRange);
    // The points a win adds and a loss takes; 0 in a room made for friends.
    int GetPVP2WinPoint(bool isCreateRoom, CPRange myCPRange, const std::string& opponentId, int opponentPoint) const;
    int GetPVP2LosePoint(bool isCreateRoom, CPRange myCPRange, const std::string& opponentId, int opponentPoint) const;
    // The first three opponents' points count; missing ones count as 0 points.
    static int GetPVP4WinPoint(CPRange myCPRange, const std::vector<int>& optPoint);
    static int GetPVP4LosePoint(CPRange myCPRange, const std::vector<int>& optPoint);

    // The fraction of the way from the level's lower to its upper threshold, 0 .. 1; a bar that
    // has no span (level 0, the last level) reads full or empty, never a division by zero.
    static float LevelProgress(int point);

private:
    static int MyLevel();
    int Repeated(int points, const std::string& opponentId) const;
};
