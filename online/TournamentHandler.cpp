/*
 * Runs the day's tournament: which window counts now, what its ranks earn and what the player can
 * claim. Init reads the configuration and calls FireEventCountDown, which picks a window, starts
 * the clock to its next change and loads the detail; when the clock runs out, FireEventCountDown
 * is called again. LoadDetail ranks the players, works out the prizes and sets the on-top flag
 * that the claim queries check. Scores, best wave and claim marks are kept in preferences, while
 * the prize itself is held in memory and worked out again from the detail.
 */
#include "online/TournamentHandler.h"

#include "online/LocalRealtimeDatabase.h"

#include "core/AsynDateTime.h"
#include "core/CountDownClock.h"
#include "core/DateTimeUtils.h"
#include "core/GMath.h"
#include "core/StringUtils.h"
#include "state/ItemManager.h"

#include "engine/Format.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using engine::DateTime;
using engine::Json;
using engine::Prefs;

NR_COMPONENT(TournamentHandler) {}

namespace {

constexpr const char* PREF_CURRENT_TOUR = "currentTourId";
constexpr const char* PREF_CLAIMED_TOUR = "claimedTourId";
constexpr const char* PREF_ON_TOP = "playerOnTop";
constexpr const char* PREF_TOTAL_SCORE = "ttscore";
constexpr const char* PREF_MIN_BEST = "mbscore";
constexpr const char* PREF_WAVE = "wave";
constexpr const char* PREF_MATCH_TIME = "matchTime";
constexpr const char* PREF_HIGH_WAVE = "HighWaveCurrentTournament";

struct WindowTimes {
    DateTime start, reward, end;
};

// The window on its date; a reward or end time before the time it follows is on the next day.
std::optional<WindowTimes> Place(const TournamentConfig& config, const TournamentTimeInfo& window) {
    auto s = DateTimeUtils::ConvertToFullDateTime(config.date, window.start);
    auto r = DateTimeUtils::ConvertToFullDateTime(config.date, window.reward);
    auto e = DateTimeUtils::ConvertToFullDateTime(config.date, window.end);
    if (!s || !r || !e) return std::nullopt;
    // With start 22:00, reward 01:00 and end 02:00, the reward moves to the next day and the end
    // then follows it. The reward must be placed first, because the end is measured against it.
    if (*r < *s) *r = r->AddDays(1);
    while (*e < *r) *e = e->AddDays(1);
    return WindowTimes{*s, *r, *e};
}

// m:ss -> seconds; 0 for anything else.
int MatchSeconds(const std::string& text) {
    // "02:35" gives 2 * 60 + 35 = 155. Text without a colon, or with a part that is no number,
    // gives 0 and so loses against a real time.
    size_t colon = text.find(':');
    if (colon == std::string::npos) return 0;
    auto m = engine::ParseInt32(text.substr(0, colon));
    auto s = engine::ParseInt32(text.substr(colon + 1));
    return m && s ? *m * 60 + *s : 0;
}

// The configuration's reward lists can differ in length; a rank past the end of one gets the
// fallback instead of a read out of bounds.
template <typename T> T At(const std::vector<T>& list, size_t i, T fallback) { return i < list.size() ? list[i] : fallback; }

// The one amount a rank's share is listed with and paid with: never more than its part of the pool.
int Share(float percent, int totalRewards, BonusType bonus) {
    // The small addition makes up for percentages that a float holds slightly too low. For 0.7
    // percent of 1000 the product is 6.99999988, which would be cut to 6; with the addition it
    // gives 7. The clamp turns negative shares into 0 and keeps the value within what an int can
    // hold.
    double exact = static_cast<double>(percent) * static_cast<double>(totalRewards) / 100.0;
    int amount = static_cast<int>(std::clamp(std::floor(exact + 1e-6), 0.0, 2.0e9));
    return bonus == BonusType::Gold ? GMath::Round(amount) : amount;
}

} // namespace

// -------------------------------------------------------------------------------------- queries

bool TournamentHandler::IsPlayerGetOnTop() { return Prefs::GetInt(PREF_ON_TOP, 0) == 1; }

