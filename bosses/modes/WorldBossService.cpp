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

void WorldBossService::BeginTurn() {
    turnOpen_ = true;
    ItemManager::totalDameInTurn = 0;
}

float WorldBossService::EndTurn(bool won) {
    if (!turnOpen_) return 0;
    turnOpen_ = false;
    float turn = std::max(0.0f, ItemManager::totalDameInTurn);
    ItemManager::totalDameInTurn = 0;
    ItemManager::totalDameBossWorld += turn;
    Prefs::SetFloat(WorldBossTurns::TOTAL_DAMAGE, ItemManager::totalDameBossWorld);
    Transport().SendTurn(OwnRow(static_cast<int64_t>(std::floor(turn))), [](bool success) {
        if (!success) engine::Log::Warn("the world boss's service did not take the turn's damage");
    });
    if (won) WorldBossTurns::RestartAfterWin(ItemManager::vip);
    else WorldBossTurns::RestartAfterLoss(ItemManager::vip);
    return turn;
}
