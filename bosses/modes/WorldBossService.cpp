/*
 * Carries a world-boss turn from its first hit to the player's total, and fetches the event and
 * board for the lobby. A turn runs through BeginTurn, KeepTurn and then EndTurn; its open flag,
 * damage and event number live in Prefs, so EndUnfinishedTurn can close it after a restart. Both
 * endings meet in Finish, which adds the damage, hands a row to the transport and restarts the
 * turn timer. When no transport is set, LocalWorldBoss answers from Prefs at once, inside the
 * call.
 */
#include "bosses/modes/WorldBossService.h"

#include "bosses/modes/WorldBossTurns.h"
#include "core/LocalizationManager.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

#include <algorithm>
#include <cmath>

using engine::Prefs;

// ----------------------------------------------------------------------------- local stand-in

namespace {
namespace T = WorldBossTurns;
using engine::DateTime;

// A negative stored value counts as 0, so the boss never shows more than its starting health.
int64_t LocalEventDamage() { return std::max<int64_t>(0, Prefs::GetLong(LocalWorldBoss::EVENT_DAMAGE, 0)); }
// Never below the first event's number, which keeps the remainder that picks the boss type from
// going negative.
int32_t LocalEvent() { return std::max(LocalWorldBoss::EVENT_ID, Prefs::GetInt(LocalWorldBoss::EVENT, LocalWorldBoss::EVENT_ID)); }
bool LocalBossDefeated() { return LocalEventDamage() >= LocalWorldBoss::START_HP; }
// When the event after the defeated one begins; none before its boss is defeated.
std::optional<DateTime> NextLocalEvent() {
    // A default DateTime stands for "nothing planned" here.
    DateTime next = T::ReadTimestamp(LocalWorldBoss::NEXT_EVENT, DateTime());
    return next == DateTime() ? std::nullopt : std::optional<DateTime>(next);
}
} // namespace

// Midnight after the defeat, not 24 hours later: a boss beaten at 23:50 gives way after ten
// minutes, one beaten at 00:10 after almost a full day.
DateTime LocalWorldBoss::NextEventStart(const DateTime& defeatedAt) { return defeatedAt.Date().AddDays(1); }

// Moving on to the next event happens here, when someone asks, not on a timer. The number rises by
// one however many days have passed since the planned start.
void LocalWorldBoss::FetchEvent(std::function<void(std::optional<WorldBossConfig>, bool)> answer) {
    if (LocalBossDefeated()) {
        const DateTime now = T::Now();
        std::optional<DateTime> next = NextLocalEvent();
        if (!next) {
            // A boss defeated before its next event was planned (an older save): planned from now.
            next = NextEventStart(now);
            T::WriteTimestamp(NEXT_EVENT, *next);
        }
        if (now >= *next) {
            Prefs::SetInt(EVENT, LocalEvent() + 1);
            // Without this reset the new event's boss would count as defeated from the start.
            Prefs::SetLong(EVENT_DAMAGE, 0);
            Prefs::DeleteKey(NEXT_EVENT);
            engine::Log::Info("the local world boss's event {} begins", LocalEvent());
        }
    }
    WorldBossConfig event;
    event.id = LocalEvent();
    // The two bosses alternate: event 1 gives type 0, event 2 type 1, event 3 type 0 again.
    event.bossType = (event.id - EVENT_ID) % 2;
    event.startHp = START_HP;
    event.currHp = std::max<int64_t>(0, START_HP - LocalEventDamage());
    event.dead = event.currHp == 0;
    event.userCount = 1;
    if (answer) answer(event, false);
}

// The board has one row at most, and none before the first turn; the event asked for makes no
// difference.
void LocalWorldBoss::FetchBoard(int, std::function<void(std::vector<WorldBossUser>, bool)> answer) {
    std::vector<WorldBossUser> rows;
    // This install's row, once it has played.
    if (Prefs::HasKey(LAST_TURN) || ItemManager::totalDameBossWorld > 0) rows.push_back(WorldBossService::OwnRow(Prefs::GetLong(LAST_TURN, 0)));
    if (answer) answer(std::move(rows), false);
}

void LocalWorldBoss::SendTurn(const WorldBossUser& row, std::function<void(bool)> done) {
    Prefs::SetLong(LAST_TURN, row.damage);
    // A turn of an event that has since given way to the next hurts no boss of the new one.
    const bool running = row.bossId == 0 || row.bossId == LocalEvent();
    if (running && !LocalBossDefeated()) {
        Prefs::SetLong(EVENT_DAMAGE, LocalEventDamage() + std::max<int64_t>(0, row.damage));
        // The second check catches the very turn that beats the boss. With 4,999,000 stored, a
        // turn of 3,000 makes 5,002,000 and plans the next event; later turns fail the outer
        // check, so the date is not pushed back.
        if (LocalBossDefeated()) T::WriteTimestamp(NEXT_EVENT, NextEventStart(T::Now()));
    }
    if (done) done(true);
}

// ------------------------------------------------------------------------------------ service

void WorldBossService::SetTransport(std::shared_ptr<WorldBossTransport> transport) { transport_ = std::move(transport); }

