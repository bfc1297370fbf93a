/*
 * Plays the part of a versus server on this machine. Open checks the request, takes the stake and
 * draws opponents; from then on Update moves the room through Waiting, Starting, Loading,
 * Countdown and Playing to Over, telling the room and later the match through their callbacks.
 * Opponents are simulated by the clock, while the player's own record is the shared
 * PvPGameManager::playerData. Player lists hold the opponents first and the player last, and a
 * leader or winner is an index into that order. A room ends through Refund before the match, or
 * through Finish or the player's leaving during it.
 */
#include "online/LocalRoomService.h"

#include "battle/PvPGameManager.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/StringUtils.h"
#include "core/WaitScene.h"
#include "online/MultiChoseLevel.h"
#include "online/PVPArenaControler.h"
#include "online/PVPPointCalculator.h"
#include "online/PvPLevelGenerator.h"
#include "online/RoomManager.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace Log = engine::Log;
using engine::Prefs;

namespace {

// The call signs computer opponents fly under.
constexpr std::array<const char*, 24> CALL_SIGNS{
    "Nova",     "Raptor",  "Comet",    "Vega",    "Orion",   "Zenith",  "Falcon",  "Quasar",
    "Nebulon",  "Astra",   "Pulsar",   "Rigel",   "Sirius",  "Helix",   "Drift",   "Aurora",
    "Starling", "Photon",  "Meteor",   "Kestrel", "Solaris", "Lyra",    "Vortex",  "Cosmo"};

// Null means that no other service was installed, and Current falls back on the local one.
std::unique_ptr<IRoomService> installed;
engine::StaticReset installedReset{engine::StaticReset::Custom, [] { installed.reset(); }};

// The combat power opponents are drawn around: the player's, or a beginner's when it is unknown.
int OpponentBaseCp(const PvPPlayerData& local) { return local.cp > 0 ? local.cp : 40000; }

// Rounds up and stops at zero, so 0.2 seconds shows as "1" and "0" appears only when the time is
// used up.
std::string Seconds(float s) { return std::to_string(std::max(0, static_cast<int>(std::ceil(s)))); }

} // namespace

IRoomService& RoomService::Current() {
    if (installed) return *installed;
    return *LocalRoomService::Instance();
}

// The service installed before is destroyed, so references to it end here. Null brings the local
// service back.
void RoomService::Install(std::unique_ptr<IRoomService> service) { installed = std::move(service); }

// The number has two digits, 10 to 99, as in "Vega42". Nothing prevents two opponents from drawing
// the same name.
std::string LocalRoomService::ComputerName(engine::RandomGenerator& random) {
    return fmt::format("{}{}", CALL_SIGNS[static_cast<size_t>(random.Range(0, static_cast<int>(CALL_SIGNS.size())))], random.Range(10, 100));
}

// ------------------------------------------------------------------------------------ the room

IRoomCallback* LocalRoomService::Room() const { return roomRef_.Get() ? room_ : nullptr; }

// Null while there is no play scene, so callers test it each time instead of keeping it.
IGameCallback* LocalRoomService::Match() const { return PvPGameManager::Instance(); }

void LocalRoomService::JoinRoom(const PvPGameConfig& config, IRoomCallback* room) { Open(config, room, false); }

void LocalRoomService::JoinRoomByCode(const PvPGameConfig& config, IRoomCallback* room) { Open(config, room, true); }

