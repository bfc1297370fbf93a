#include "bosses/modes/WorldBossService.h"

#include "bosses/modes/WorldBossTurns.h"
#include "screens/ScreenText.h"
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
int64_t LocalEventDamage() { return std::max<int64_t>(0, Prefs::GetLong(LocalWorldBoss::EVENT_DAMAGE, 0)); }
} // namespace

void LocalWorldBoss::FetchEvent(std::function<void(std::optional<WorldBossConfig>, bool)> answer) {
    WorldBossConfig event;
    event.id = EVENT_ID;
    event.bossType = 0;
    event.startHp = START_HP;
    event.currHp = std::max<int64_t>(0, START_HP - LocalEventDamage());
    event.dead = event.currHp == 0;
    event.userCount = 1;
    if (answer) answer(event, false);
}

void LocalWorldBoss::FetchBoard(int, std::function<void(std::vector<WorldBossUser>, bool)> answer) {
    std::vector<WorldBossUser> rows;
    // This install's row, once it has played.
    if (Prefs::HasKey(LAST_TURN) || ItemManager::totalDameBossWorld > 0) rows.push_back(WorldBossService::OwnRow(Prefs::GetLong(LAST_TURN, 0)));
    if (answer) answer(std::move(rows), false);
}

void LocalWorldBoss::SendTurn(const WorldBossUser& row, std::function<void(bool)> done) {
    Prefs::SetLong(LAST_TURN, row.damage);
    Prefs::SetLong(EVENT_DAMAGE, LocalEventDamage() + std::max<int64_t>(0, row.damage));
    if (done) done(true);
}

// ------------------------------------------------------------------------------------ service

void WorldBossService::SetTransport(std::shared_ptr<WorldBossTransport> transport) { transport_ = std::move(transport); }

WorldBossTransport& WorldBossService::Transport() {
    if (!transport_) transport_ = std::make_shared<LocalWorldBoss>();
    return *transport_;
}

void WorldBossService::Refresh(std::function<void()> done) {
    auto finish = std::make_shared<std::function<void()>>(std::move(done));
    Transport().FetchEvent([finish](std::optional<WorldBossConfig> event, bool haveError) {
        if (haveError) {
            engine::Log::Warn("the world boss's event could not be fetched; the lobby keeps what it had");
        } else {
            GAMESTATE::bossWorld = event.value_or(WorldBossConfig());
            GAMESTATE::isBossWorld = event.has_value() && !event->dead;
        }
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
        EndTurn(false);
    }
    ItemManager::totalDameInTurn = 0;
    keptDamage_ = 0;
    Prefs::SetInt(TURN_OPEN, 1);
    Prefs::SetFloat(TURN_DAMAGE, 0);
}

void WorldBossService::KeepTurn() {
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

float WorldBossService::Finish(bool won, int vip) {
    if (!TurnOpen()) return 0;
    // The damage kept in the save is all a turn cut short by a killed game has left.
    float kept = Prefs::GetFloat(TURN_DAMAGE, 0.0f);
    if (!std::isfinite(kept) || kept < 0) {
        engine::Log::Error("the world-boss turn's stored damage ({}) cannot be right; it counts as 0", kept);
        kept = 0;
    }
    float turn = std::max({0.0f, ItemManager::totalDameInTurn, kept});
    Prefs::DeleteKey(TURN_OPEN);
    Prefs::DeleteKey(TURN_DAMAGE);
    ItemManager::totalDameInTurn = 0;
    keptDamage_ = 0;
    ItemManager::totalDameBossWorld += turn;
    Prefs::SetFloat(WorldBossTurns::TOTAL_DAMAGE, ItemManager::totalDameBossWorld);
    // The service knows the player by the id: the row needs no shown name (none is loaded at start-up).
    WorldBossUser row(engine::Device::DeviceUniqueIdentifier(), GAMESTATE::name, GAMESTATE::bossWorld.id, static_cast<int64_t>(std::floor(turn)),
                      static_cast<int64_t>(std::floor(ItemManager::totalDameBossWorld)));
    Transport().SendTurn(row, [](bool success) {
        if (!success) engine::Log::Warn("the world boss's service did not take the turn's damage");
    });
    if (won) WorldBossTurns::RestartAfterWin(vip);
    else WorldBossTurns::RestartAfterLoss(vip);
    return turn;
}