// The flag is read from preferences, but the prize exists only once the detail has been loaded, so
// this and the queries below need both. Otherwise they answer with -1, 0 or the normal chest type.
int TournamentHandler::MyTopPosition() const {
    return IsPlayerGetOnTop() && mLocalPlayerRewardInfo ? mLocalPlayerRewardInfo->topIndex : -1;
}
int TournamentHandler::MyClaimReward() const {
    return IsPlayerGetOnTop() && mLocalPlayerRewardInfo ? mLocalPlayerRewardInfo->rewardGoldOrCrystal : 0;
}
int TournamentHandler::MyClaimScore() const { return IsPlayerGetOnTop() && mLocalPlayerRewardInfo ? mLocalPlayerRewardInfo->rewardScore : 0; }
int TournamentHandler::MyClaimRewardChess() const {
    return IsPlayerGetOnTop() && mLocalPlayerRewardInfo ? mLocalPlayerRewardInfo->rewardChess : 0;
}
RewardType TournamentHandler::MyClaimRewardChessType() const {
    return IsPlayerGetOnTop() && mLocalPlayerRewardInfo ? mLocalPlayerRewardInfo->chessType : RewardType::NormalChess;
}

std::string TournamentHandler::ClaimKey() const { return fmt::format("claim{}", static_cast<int>(myLeague)); }

// Three things must hold: the player is on top, the league's claim mark is not 1, and the league
// being viewed is the tournament league.
bool TournamentHandler::IsShowClaimButton() const {
    return IsPlayerGetOnTop() && Prefs::GetInt(ClaimKey(), 0) != 1 &&
           static_cast<int>(ItemManager::activeTourCP) == ItemManager::tournamentLeague;
}

int TournamentHandler::GetLocalTotalScare() { return Prefs::GetInt(PREF_TOTAL_SCORE, 0); }
int TournamentHandler::GetLocalMinBestScore() { return Prefs::GetInt(PREF_MIN_BEST, 0); }
int TournamentHandler::GetLocalSaveWave() { return Prefs::GetInt(PREF_WAVE, 0); }
std::string TournamentHandler::GetLocalSaveMatchTime() { return Prefs::GetString(PREF_MATCH_TIME, "00:00"); }

DateTime TournamentHandler::Now() { return AsynDateTime::Now(); }

// ---------------------------------------------------------------------------------------- state

EventState TournamentHandler::GetEventState(const DateTime& now, const TournamentConfig& config, const TournamentTimeInfo& window) {
    std::optional<WindowTimes> w = Place(config, window);
    if (!w) {
        engine::Log::Error("tournament: the window {} on '{}' cannot be placed; it counts as ended", window.start, config.date);
        return EventState::Ended;
    }
    if (now < w->start) return EventState::Coming;
    if (now > w->end) return EventState::Ended;
    if (now <= w->reward) return EventState::OnGoing;
    return EventState::OnRewarding;
}

// The first match in list order wins, so the order of the configured windows decides when several
// share a state.
std::optional<TournamentTimeInfo> TournamentHandler::FindTourByState(const std::vector<TournamentTimeInfo>& windows, EventState state) const {
    if (!mTourConfig) return std::nullopt;
    DateTime now = Now();
    for (const TournamentTimeInfo& w : windows)
        if (GetEventState(now, *mTourConfig, w) == state) return w;
    return std::nullopt;
}

// Makes the clock on first use, or again when the earlier one is gone, and otherwise uses the same
// one again.
CountDownClock* TournamentHandler::Clock(engine::Ref<CountDownClock>& clock) {
    if (!clock.Get()) clock = CountDownClock::CreateClockInstance(true);
    return clock.Get();
}

void TournamentHandler::StopClocks() {
    for (engine::Ref<CountDownClock>* c : {&onStartEventClock, &onRewardEventClock, &onEndEventClock})
        if (CountDownClock* clock = c->Get()) clock->StopCount();
}