// All state of an earlier room is reset before the first check, so a refused request leaves the
// phase at Over, where Update does nothing.
void LocalRoomService::Open(const PvPGameConfig& config, IRoomCallback* room, bool byCode) {
    if (InRoom()) {
        Log::Error("a second room was asked for while one is open; the first one is left");
        // Must come before config_ is replaced, because Refund pays back config_.bet.
        LeaveRoom();
    }
    // The room is kept twice: room_ to call it and roomRef_ to notice that it is gone. A room that
    // is no engine component leaves roomRef_ empty, and Room() then answers null.
    roomRef_ = dynamic_cast<engine::Component*>(room);
    room_ = room;
    config_ = config;
    opponents_.clear();
    settled_ = false;
    byCode_ = byCode;
    // No leader has been announced yet, so the first EverySecond reports one whoever it is.
    leader_ = -1;
    // Below zero means that the death countdown has not begun.
    endingLeft_ = -1;
    matchClock_ = 0;
    clock_ = 0;
    secondTimer_ = 0;
    phase_ = Phase::Over;
    // Fixed for the life of the room; a later change of ItemManager::pvpMode does not affect how
    // this match is settled.
    arena_ = ItemManager::pvpMode == PvPMode::PVPArena;
    random_.InitState(engine::Random::Shared().NextUInt());
    PvPGameManager::BeginRoom(config);
    IRoomCallback* r = Room();
    bool knownType = config.betType == BetType::Gold || config.betType == BetType::Crystal;
    // The stake is multiplied and handed back later, so a negative bet or an unknown currency must
    // stop here. Only duels and four-player rooms have a play scene.
    if (!r || config.bet < 0 || !knownType || (config.maxPlayer != 2 && config.maxPlayer != 4)) {
        Log::Error("a room for {} players betting {} cannot be made", config.maxPlayer, config.bet);
        if (r) r->OnGameFlowEvent(PvPGameFlowEvent::JoinRoomFailed);
        return;
    }
    bool affordable = config.betType == BetType::Crystal ? GoldInapp::CheckCrystal(config.bet) : GoldInapp::CheckGold(config.bet);
    if (!affordable) {
        Log::Info("the stake of {} is more than the player holds; no room", config.bet);
        r->OnGameFlowEvent(PvPGameFlowEvent::JoinRoomFailed);
        if (DialogConfirm* d = DialogConfirm::Instance())
            d->Show(Localized(config.betType == BetType::Crystal ? "msg_not_enough_crystal" : "msg_not_enough_gold"), nullptr, nullptr, "");
        return;
    }
    phase_ = Phase::Waiting;
    waitTimeOut_ = byCode                   ? JOIN_BY_CODE_TIME_OUT
                   : config.password.empty() ? QUICK_JOIN_TIME_OUT
                                             : RoomManager::WAIT_JOIN_WITH_CODE_MINUTES * 60.0f;
    r->OnGameFlowEvent(PvPGameFlowEvent::LoadingWaitingRoom);
    // A negative amount takes the stake: a bet of 500 is sent as -500. The room's callback does
    // the charging, and stakeCharged tells whether it worked.
    r->OnSubOrAddBetEvent(-config.bet, config.betType);
    if (!PvPGameManager::stakeCharged) {
        Log::Error("the stake of {} could not be taken; no room", config.bet);
        // Refund must not be used here, since nothing was taken and it would pay out a stake.
        phase_ = Phase::Over;
        r->OnGameFlowEvent(PvPGameFlowEvent::JoinRoomFailed);
        return;
    }
    PvPPlayerData local = r->InitLocalPlayerData();
    // A join by code waits for a room nobody here opens: no opponents come.
    for (int i = 0; !byCode && i + 1 < config.maxPlayer; ++i) {
        Opponent o;
        o.data = DrawOpponent(local);
        // The index spreads the arrivals: the first opponent joins after 1 to 4 seconds, the third
        // after 3 to 6.
        o.joinAt = random_.Range(1.0f, 4.0f) + static_cast<float>(i);
        // Against the strength the opponent was drawn around: above it, waves go faster.
        float strength = std::sqrt(static_cast<float>(OpponentBaseCp(local)) / static_cast<float>(std::max(1, o.data.cp)));
        // An opponent with 46000 against a base of 40000 gets a factor of about 0.93, so it needs
        // 7 percent less time for a wave and is also less likely to lose a life.
        o.secondsPerWave = BASE_SECONDS_PER_WAVE * strength;
        o.lifeLossPerWave = 0.03f * strength;
        opponents_.push_back(std::move(o));
    }
    // Nobody has joined yet, so the room first shows empty slots beside the player.
    SendRoomSlots();
}

