#pragma once
// Where the world boss's event record and leaderboard come from, and where a finished turn goes.
// The game ships with LocalWorldBoss, a stand-in that runs the events on this install alone: the
// boss's health falls by this install's own damage, a defeated boss gives way to the next event
// (the other boss) the next day on the trusted clock, and the board shows this install's own row.
// A real service, or a test, puts its own transport behind WorldBossService::SetTransport. A
// transport answers on the game thread, at once or in a later frame.
#include "state/SharedRecords.h"

#include "engine/DateTime.h"
#include "engine/StaticReset.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class WorldBossTransport {
public:
    virtual ~WorldBossTransport() = default;
    // The live event, or none when no event runs; haveError when the service could not be asked.
    virtual void FetchEvent(std::function<void(std::optional<WorldBossConfig> event, bool haveError)> answer) = 0;
    // The board of an event, best first.
    virtual void FetchBoard(int bossId, std::function<void(std::vector<WorldBossUser> rows, bool haveError)> answer) = 0;
    // A finished turn: the row carries the turn's damage and the player's new total.
    virtual void SendTurn(const WorldBossUser& row, std::function<void(bool success)> done) = 0;
};

class LocalWorldBoss : public WorldBossTransport {
public:
    // The local event's boss health.
    static constexpr int64_t START_HP = 5'000'000;
    // The first event's number; each later event counts on, and the bosses take turns.
    static constexpr int32_t EVENT_ID = 1;
    // Damage dealt to the running local event and the last turn's damage.
    static constexpr const char* EVENT_DAMAGE = "WorldBossLocalDamage";
    static constexpr const char* LAST_TURN = "WorldBossLocalTurn";
    // The running event's number, and when the next one begins once its boss is defeated.
    static constexpr const char* EVENT = "WorldBossLocalEvent";
    static constexpr const char* NEXT_EVENT = "WorldBossLocalNext";

    // A defeated boss's event gives way to the next at the start of the next day on the trusted clock.
    static engine::DateTime NextEventStart(const engine::DateTime& defeatedAt);

    void FetchEvent(std::function<void(std::optional<WorldBossConfig>, bool)> answer) override;
    void FetchBoard(int bossId, std::function<void(std::vector<WorldBossUser>, bool)> answer) override;
    void SendTurn(const WorldBossUser& row, std::function<void(bool)> done) override;
};

class WorldBossService {
public:
    // The turn in play, kept in the save as it goes: a turn the game never got to end (it was
    // killed mid-turn) is found at the next start and ended there, with the damage it had reached.
    static constexpr const char* TURN_OPEN = "WorldBossTurnOpen";
    static constexpr const char* TURN_DAMAGE = "WorldBossTurnDamage";
    static constexpr const char* TURN_EVENT = "WorldBossTurnEvent";

    static void SetTransport(std::shared_ptr<WorldBossTransport> transport);
    static WorldBossTransport& Transport();

    // Asks for the event and its board and fills GAMESTATE's record, live flag and board;
    // `done` runs once the answers are in (a failed answer leaves the event as it was).
    static void Refresh(std::function<void()> done = nullptr);
    // A turn's run has begun: its damage counts from 0. A turn still open from before ends first.
    static void BeginTurn();
    // Keeps the open turn's damage so far in the save (called every frame of a turn).
    static void KeepTurn();
    // Ends the turn once, however it ends (a result panel, the pause menu, the back key, the play
    // scene going away): adds its damage to the player's total, stores the total, reports the
    // turn, sets the turn's damage back to 0 and starts the free-turn timer again by the rule of a
    // won or a lost turn. Returns the damage; 0 when no turn is open.
    static float EndTurn(bool won);
    // At start-up: a turn the last run left open ends now, as a lost one.
    static void EndUnfinishedTurn();
    static bool TurnOpen();
    // This install's row on the board.
    static WorldBossUser OwnRow(int64_t turnDamage);

private:
    static float Finish(bool won, int vip);
    static inline std::shared_ptr<WorldBossTransport> transport_;
    // The damage last written to the save.
    static inline float keptDamage_ = 0;
    static inline engine::StaticReset statics_{transport_, keptDamage_};
};