// Can be called at any time to start over: it stops the clocks, picks the window again and starts
// the one countdown that fits its state. The clock handlers rely on this to move on from start to
// reward to end.
void TournamentHandler::FireEventCountDown() {
    // The clocks stop first, so that a countdown from the previous state can't fire into the new
    // one.
    StopClocks();
    std::optional<TournamentTimeInfo> window = FindTourByState(mTournamentTimeInfos, EventState::OnGoing);
    if (window) {
        std::string seen = Prefs::GetString(PREF_CURRENT_TOUR, "");
        // A new tournament has begun since the player last looked.
        if (!seen.empty() && seen != window->start) ResetAllPlayerState();
        Prefs::SetString(PREF_CURRENT_TOUR, window->start);
    }
    // A running window comes first, then one paying its rewards, then one still to come, and an
    // ended one last.
    if (!window) window = FindTourByState(mTournamentTimeInfos, EventState::OnRewarding);
    if (!window) window = FindTourByState(mTournamentTimeInfos, EventState::Coming);
    if (!window) window = FindTourByState(mTournamentTimeInfos, EventState::Ended);
    if (!window || !mTourConfig) {
        mTourTimeInfo.reset();
        ResetAllPlayerState();
        OnTournamentStateChange.Invoke(EventState::Ended, nullptr);
        return;
    }
    // Must be set before LoadDetail is called, because DetailPath builds the database path from
    // it.
    mTourTimeInfo = window;
    std::optional<WindowTimes> at = Place(*mTourConfig, *window);
    EventState state = GetEventState(Now(), *mTourConfig, *window);
    // An ended window starts no clock and loads no detail; listeners get the state with a null
    // info.
    if (state == EventState::Ended || !at) {
        ResetAllPlayerState();
        OnTournamentStateChange.Invoke(EventState::Ended, nullptr);
        return;
    }
    // The clocks and the database may call back after this handler is gone, so their callbacks
    // hold a reference and check it instead of capturing the plain pointer.
    engine::Ref<TournamentHandler> self = this;
    if (state == EventState::Coming) {
        ResetAllPlayerState();
        Clock(onStartEventClock)->StartCountDown(at->start, [](const std::string& t) { onStartTimeTickEvent.Invoke(t); }, [self] {
            if (TournamentHandler* h = self.Get()) h->OnStartEventFire();
        });
    } else if (state == EventState::OnGoing) {
        Clock(onRewardEventClock)->StartCountDown(at->reward, [](const std::string& t) { onRewardTimeTickEvent.Invoke(t); }, [self] {
            if (TournamentHandler* h = self.Get()) h->OnRewardEventFire();
        });
    } else {
        Clock(onEndEventClock)->StartCountDown(at->end, [](const std::string& t) { onEndTimeTickEvent.Invoke(t); }, [self] {
            if (TournamentHandler* h = self.Get()) h->OnEndEventFire();
        });
    }
    LoadDetail([self] {
        if (TournamentHandler* h = self.Get()) h->FireTournamentStateLoadedEvent();
    });
    // The countdown shows at once; the clock's ticks follow once the world time is known.
    DateTime target = state == EventState::Coming ? at->start : state == EventState::OnGoing ? at->reward : at->end;
    engine::TimeSpan left = target - Now();
    // Days are folded into the hours: 1 day and 3 hours left are shown as 27 hours.
    std::string text = CountDownClock::FormatTime(left.Hours() + 24 * left.Days(), left.Minutes(), left.Seconds());
    (state == EventState::Coming ? onStartTimeTickEvent : state == EventState::OnGoing ? onRewardTimeTickEvent : onEndTimeTickEvent).Invoke(text);
}

// Runs once the detail has been read, and works out the state again because time may have passed
// since the request. If the configuration, window or detail is absent, listeners hear Ended with a
// null info.
void TournamentHandler::FireTournamentStateLoadedEvent() {
    if (OnTournamentStateChange.Empty()) return;
    if (!mTourConfig || !mTourDetail || !mTourTimeInfo) {
        OnTournamentStateChange.Invoke(EventState::Ended, nullptr);
        return;
    }
    EventState state = GetEventState(Now(), *mTourConfig, *mTourTimeInfo);
    // The info is a local object, so listeners may use its pointer only during the call. It also
    // points to rewardInfos, which the next UpdateRewardInfo clears and fills again.
    UITourInfo info(mTourDetail->players, mTourDetail->rewards, mTourConfig->req, ParseEnumBonusType(mTourConfig->bonusType), mTourConfig->level,
                    ParsePlayers(mTourDetail->playerInfos), &rewardInfos);
    OnTournamentStateChange.Invoke(state, &info);
}