// Draws a record near the player's: combat power within 15 percent, rank points within 200 and not
// below zero. The room's size and arena mode are read from config_ and arena_, so both must be set
// first.
PvPPlayerData LocalRoomService::DrawOpponent(const PvPPlayerData& local) {
    PvPPlayerData d;
    std::string id;
    for (int i = 0; i < 10; ++i) id += StringUtils::ALPHABET[random_.Range(0, 50)];
    d.id = id;
    d.name = ComputerName(random_);
    int baseCp = OpponentBaseCp(local);
    d.cp = std::max(0, static_cast<int>(static_cast<float>(baseCp) * random_.Range(0.85f, 1.15f)));
    d.pvpPoint = std::max(0, local.pvpPoint + random_.Range(-200, 201));
    d.vip = random_.Range(0, 7);
    d.winPercent = random_.Range(35, 76);
    d.ownedShip = random_.Range(3, 11);
    d.shipSkill = random_.Range(0, 4);
    // Three lives in a duel, one in a four-player match.
    d.life = config_.maxPlayer == 2 ? 3 : 1;
    d.chatSenderID = d.id + d.name;
    if (arena_) {
        // An arena opponent is in a run of its own, near the player's.
        d.arenaWin = ArenaWinMatching::GetOptRandomTotalWin(local.arenaWin);
        d.arenaRemainHeart = random_.Range(1, PVPArenaControler::MAX_HEART + 1);
    }
    // A record reaches the room as a peer's would: through its properties, checked on the way in.
    std::string error;
    if (auto checked = PvPPlayerData::FromProperties(d.ToProperties(), error)) return *checked;
    Log::Error("an opponent's record was refused ({}); the slot keeps a plain one", error);
    return d;
}

// An opponent who has not joined is an empty entry, not a missing one, so a player's place in the
// list stays the same as others arrive.
std::vector<std::optional<PvPPlayerData>> LocalRoomService::Players() const {
    std::vector<std::optional<PvPPlayerData>> list;
    for (const Opponent& o : opponents_) list.push_back(o.joined ? std::optional(o.data) : std::nullopt);
    list.push_back(PvPGameManager::playerData);
    return list;
}

void LocalRoomService::SendRoomSlots() {
    if (IRoomCallback* r = Room()) r->OnSomePlayerDataChangeEvent(Players(), DataIn::Room);
}

// Works only until loading begins. After that the stake is no longer returned on request; Update
// itself notices a scene that failed to load or went away.
void LocalRoomService::LeaveRoom() {
    if (phase_ != Phase::Waiting && phase_ != Phase::Starting) return;
    Refund(PvPGameFlowEvent::Disconnected, "");
}

void LocalRoomService::Refund(PvPGameFlowEvent why, const std::string& messageKey) {
    // Set before any callback runs, so a callback that calls LeaveRoom finds no open room and the
    // stake is not paid back twice.
    phase_ = Phase::Over;
    if (config_.bet > 0) PvPGameManager::ApplyStake(config_.bet, config_.betType);
    if (IRoomCallback* r = Room()) r->OnGameFlowEvent(why);
    if (IGameCallback* m = Match()) m->OnGameFlowEvent(why);
    Log::Info("the versus room closed ({}); the stake of {} is returned", ToString(why), config_.bet);
    // Fetched now and kept for the dialog, whose answer comes later.
    const char* back = ArenaMatch::LeaveScene();
    if (arena_) ArenaMatch::OnRoomClosed();
    ClickLeaveRoom::EndFullSkill();
    // Without a message there is no dialog, and changing the scene is left to the caller.
    if (messageKey.empty()) return;
    // Either answer leaves the closed room.
    auto leave = [back] {
        if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(back);
    };
    if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(Localized(messageKey), leave, leave, "");
}

// ----------------------------------------------------------------------------------- the clock

