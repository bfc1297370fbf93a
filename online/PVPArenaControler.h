#pragma once
// The arena: a paid run of versus matches. Two crystals join a run, which goes on until twelve wins
// or three lost hearts (one a lost match); the reward grows with the wins (gold up to five, crystals
// from six, and for a full run crystals by the hearts kept). The run lives in the preferences; each
// screen makes its own controller, which reads them once.
//
// ArenaMatch is the arena's side of the room service: the room an arena match is sought in, the
// join paid back when that first room never starts its match, and each match's result counted once.
#include "online/PvPRecords.h"
#include "online/TournamentRecords.h"
#include "online/UserBase.h"

#include "engine/StaticReset.h"

#include <array>
#include <string>

enum class ArenaState { Joinable = 0, InProgess = 1, WinFinish = 2, LoseFinish = 3 };

struct ArenaReward {
    int quality = 0; // the amount
    BonusType bonusType = BonusType::Gold;
    ArenaReward() = default;
    ArenaReward(BonusType type, int quality_) : quality(quality_), bonusType(type) {}
};

class PVPArenaControler {
public:
    static constexpr int MAX_TOTAL_WIN = 12;
    static constexpr int JOIN_CRYSTAL = 2;
    static constexpr int MAX_HEART = 3;
    static constexpr const char* PREF_JOIN = "JoinArena";

    bool winIncresed = false;
    // By wins, 0 .. 12; the last one's crystals depend on the hearts kept.
    std::array<ArenaReward, MAX_TOTAL_WIN + 1> rewards;
    int winCount = 0;
    int remainHeartCount = MAX_HEART;
    int playCount = 0;

    PVPArenaControler();

    ArenaState GetCurrentState() const;
    // Pays the two crystals and joins; false, with nothing changed, when the player has fewer.
    bool JoinArena();
    // At most one win per controller.
    void WinArena();
    void LoseArena();
    bool IsReachTargetWin() const { return winCount > MAX_TOTAL_WIN - 1; }
    bool IsLoseArena() const { return remainHeartCount == 0; }
    int GetRemainHeart() const { return remainHeartCount; }
    int GetTotalWin() const { return winCount > MAX_TOTAL_WIN ? MAX_TOTAL_WIN : winCount; }
    ArenaReward GetCurrentReward() { return GetReward(winCount, remainHeartCount); }
    ArenaReward GetReward(int winIndex, int remainHeart);
    // Pays the reward of the run in its currency.
    static void PayReward(const ArenaReward& reward);
    void ResetArena();
};

// An arena player on a board (the arena's leaderboard shows none yet).
class ArenaTopPlayerData : public UserBase {
public:
    std::string id, userId, nickname;
    int remainHeart = 0;
    int totalWin = 0;
    std::string countryCode;

    ArenaTopPlayerData() = default;
    ArenaTopPlayerData(std::string id_, std::string nickname_, std::string userId_, std::string countryCode_)
        : id(std::move(id_)), userId(std::move(userId_)), nickname(std::move(nickname_)), countryCode(std::move(countryCode_)) {}
};

namespace ArenaWinMatching {
// The wins an opponent is shown with: from two below the player's, four values, at most 11.
int GetOptRandomTotalWin(int yourTotalWin);
} // namespace ArenaWinMatching

namespace ArenaMatch {
// The arena's room: one opponent and no stake (the run's join is the price).
PvPGameConfig Room();
// Opens the arena's waiting room behind the loading display. joinPaid: the run was joined for
// this match, so a room that never starts it gives the join back.
void Seek(bool joinPaid);
// The room's match started: the join is spent.
void OnMatchStarted();
// The room closed before its match: a join paid for it comes back and the run is Joinable again.
void OnRoomClosed();
// The end of an arena match: one win or one lost heart, once per match.
void OnMatchEnd(bool won);
// Where the player goes back to from a match of this kind: the arena, or the home screen.
const char* BackScene();
// Where a player who leaves a room of this kind goes: the arena, or the versus hub.
const char* LeaveScene();

// A join waits on the run's first match; the match under way was counted.
inline bool joinRefundPending = false;
inline bool counted = false;
inline engine::StaticReset statics_{joinRefundPending, counted};
} // namespace ArenaMatch