// Listeners hear of the change first; then FireEventCountDown works out the new state and starts
// the next clock. The reward and end handlers below do the same.
void TournamentHandler::OnStartEventFire() {
    OnTournamentEvent.Invoke(EventFireState::StartTournament);
    FireEventCountDown();
}
void TournamentHandler::OnRewardEventFire() {
    OnTournamentEvent.Invoke(EventFireState::StartReward);
    FireEventCountDown();
}
void TournamentHandler::OnEndEventFire() {
    OnTournamentEvent.Invoke(EventFireState::EndTournament);
    FireEventCountDown();
}

// --------------------------------------------------------------------------------------- prizes

void TournamentHandler::UpdateRewardInfo(const std::vector<PlayerInfo>& playerInfos, int totalRewards) {
    rewardInfos.clear();
    BonusType bonus = RewardBonusType();
    for (size_t i = 0; i < playerInfos.size() && i < rewardScore.size(); ++i) {
        RewardInfo r;
        r.rewardScore = static_cast<int>(rewardScore[i]);
        r.rewardGoldOrCrystal = Share(At(rewardPercentage, i, 0.0f), totalRewards, bonus);
        r.rewardChess = std::max(0, At(rewardQuality, i, 0));
        r.chessType = At(rewardChessType, i, RewardType::NormalChess);
        rewardInfos.push_back(r);
        if (!mAsynPlayerInfo.id.empty() && playerInfos[i].id == mAsynPlayerInfo.id) {
            // Only the player's own copy carries the place, counted from 1, and the bonus type;
            // the entry in the list stays without them.
            RewardInfo mine = r;
            mine.topIndex = static_cast<int>(i) + 1;
            mine.rewardType = bonus;
            mLocalPlayerRewardInfo = mine;
        }
    }
}

// The database's row replaces the local copy, so the next row written starts from the wave, time
// and name stored there.
void TournamentHandler::CheckSetLocalPlayerInfo(const std::vector<PlayerInfo>& playerInfos) {
    for (const PlayerInfo& p : playerInfos)
        if (p.id == mAsynPlayerInfo.id) mAsynPlayerInfo = p;
}

std::vector<PlayerInfo> TournamentHandler::ParsePlayers(const std::vector<PlayerInfo>& players) {
    std::vector<PlayerInfo> out;
    out.reserve(players.size());
    for (const PlayerInfo& p : players) out.emplace_back(p.id, p.userId, p.nickname, p.wave, p.maTime);
    return out;
}

// The score is the total stored on this device, whichever user is passed in.
TopPlayerInfo TournamentHandler::ParseLeaderUser(const PlayerInfo& user) {
    TopPlayerInfo top(user.id, user.nickname, user.userId, user.countryCode);
    top.score = GetLocalTotalScare();
    return top;
}

// Names one window of the player's own league by its database path, so a claim in one window
// doesn't block the next. It is empty while no window is chosen.
std::string TournamentHandler::WindowKey() const {
    if (!mTourConfig || !mTourTimeInfo) return "";
    return DetailPath(static_cast<int>(myLeague));
}

// The order matters: the score is added and the row written while the prize is still in memory,
// because ResetAllPlayerState clears it. With a stored total of 120 and a prize score of 30, the
// row sent carries 150.
void TournamentHandler::Claim() {
    Prefs::SetInt(ClaimKey(), 1);
    if (IsPlayerGetOnTop() && mLocalPlayerRewardInfo) {
        mSynTopUserInfo.score = SaveLocalTotalScore(mLocalPlayerRewardInfo->rewardScore);
        if (!mSynTopUserInfo.id.empty())
            RealtimeDatabase::Current().WriteOwnRow(TourConst::NODE_TOURNAMENT_TOP_ALL, mSynTopUserInfo.id, mSynTopUserInfo.ToDictionary());
        // The board opened next shows the new total and rank.
        ReadTopAllTournamentUser(nullptr, true);
    }
    // A window's prize is paid once, however often its detail is read again.
    Prefs::SetString(PREF_CLAIMED_TOUR, WindowKey());
    ResetAllPlayerState();
}