void LocalRoomService::Update() {
    float dt = engine::Time::unscaledDeltaTime();
    switch (phase_) {
    case Phase::Idle:
    case Phase::Over: return;
    case Phase::Waiting: UpdateWaiting(dt); return;
    case Phase::Starting:
        clock_ += dt;
        if (clock_ >= static_cast<float>(PvPConst::DELAY_BEFORE_START_LOADING_GAME)) {
            if (IRoomCallback* r = Room()) r->OnGameFlowEvent(PvPGameFlowEvent::StartLoadingGameScene);
            phase_ = Phase::Loading;
            clock_ = 0;
            if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(config_.maxPlayer == 4 ? "4PlayerGame" : "MultiPlayerGame");
        }
        return;
    case Phase::Loading:
        clock_ += dt;
        // The manager can exist before its match is set up; a maxPlayer above zero shows that it
        // is ready for the player list.
        if (PvPGameManager* match = PvPGameManager::Instance(); match && match->maxPlayer > 0) {
            phase_ = Phase::Countdown;
            clock_ = 0;
            countdown_ = START_COUNTDOWN;
            match->OnSomePlayerDataChangeEvent(Players(), DataIn::Game);
            match->OnCountDownTickEvent(std::to_string(countdown_));
        } else if (clock_ >= static_cast<float>(PvPConst::OPPONENT_WAIT_LOADING_TIME_OUT)) {
            Refund(PvPGameFlowEvent::LoadGamePlayFaildCauseTimeOut, "msg_pvp_load_failed");
        }
        return;
    case Phase::Countdown:
        clock_ += dt;
        if (clock_ < 1) return;
        // Taking off one second instead of resetting keeps the remainder: a frame that ends at 1.3
        // leaves 0.3 for the next tick.
        clock_ -= 1;
        if (IGameCallback* m = Match()) {
            // The first number was sent when loading ended. Starting from 3, this sends "2" and
            // "1", and the third second starts the match.
            if (--countdown_ > 0) {
                m->OnCountDownTickEvent(std::to_string(countdown_));
                return;
            }
            m->OnCountDownTickEvent("");
            m->OnGameFlowEvent(PvPGameFlowEvent::StartGame);
            if (arena_) ArenaMatch::OnMatchStarted();
            phase_ = Phase::Playing;
            // Clears what the waiting phase left over, so the first EverySecond comes a full
            // second into the match.
            secondTimer_ = 0;
        } else {
            Refund(PvPGameFlowEvent::Disconnected, "");
        }
        return;
    case Phase::Playing: UpdatePlaying(dt); return;
    }
}

void LocalRoomService::UpdateWaiting(float dt) {
    clock_ += dt;
    bool changed = false;
    // While opponentsAvailable is off nobody else joins, and a room with open slots runs into its
    // time-out.
    for (Opponent& o : opponents_)
        if (!o.joined && opponentsAvailable && clock_ >= o.joinAt) {
            o.joined = true;
            changed = true;
        }
    if (changed) SendRoomSlots();
    // A room joined by code has no opponents, and all_of is true for an empty list; without the
    // byCode_ test it would count as full at once.
    bool full = !byCode_ && std::all_of(opponents_.begin(), opponents_.end(), [](const Opponent& o) { return o.joined; });
    if (full) {
        if (IRoomCallback* r = Room()) {
            r->OnGameFlowEvent(PvPGameFlowEvent::AllPlayerJoinedRoomDone);
            // Every player of the room plays the one list this room made.
            r->OnReceivedSyncLevelDataEvent(r->CreateLevelData());
        }
        phase_ = Phase::Starting;
        clock_ = 0;
        // Returning here puts a full room ahead of the time-out when both fall in the same frame.
        return;
    }
    secondTimer_ += dt;
    if (secondTimer_ >= 1) {
        secondTimer_ -= 1;
        // Rounded up, so 75.2 seconds left shows as "01:16".
        int left = std::max(0, static_cast<int>(std::ceil(waitTimeOut_ - clock_)));
        if (auto* room = dynamic_cast<RoomManager*>(Room())) room->OnCountdownTick(fmt::format("{:02}:{:02}", left / 60, left % 60));
    }
    if (clock_ >= waitTimeOut_) Refund(PvPGameFlowEvent::JoinRoomFailed, byCode_ ? "msg_pvp_room_code_not_found" : "msg_pvp_room_not_filled");
}

// ----------------------------------------------------------------------------------- the match

std::vector<PvPPlayerData> LocalRoomService::MatchPlayers() const {
    // Unlike Players, this has no empty entries. The records are copies, so changing them does not
    // change the match.
    std::vector<PvPPlayerData> list;
    for (const Opponent& o : opponents_) list.push_back(o.data);
    list.push_back(PvPGameManager::playerData);
    return list;
}

