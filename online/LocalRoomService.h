#pragma once
// The room service of this machine. It fills a room with computer opponents whose records are
// drawn from the seeded generator near the player's own (combat power, rank points), charges the
// stake through the room, hands every player the same level list, loads the play scene, starts the
// match with a countdown and, during it, reports each opponent's waves, time and lives on a
// schedule drawn from its combat power (a stronger opponent clears waves faster). The match's own
// rules decide who is ahead, who is too far behind and whether a win is believable; the service
// ends the match by them, pays the pot to a winner, and moves the rank points once.
//
// Every wait ends: a room that does not fill in time, or a play scene that does not load, returns
// the stake and says so.
#include "battle/PvPGameHooks.h"
#include "core/Singleton.h"
#include "online/RoomService.h"

#include "engine/Random.h"
#include "engine/StaticReset.h"

#include <optional>
#include <string>
#include <vector>

class RoomManager;

class LocalRoomService : public TSingleton<LocalRoomService>, public IRoomService {
public:
    enum class Phase { Idle, Waiting, Starting, Loading, Countdown, Playing, Over };

    // Seconds a quick-play room waits for its players (a room with a code waits the friend's
    // minutes, RoomManager::WAIT_JOIN_WITH_CODE_MINUTES).
    static constexpr float QUICK_JOIN_TIME_OUT = 60;
    // Seconds an opponent of average strength takes for a wave.
    static constexpr float BASE_SECONDS_PER_WAVE = 18;
    static constexpr int START_COUNTDOWN = 3;
    // Seconds a join by code looks for the friend's room. No one on this machine opens rooms for
    // others, so such a join always ends here, with the stake returned.
    static constexpr float JOIN_BY_CODE_TIME_OUT = 20;

    // Whether computer opponents come to rooms on this machine (off: every room waits in vain).
    static inline bool opponentsAvailable = true;
    static inline engine::StaticReset statics_{opponentsAvailable};

    // A computer player's call sign, as opponents and the chat's computer players fly under.
    static std::string ComputerName(engine::RandomGenerator& random);

    void JoinRoom(const PvPGameConfig& config, IRoomCallback* room) override;
    void JoinRoomByCode(const PvPGameConfig& config, IRoomCallback* room) override;
    void LeaveRoom() override;
    bool InRoom() const override { return phase_ != Phase::Idle && phase_ != Phase::Over; }

    Phase phase() const { return phase_; }
    // The players in slot order: the opponents, then the local player (absent: not joined yet).
    std::vector<std::optional<PvPPlayerData>> Players() const;
    float MatchTime() const { return matchClock_; }

    void Update() override;

private:
    struct Opponent {
        PvPPlayerData data;
        float joinAt = 0;
        bool joined = false;
        float secondsPerWave = BASE_SECONDS_PER_WAVE;
        float nextWaveAt = 0;
        float lifeLossPerWave = 0; // chance, grown by the wave number
    };

    void Open(const PvPGameConfig& config, IRoomCallback* room, bool byCode);
    IRoomCallback* Room() const;
    IGameCallback* Match() const;
    PvPPlayerData DrawOpponent(const PvPPlayerData& local);
    void SendRoomSlots();
    void UpdateWaiting(float dt);
    void UpdatePlaying(float dt);
    void AdvanceOpponent(Opponent& o);
    void EverySecond();
    int Leader(IGameCallback& match, const std::vector<PvPPlayerData>& players) const;
    void Finish(int winner, WinReason reason);
    // The stake back and the room closed, with the reason shown.
    void Refund(PvPGameFlowEvent why, const std::string& messageKey);
    std::vector<PvPPlayerData> MatchPlayers() const;

    Phase phase_ = Phase::Idle;
    PvPGameConfig config_;
    engine::Ref<engine::Component> roomRef_;
    IRoomCallback* room_ = nullptr;
    std::vector<Opponent> opponents_;
    engine::RandomGenerator random_;
    float clock_ = 0;
    float secondTimer_ = 0;
    float waitTimeOut_ = QUICK_JOIN_TIME_OUT;
    float matchClock_ = 0;
    int countdown_ = 0;
    int leader_ = -1;
    float endingLeft_ = -1; // seconds of the ending countdown, -1 while none runs
    bool settled_ = false;
    bool arena_ = false; // the room is the arena's
    bool byCode_ = false;
};