// Keeps the best run, not the last one. With wave 12 in 03:10 stored, a run to wave 14 replaces
// both values, and a run to wave 12 in 03:25 replaces the time only, since 205 seconds are more
// than 190. A run to wave 9 changes neither.
void TournamentHandler::SaveLocalBestWave(int newWave, const std::string& matchTime) {
    int stored = Prefs::GetInt(PREF_WAVE, 0);
    if (newWave > stored) {
        mAsynPlayerInfo.wave = newWave;
        // A new best wave comes with the time it took.
        mAsynPlayerInfo.maTime = matchTime;
        Prefs::SetInt(PREF_WAVE, newWave);
    } else if (newWave == stored && MatchSeconds(matchTime) > MatchSeconds(mAsynPlayerInfo.maTime)) {
        mAsynPlayerInfo.maTime = matchTime;
    }
    Prefs::SetString(PREF_MATCH_TIME, mAsynPlayerInfo.maTime);
}

int TournamentHandler::SaveLocalTotalScore(int additionalScore) {
    int total = GetLocalTotalScare() + additionalScore;
    Prefs::SetInt(PREF_TOTAL_SCORE, total);
    return total;
}

void TournamentHandler::SaveLocalMinBestScore(int score) { Prefs::SetInt(PREF_MIN_BEST, score); }
void TournamentHandler::SavePlayerGetOnTop(bool yes) { Prefs::SetInt(PREF_ON_TOP, yes ? 1 : 0); }

// Clears the preferences and the copy in memory together; otherwise the next row sent would still
// carry the old wave.
void TournamentHandler::ResetMyWave() {
    Prefs::SetInt(PREF_WAVE, 0);
    Prefs::SetString(PREF_MATCH_TIME, "00:00");
    mAsynPlayerInfo.wave = 0;
    mAsynPlayerInfo.maTime = "00:00";
}

// Clears what belongs to one tournament: best waves, claim mark, prize and on-top flag. The total
// score and the key of the last claimed window stay, as they must outlast it.
void TournamentHandler::ResetAllPlayerState() {
    Prefs::SetInt(PREF_HIGH_WAVE, 0);
    Prefs::SetInt(ClaimKey(), 0);
    mLocalPlayerRewardInfo.reset();
    SavePlayerGetOnTop(false);
    rewardInfos.clear();
    ResetMyWave();
}

void TournamentHandler::UpdateMyInfo(const std::string& name) { mAsynPlayerInfo.nickname = name; }

void TournamentHandler::ReadTopAllTournamentUser(std::function<void(const std::vector<TopPlayerInfo>&, const std::string&)> callback,
                                                 bool reloadFromServer) {
    // Without a reload the kept board is handed out at once. If it is empty, the callback is not
    // called at all.
    if (!reloadFromServer) {
        if (!mTopPlayerInfo.empty() && callback) callback(mTopPlayerInfo, myRank);
        return;
    }
    engine::Ref<TournamentHandler> self = this;
    RealtimeDatabase::Current().Read(TourConst::NODE_TOURNAMENT_TOP_ALL, [self, callback](const Json& rows) {
        TournamentHandler* h = self.Get();
        if (!h || !rows.is_object()) return;
        std::vector<TopPlayerInfo> all;
        for (auto it = rows.begin(); it != rows.end(); ++it) all.push_back(TopPlayerInfo::FromDictionary(it.value()));
        std::stable_sort(all.begin(), all.end(), [](const TopPlayerInfo& a, const TopPlayerInfo& b) { return a.CompareTo(&b) < 0; });
        // The rank is taken before the cut, so a player below the listed places still gets one. It
        // stays empty when the player has no row.
        h->myRank.clear();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].id == h->mSynTopUserInfo.id) h->myRank = std::to_string(i + 1);
        if (all.size() > static_cast<size_t>(TourConst::MAX_TOUR_TOP_ALL_USER)) all.resize(TourConst::MAX_TOUR_TOP_ALL_USER);
        h->mTopPlayerInfo = std::move(all);
        if (callback) callback(h->mTopPlayerInfo, h->myRank);
    });
}