void LocalRoomService::AdvanceOpponent(Opponent& o) {
    PvPPlayerData& d = o.data;
    // A defeated opponent keeps the wave and time of its fall, which is what the comparison of
    // results then uses.
    if (d.isDefeat) return;
    d.matchTime = matchClock_;
    // A loop, because a long frame can cover several waves. The next time is added to the last
    // planned one, not to the clock, so slow frames do not hold an opponent back.
    while (!d.isDefeat && d.wave < PvPLevelGenerator::TARGET_MAX_WAVE && matchClock_ >= o.nextWaveAt) {
        ++d.wave;
        d.waveTime = 0;
        o.nextWaveAt += o.secondsPerWave * random_.Range(0.85f, 1.15f);
        // The risk grows with the wave: with a rate of 0.03 it is 30 percent at wave 10. A life is
        // taken only when the draw hits, because the second half of the condition is skipped
        // otherwise.
        if (random_.Value() < o.lifeLossPerWave * static_cast<float>(d.wave) && --d.life <= 0) {
            d.life = 0;
            d.isDefeat = true;
        }
    }
}

void LocalRoomService::UpdatePlaying(float dt) {
    if (!Match()) {
        // The play scene went away under the match (the player left it): the match is lost.
        Log::Info("the versus match was left before its end");
        // Finish is not run, so the stake stays lost and neither rank points nor match counts
        // change.
        phase_ = Phase::Over;
        // An arena match left is an arena match lost.
        if (arena_) ArenaMatch::OnMatchEnd(false);
        return;
    }
    matchClock_ += dt;
    PvPPlayerData& local = PvPGameManager::playerData;
    // Written before the defeat test, so the frame in which the player falls still counts.
    if (!local.isDefeat) local.matchTime = matchClock_;
    if (local.life <= 0) local.isDefeat = true;
    for (Opponent& o : opponents_) AdvanceOpponent(o);
    secondTimer_ += dt;
    if (secondTimer_ >= 1) {
        // At most one tick a frame; after a long frame the remaining seconds are worked off in the
        // frames that follow.
        secondTimer_ -= 1;
        EverySecond();
    }
}

// A later player takes the lead only when the match ranks it higher, so without a higher result
// the earlier index stays. The list holds at least the local player, which makes index 0 valid.
int LocalRoomService::Leader(IGameCallback& match, const std::vector<PvPPlayerData>& players) const {
    int best = 0;
    for (size_t i = 1; i < players.size(); ++i)
        if (match.IsFirstHigherSecondResult(players[i], players[static_cast<size_t>(best)])) best = static_cast<int>(i);
    return best;
}

// Reports time, players and leader first, then looks for an end: time used up, nobody standing, or
// the death countdown. The order matters, as the end is decided for the leader found in this same
// call.
void LocalRoomService::EverySecond() {
    IGameCallback* match = Match();
    if (!match) return;
    const float matchSeconds = PvPConst::TOTAL_MATCH_TIME_IN_MINUTES * 60.0f;
    std::vector<PvPPlayerData> players = MatchPlayers();
    match->OnCountDownEndMatchTickEvent(Seconds(matchSeconds - matchClock_));
    match->OnSomePlayerDataChangeEvent(Players(), DataIn::Game);
    int leader = Leader(*match, players);
    if (leader != leader_) {
        leader_ = leader;
        match->OnChangeLeaderEvent(leader);
    }
    const PvPPlayerData& top = players[static_cast<size_t>(leader)];
    if (matchClock_ >= matchSeconds) {
        // Reaching the last wave does not end the match by itself; it only changes the reason
        // given when time is up.
        Finish(leader, top.wave >= PvPLevelGenerator::TARGET_MAX_WAVE ? WinReason::WinOnReachTarget : WinReason::WinOnCountdown);
        return;
    }
    int standing = 0;
    // Stays true only if each other player still standing is beyond catching up; the defeated are
    // not asked.
    bool othersBehind = true;
    for (size_t i = 0; i < players.size(); ++i) {
        if (!players[i].isDefeat) ++standing;
        if (static_cast<int>(i) != leader && !players[i].isDefeat && !match->IsLoseSoFarCompareWithLeader(players[i], top))
            othersBehind = false;
    }
    if (standing == 0) {
        Finish(leader, WinReason::WinOnCountdown);
        return;
    }
    // The death countdown runs from the first player knocked out (so nobody out of a four-player
    // match waits for the others' whole match), or once the rest are hopelessly behind; whoever
    // leads when it ends wins.
    bool someoneOut = standing < static_cast<int>(players.size());
    // Once begun, the countdown is not called off, even if someone behind catches up. The leader
    // can still change until it ends.
    if (endingLeft_ < 0 && (someoneOut || othersBehind)) endingLeft_ = static_cast<float>(PvPConst::COUNT_DOWN_ON_DEATH);
    if (endingLeft_ >= 0) {
        match->OnCountDownEndingMatchTickEvent(Seconds(endingLeft_));
        // From 10, the ticks read "10" down to "0", and the call that shows "0" also finishes the
        // match.
        endingLeft_ -= 1;
        if (endingLeft_ < 0) Finish(leader, WinReason::WinOnCountdown);
    }
}

