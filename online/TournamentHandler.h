#pragma once
// The day's tournaments: windows of play repeated through the day. Each window has a play period
// (the player pays the fee and plays runs; the best wave and its time rank the player in the own
// league), a reward period (the prized ranks claim their share of the pool, score points and
// chests) and a wait until the next. The handler keeps the day's configuration and the running
// tournament's detail from the realtime database, works out each window's state on the trusted UTC
// clock, counts down to the next change, raises the tournament events and keeps the player's
// standing, prize and claim in the preferences.
#include "core/Singleton.h"
#include "online/TournamentRecords.h"

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CountDownClock;

class TournamentHandler : public TSingleton<TournamentHandler> {
public:
    // Raised at each change of a window's state; a tournament run ends at StartReward.
    static inline engine::Event<EventFireState> OnTournamentEvent;
    // Raised when the state is (re)loaded: the state and its snapshot (none when Ended).
    static inline engine::Event<EventState, const UITourInfo*> OnTournamentStateChange;
    // The countdowns' texts (HH:MM:SS) to the start, the reward and the end.
    static inline engine::Event<std::string> onStartTimeTickEvent;
    static inline engine::Event<std::string> onRewardTimeTickEvent;
    static inline engine::Event<std::string> onEndTimeTickEvent;
    // False while a finished run has not been handed over yet.
    static inline bool checkUpdate = false;
    static inline engine::StaticReset statics_{OnTournamentEvent, checkUpdate, OnTournamentStateChange, onStartTimeTickEvent,
                                               onRewardTimeTickEvent, onEndTimeTickEvent};

    engine::Ref<CountDownClock> onEndEventClock, onStartEventClock, onRewardEventClock;
    PlayerInfo mAsynPlayerInfo;
    TopPlayerInfo mSynTopUserInfo;
    std::optional<TournamentConfig> mTourConfig;
    std::optional<TournamentDetail> mTourDetail;
    std::optional<TournamentTimeInfo> mTourTimeInfo;
    std::vector<TournamentTimeInfo> mTournamentTimeInfos;
    std::optional<RewardInfo> mLocalPlayerRewardInfo;
    std::vector<RewardInfo> rewardInfos;
    std::vector<TopPlayerInfo> mTopPlayerInfo;
    std::string myRank;
    std::vector<float> rewardPercentage, rewardScore;
    std::vector<int> rewardQuality;
    std::vector<RewardType> rewardChessType;
    LeagueType myLeague = static_cast<LeagueType>(0);

    // Queries.
    int RequireGoldOrCrystal() const { return mTourConfig ? mTourConfig->req : 0; }
    BonusType RewardBonusType() const { return ParseEnumBonusType(mTourConfig ? mTourConfig->bonusType : ""); }
    const PlayerInfo& AsynUserInfo() const { return mAsynPlayerInfo; }
    static bool IsPlayerGetOnTop();
    int MyTopPosition() const;
    int MyClaimReward() const;
    int MyClaimScore() const;
    int MyClaimRewardChess() const;
    RewardType MyClaimRewardChessType() const;
    bool IsShowClaimButton() const;
    static int GetLocalTotalScare();
    static int GetLocalMinBestScore();
    static int GetLocalSaveWave();
    static std::string GetLocalSaveMatchTime();

    // The state of a window at now (UTC): Coming before its start, OnGoing from its start to its
    // reward time, OnRewarding to its end, then Ended. A window whose reward or end time passes
    // midnight runs on into the next day.
    static EventState GetEventState(const engine::DateTime& now, const TournamentConfig& config, const TournamentTimeInfo& window);
    // The first window in that state now; none without one.
    std::optional<TournamentTimeInfo> FindTourByState(const std::vector<TournamentTimeInfo>& windows, EventState state) const;
    // Chooses the current window, arms its countdown and raises the state event.
    void FireEventCountDown();
    void FireTournamentStateLoadedEvent();
    void OnStartEventFire();
    void OnRewardEventFire();
    void OnEndEventFire();

    // Prizes by rank; the list entry is what the claim pays.
    void UpdateRewardInfo(const std::vector<PlayerInfo>& playerInfos, int totalRewards);
    void CheckSetLocalPlayerInfo(const std::vector<PlayerInfo>& playerInfos);
    static std::vector<PlayerInfo> ParsePlayers(const std::vector<PlayerInfo>& players);
    static TopPlayerInfo ParseLeaderUser(const PlayerInfo& user);
    static BonusType ParseEnumBonusType(const std::string& text) { return text == "Gold" ? BonusType::Gold : BonusType::Crystal; }
    // Books a claim: the score, the all-tournament board, the claimed window; clears the player's state.
    void Claim();
    void SaveLocalBestWave(int newWave, const std::string& matchTime);
    static int SaveLocalTotalScore(int additionalScore);
    static void SaveLocalMinBestScore(int score);
    static void SavePlayerGetOnTop(bool yes);
    void ResetMyWave();
    void ResetAllPlayerState();
    void UpdateMyInfo(const std::string& name);
    void ReadTopAllTournamentUser(std::function<void(const std::vector<TopPlayerInfo>&, const std::string&)> callback, bool reloadFromServer);

    // Through the realtime database: the day's configuration, windows, prize table and detail,
    // then the state event.
    void Init(const std::string& id, const std::string& userId, const std::string& nickname, LeagueType league, bool createDatabase);
    // The fee is paid and a run starts: the player's row enters the league's tournament.
    void JoinTournament();
    // Reloads the detail of the viewed league.
    void UpdateOnlyTournamentDetail();
    // The end of a run: the best result is kept and the player's row sent; callback once it is taken.
    void SendUserMatchInfo(int wave, const std::string& time, std::function<void()> callback);

    // The trusted world time, UTC.
    static engine::DateTime Now();
    // The preference key of a league's claim mark.
    std::string ClaimKey() const;

    bool WantsUpdate() const override { return false; }

private:
    void LoadDetail(std::function<void()> then);
    std::string DetailPath(int league) const;
    // The window's key ("20261230/010000/1"): a prize of a window is booked once.
    std::string WindowKey() const;
    CountDownClock* Clock(engine::Ref<CountDownClock>& clock);
    void StopClocks();
};