// ------------------------------------------------------------------------------------ transport

std::string TournamentHandler::DetailPath(int league) const {
    if (!mTourConfig || !mTourTimeInfo) return "";
    std::string day;
    for (char c : mTourConfig->date)
        if (c != '/') day += c;
    return LocalRealtimeDatabase::DetailPath(day, mTourTimeInfo->start, league);
}

void TournamentHandler::Init(const std::string& id, const std::string& userId, const std::string& nickname, LeagueType league,
                             bool /*createDatabase: the database makes its own nodes*/) {
    // The player's data and league are set before the read, because its callback compares ids and
    // builds paths with them.
    mAsynPlayerInfo = PlayerInfo(id, userId, nickname, GetLocalSaveWave(), GetLocalSaveMatchTime());
    mSynTopUserInfo = TopPlayerInfo(id, nickname, userId, "");
    mSynTopUserInfo.score = GetLocalTotalScare();
    myLeague = league;
    engine::Ref<TournamentHandler> self = this;
    std::string day = LocalRealtimeDatabase::DayKey(Now());
    RealtimeDatabase::Current().Read(LocalRealtimeDatabase::ConfigPath(day), [self](const Json& map) {
        TournamentHandler* h = self.Get();
        if (!h) return;
        // The old configuration is dropped first. If the new one is absent or can't be read, the
        // window and reward lists become empty too, and FireEventCountDown then reports Ended.
        h->mTourConfig.reset();
        if (map.is_object()) {
            h->mTourConfig = TournamentConfig::Parse(map);
            if (!h->mTourConfig) engine::Log::Error("tournament: the day's configuration cannot be read; no tournament today");
        }
        h->mTournamentTimeInfos = h->mTourConfig ? TournamentTimeInfo::ParseList(*h->mTourConfig) : std::vector<TournamentTimeInfo>{};
        h->rewardPercentage = h->mTourConfig ? h->mTourConfig->rePercent : std::vector<float>{};
        h->rewardScore = h->mTourConfig ? h->mTourConfig->reScore : std::vector<float>{};
        h->rewardQuality = h->mTourConfig ? h->mTourConfig->reChest : std::vector<int>{};
        h->rewardChessType = h->mTourConfig ? h->mTourConfig->reChestType : std::vector<RewardType>{};
        h->ReadTopAllTournamentUser(nullptr, true);
        h->FireEventCountDown();
    });
}