void LocalRoomService::Finish(int winner, WinReason reason) {
    if (settled_) return;
    // Pays out once per room; only Open clears this flag.
    settled_ = true;
    phase_ = Phase::Over;
    IGameCallback* match = Match();
    std::vector<PvPPlayerData> players = MatchPlayers();
    const size_t localIndex = players.size() - 1;
    // Refers to the real record, not to the copy in players, so the reason is written to both.
    PvPPlayerData& won = winner == static_cast<int>(localIndex) ? PvPGameManager::playerData : opponents_[static_cast<size_t>(winner)].data;
    won.winReason = reason;
    players[static_cast<size_t>(winner)].winReason = reason;
    bool localWins = winner == static_cast<int>(localIndex);
    // Only an opponent's win is checked, and only while the match still exists to judge it.
    if (!localWins && match && !match->IsValidOpponentWinResult(players[static_cast<size_t>(winner)], PvPGameManager::playerData)) {
        // A win the rules do not believe decides nothing: the stake comes back, the points stay.
        if (config_.bet > 0) PvPGameManager::ApplyStake(config_.bet, config_.betType);
        match->OnGameFlowEvent(PvPGameFlowEvent::LoseGame);
        return;
    }
    // The player's stake was taken at the start, so the whole pot is paid: a bet of 500 returns
    // 1000 in a duel, a gain of 500, and 2000 among four.
    if (localWins && config_.bet > 0) PvPGameManager::ApplyStake(config_.bet * config_.maxPlayer, config_.betType);
    if (arena_) {
        // An arena match counts for the run only: a win or a heart, no rank points.
        ArenaMatch::OnMatchEnd(localWins);
        if (match) match->OnGameFlowEvent(localWins ? PvPGameFlowEvent::WinGame : PvPGameFlowEvent::LoseGame);
        return;
    }
    int points = Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0);
    // Rank points stop at zero: losing 25 with 10 in hand leaves 0.
    points = localWins ? points + RoomManager::winPointEnd : std::max(0, points - RoomManager::losePointEnd);
    Prefs::SetInt(PVPPointCalculator::PREF_RANK_POINT, points);
    // Wins and losses are counted apart for each room size, as in "WinMulti2" or "LoseMulti4".
    std::string countKey = fmt::format("{}{}", localWins ? "WinMulti" : "LoseMulti", config_.maxPlayer);
    Prefs::SetInt(countKey, Prefs::GetInt(countKey, 0) + 1);
    if (config_.maxPlayer == 2 && !opponents_.empty()) PVPPointCalculator().AddOpponents(opponents_.front().data.id);
    Log::Info("the versus match ends after {} s: {} by {}, {} rank points", static_cast<int>(matchClock_), localWins ? "won" : "lost",
              reason == WinReason::WinOnReachTarget ? "reaching the last wave" : "the countdown",
              localWins ? RoomManager::winPointEnd : -RoomManager::losePointEnd);
    // Sent last, so whoever reacts to the result already finds the new points, counts and stake in
    // place.
    if (match) match->OnGameFlowEvent(localWins ? PvPGameFlowEvent::WinGame : PvPGameFlowEvent::LoseGame);
}