WorldBossTransport& WorldBossService::Transport() {
    if (!transport_) transport_ = std::make_shared<LocalWorldBoss>();
    return *transport_;
}

void WorldBossService::Refresh(std::function<void()> done) {
    // Shared because the callback has to outlive this call and pass through both nested answers.
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    Transport().FetchEvent([finish](std::optional<WorldBossConfig> event, bool haveError) {
        if (haveError) {
            engine::Log::Warn("the world boss's event could not be fetched; the lobby keeps what it had");
        } else {
            GAMESTATE::bossWorld = event.value_or(WorldBossConfig());
            GAMESTATE::isBossWorld = event.has_value() && !event->dead;
        }
        // Asked only once the event is in, since the board needs its number; after a failed event
        // fetch the number held before is used. A failed board keeps the old rows, and the
        // caller's callback still runs.
        Transport().FetchBoard(GAMESTATE::bossWorld.id, [finish](std::vector<WorldBossUser> rows, bool boardError) {
            if (!boardError) GAMESTATE::usLB = std::move(rows);
            if (*finish) (*finish)();
        });
    });
}

WorldBossUser WorldBossService::OwnRow(int64_t turnDamage) {
    std::string name = GAMESTATE::name.empty() ? Localized("txt_you") : GAMESTATE::name;
    return WorldBossUser(engine::Device::DeviceUniqueIdentifier(), name, GAMESTATE::bossWorld.id, turnDamage,
                         static_cast<int64_t>(std::floor(ItemManager::totalDameBossWorld)));
}

bool WorldBossService::TurnOpen() { return Prefs::GetInt(TURN_OPEN, 0) == 1; }

void WorldBossService::BeginTurn() {
    if (TurnOpen()) {
        engine::Log::Warn("a world-boss turn was still open when the next one began; it ends first");
        // Must come before the resets below, because ending the old turn still reads its damage
        // from memory and from the save.
        EndTurn(false);
    }
    ItemManager::totalDameInTurn = 0;
    keptDamage_ = 0;
    Prefs::SetInt(TURN_OPEN, 1);
    Prefs::SetFloat(TURN_DAMAGE, 0);
    // Fixed at the start, so the damage is reported for the event the turn began in, even if the
    // lobby has moved on since.
    Prefs::SetInt(TURN_EVENT, GAMESTATE::bossWorld.id);
}

void WorldBossService::KeepTurn() {
    // Writes only when the damage has changed since the last write, which spares the save in
    // frames without a hit.
    if (ItemManager::totalDameInTurn == keptDamage_ || !TurnOpen()) return;
    keptDamage_ = ItemManager::totalDameInTurn;
    Prefs::SetFloat(TURN_DAMAGE, keptDamage_);
}

float WorldBossService::EndTurn(bool won) { return Finish(won, ItemManager::vip); }

void WorldBossService::EndUnfinishedTurn() {
    if (!TurnOpen()) return;
    engine::Log::Info("the last run left a world-boss turn unfinished; it ends now with the damage it had reached");
    // Start-up: the player's state is not loaded yet, so the turn is counted on what is stored.
    ItemManager::totalDameBossWorld = Prefs::GetFloat(WorldBossTurns::TOTAL_DAMAGE, 0.0f);
    Finish(false, Prefs::GetInt("Vip", 0));
}

// The open flag makes ending a turn a one-time step: it is cleared before the total grows, so a
// second call returns 0 and adds nothing.
float WorldBossService::Finish(bool won, int vip) {
    if (!TurnOpen()) return 0;
    // The damage kept in the save is all a turn cut short by a killed game has left.
    float kept = Prefs::GetFloat(TURN_DAMAGE, 0.0f);
    if (!std::isfinite(kept) || kept < 0) {
        engine::Log::Error("the world-boss turn's stored damage ({}) cannot be right; it counts as 0", kept);
        kept = 0;
    }
    // The larger value wins, as memory may be ahead of the save: 950 in memory against 900 kept
    // counts 950, while after a restart 0 against 900 counts 900.
    float turn = std::max({0.0f, ItemManager::totalDameInTurn, kept});
    const int32_t event = Prefs::GetInt(TURN_EVENT, GAMESTATE::bossWorld.id);
    Prefs::DeleteKey(TURN_OPEN);
    Prefs::DeleteKey(TURN_DAMAGE);
    Prefs::DeleteKey(TURN_EVENT);
    ItemManager::totalDameInTurn = 0;
    keptDamage_ = 0;
    ItemManager::totalDameBossWorld += turn;
    Prefs::SetFloat(WorldBossTurns::TOTAL_DAMAGE, ItemManager::totalDameBossWorld);
    // The service knows the player by the id: the row needs no shown name (none is loaded at start-up).
    WorldBossUser row(engine::Device::DeviceUniqueIdentifier(), GAMESTATE::name, event, static_cast<int64_t>(std::floor(turn)),
                      static_cast<int64_t>(std::floor(ItemManager::totalDameBossWorld)));
    Transport().SendTurn(row, [](bool success) {
        if (!success) engine::Log::Warn("the world boss's service did not take the turn's damage");
    });
    if (won) WorldBossTurns::RestartAfterWin(vip);
    else WorldBossTurns::RestartAfterLoss(vip);
    return turn;
}