// Loads the detail of the league being viewed, which need not be the player's own. The callback
// also runs when there is no window or no detail, so that listeners can be told; it is skipped
// only when the handler is gone by the time the answer comes.
void TournamentHandler::LoadDetail(std::function<void()> then) {
    int viewed = static_cast<int>(ItemManager::activeTourCP);
    std::string path = DetailPath(viewed);
    if (path.empty()) {
        mTourDetail.reset();
        if (then) then();
        return;
    }
    engine::Ref<TournamentHandler> self = this;
    RealtimeDatabase::Current().Read(path, [self, viewed, then](const Json& map) {
        TournamentHandler* h = self.Get();
        if (!h) return;
        if (!map.is_object()) {
            h->mTourDetail.reset();
        } else {
            TournamentDetail detail = TournamentDetail::Parse(map);
            // Sorted before the cut, so that the rows dropped are the lowest ranked ones.
            std::stable_sort(detail.playerInfos.begin(), detail.playerInfos.end(),
                             [](const PlayerInfo& a, const PlayerInfo& b) { return a.CompareTo(&b) < 0; });
            if (detail.playerInfos.size() > static_cast<size_t>(TourConst::MAX_TOUR_TOP_USER))
                detail.playerInfos.resize(TourConst::MAX_TOUR_TOP_USER);
            h->mTourDetail = std::move(detail);
            // Only the player's own league may change the local row and the on-top flag; viewing
            // another league must not take a prize away. The league is the one asked for, even if
            // the view has changed since.
            if (viewed == static_cast<int>(h->myLeague)) {
                h->CheckSetLocalPlayerInfo(h->mTourDetail->playerInfos);
                h->UpdateRewardInfo(h->mTourDetail->playerInfos, h->mTourDetail->rewards);
                bool prized = false;
                // Only ranks with a configured score win a prize: with 10 scores, the player in
                // place 11 is not on top.
                for (size_t i = 0; i < h->mTourDetail->playerInfos.size() && i < h->rewardScore.size(); ++i)
                    prized = prized || h->mTourDetail->playerInfos[i].id == h->mAsynPlayerInfo.id;
                // Claim resets the flag, but the player's row is still in the detail. Without this
                // check, the next load would set the flag again and offer the same prize twice.
                bool claimed = Prefs::GetString(PREF_CLAIMED_TOUR, "") == h->WindowKey();
                SavePlayerGetOnTop(prized && !claimed);
            } else {
                h->UpdateRewardInfo(h->mTourDetail->playerInfos, h->mTourDetail->rewards);
            }
        }
        if (then) then();
    });
}

void TournamentHandler::JoinTournament() {
    std::string path = DetailPath(static_cast<int>(myLeague));
    // The path is tested first: when it is not empty, both the configuration and the window are
    // set, so reading them in the state check is valid.
    if (path.empty() || mAsynPlayerInfo.id.empty() || !mTourConfig ||
        GetEventState(Now(), *mTourConfig, *mTourTimeInfo) != EventState::OnGoing) {
        engine::Log::Warn("tournament: no tournament in its play period to join");
        return;
    }
    RealtimeDatabase& db = RealtimeDatabase::Current();
    bool entered = false;
    db.Read(path + "/" + TourConst::NODE_PLAYER_INFOS + "/" + mAsynPlayerInfo.id, [&entered](const Json& row) { entered = row.is_object(); });
    // A player counts once, but each join adds the entry amount to the pool. With an amount of 50,
    // joining twice adds 1 player and 100 to the rewards.
    if (!entered) db.Increment(path + "/" + TourConst::KEY_TOTAL_PLAYERS, 1);
    if (mTourConfig->req > 0) db.Increment(path + "/" + TourConst::KEY_TOTAL_REWARDS, mTourConfig->req);
    db.WriteOwnRow(path + "/" + TourConst::NODE_PLAYER_INFOS, mAsynPlayerInfo.id, mAsynPlayerInfo.ToDictionary());
}

// Refreshes the detail, prizes and on-top flag without raising the state event.
void TournamentHandler::UpdateOnlyTournamentDetail() { LoadDetail(nullptr); }

void TournamentHandler::SendUserMatchInfo(int wave, const std::string& time, std::function<void()> callback) {
    // Saved before the row is sent, so the row carries the player's best wave and not merely this
    // run's. The result is also kept on the device when nothing can be sent, and the callback runs
    // in both cases.
    SaveLocalBestWave(wave, time);
    std::string path = DetailPath(static_cast<int>(myLeague));
    // A run that ends as its window turns to the reward period still counts.
    bool open = mTourConfig && mTourTimeInfo && GetEventState(Now(), *mTourConfig, *mTourTimeInfo) != EventState::Coming &&
                GetEventState(Now(), *mTourConfig, *mTourTimeInfo) != EventState::Ended;
    if (!path.empty() && open && !mAsynPlayerInfo.id.empty())
        RealtimeDatabase::Current().WriteOwnRow(path + "/" + TourConst::NODE_PLAYER_INFOS, mAsynPlayerInfo.id, mAsynPlayerInfo.ToDictionary());
    else
        engine::Log::Info("tournament: wave {} in {} kept on this device only (no tournament running)", wave, time);
    if (callback) callback();
}
