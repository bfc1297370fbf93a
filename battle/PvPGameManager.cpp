/*
 * Runs one versus match on this device, turning the room's events into game state, labels and
 * dialogs. Start resets the per-run data, OnGameFlowEvent then starts the waves once, and
 * ShowResult closes the match with whichever result arrives first. The three rule methods compare
 * player records without changing them. The two countdown handlers share one label through a pair
 * of flags. Stake movements go through ApplyStake, whose static flags and room config must first
 * be set by BeginRoom for each new room.
 */
#include "battle/PvPGameManager.h"

#include "battle/LevelManager.h"
#include "battle/PVPPlayerInGame.h"
#include "battle/Player.h"
#include "core/WQDebug.h"
#include "online/PvPLevelGenerator.h"
#include "online/RoomManager.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GAMESTATE.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(PvPGameManager) {
    type.Base<GameManager>()
        .Field("playerInGames", &PvPGameManager::playerInGames)
        .Field("countDown", &PvPGameManager::countDown)
        .Field("leaderPlayerLayout", &PvPGameManager::leaderPlayerLayout)
        .Field("leaderPlayerLayoutPositions", &PvPGameManager::leaderPlayerLayoutPositions)
        .Field("dialogWinMulti", &PvPGameManager::dialogWinMulti)
        .Field("dialogLoseMulti", &PvPGameManager::dialogLoseMulti)
        .Method("ShowResult", &PvPGameManager::ShowResult);
}

namespace {
constexpr float MATCH_SECONDS = PvPConst::TOTAL_MATCH_TIME_IN_MINUTES * 60.0f;
}

// Yields null when the current GameManager is of another kind, so callers must check the result.
PvPGameManager* PvPGameManager::Instance() { return dynamic_cast<PvPGameManager*>(GameManager::Instance()); }

void PvPGameManager::OnCreate() { GameManager::OnCreate(); }

void PvPGameManager::Start() {
    Prefs::SetInt("replay", 0);
    // Clears the per-ship drop counts that RandomBonusManager::CheckTwoTimeDropSpaceShip reads;
    // counts left from the previous run would block drops in this one.
    GAMESTATE::turnDropSpaceShip.fill(0);
    maxPlayer = static_cast<int>(playerInGames.size());
    // Every match starts with ship 1 in its equipped skin.
    playerData.ownedShip = 1;
    playerData.shipSkill = RoomManager::GetSkillSpaceShip(0);
    InitSpawn();
    if (Player* p = Player::Instance()) player = p->object();
    goldMake = 0;
    countSave = 0;
    GameManager::state = State::StartGame;
    CheckAvaiableMini();
}

void PvPGameManager::Update() {
    // Must come before the base Update, which would otherwise still see WaitWin and could act on
    // it.
    if (GameManager::state == State::WaitWin) GameManager::state = State::Playing;
    GameManager::Update();
}

void PvPGameManager::CheckAvaiableMini() {
    // With isPvpFullSkill set the count is 7 whatever the player owns; without it, a null
    // ItemManager gives 0.
    int owned = 0;
    ItemManager* items = ItemManager::Instance();
    for (int n = 1; n <= 7; ++n)
        if (ItemManager::isPvpFullSkill || (items && items->GetMiniShip(n) == 1)) ++owned;
    ItemManager::countAvaiableMini = owned;
}

// -------------------------------------------------------------------------------------- rules

bool PvPGameManager::IsFirstHigherSecondResult(const PvPPlayerData& first, const PvPPlayerData& second) {
    // Wave decides first, then the larger waveTime, then the smaller matchTime. At wave 12 each, a
    // waveTime of 8 beats 5 and matchTime is not looked at. Records equal in all three give false
    // both ways round, so a tie puts nobody ahead.
    if (first.wave != second.wave) return first.wave > second.wave;
    if (first.waveTime != second.waveTime) return first.waveTime > second.waveTime;
    return first.matchTime < second.matchTime;
}

bool PvPGameManager::IsLoseSoFarCompareWithLeader(const PvPPlayerData& localPlayer, const PvPPlayerData& leader) {
    // The wave gap alone is not enough: both clocks must also be strictly past 30, so a gap at the
    // very start ends nothing.
    return leader.wave - localPlayer.wave >= PvPConst::ABOVE_WAVE_TO_WIN && localPlayer.matchTime > 30 && leader.matchTime > 30;
}

bool PvPGameManager::IsValidOpponentWinResult(const PvPPlayerData& winPlayer, const PvPPlayerData& localPlayer) {
    // Reasons without a case below keep this value and are accepted.
    bool valid = true;
    switch (winPlayer.winReason) {
    // Refused only when both clocks are under 60: a claim at 45 passes if the local clock shows
    // 70.
    case WinReason::WinOnCountdown: valid = !(winPlayer.matchTime < 60 && localPlayer.matchTime < 60); break;
    case WinReason::WinOnReachTarget:
        // Two conditions must hold: at least one of the two clocks has reached the full match
        // length, and the winner's wave is at least the target.
        valid = !((winPlayer.matchTime < MATCH_SECONDS && localPlayer.matchTime < MATCH_SECONDS) ||
                  winPlayer.wave < PvPLevelGenerator::TARGET_MAX_WAVE);
        break;
    // A win that gives no reason is no win.
    case WinReason::None: valid = false; break;
    }
    if (!valid) Log::Error("IsValidOpponentWinResult false");
    return valid;
}

// --------------------------------------------------------------------------------- countdowns

void PvPGameManager::OnCountDownTickEvent(const std::string& remainTimeInSeconds) {
    // Empty text marks the end of this countdown. It is handled before the ending-countdown check,
    // so the flag is released even while the other countdown runs.
    if (remainTimeInSeconds.empty()) {
        isCountdownTick = false;
        if (Text* t = countDown.Get()) t->SetText("");
        return;
    }
    // Both countdowns write to the same label, and the one that started first keeps it; without
    // the two flags their numbers would alternate.
    if (isCountdownEndingTick) return;
    isCountdownTick = true;
    if (Text* t = countDown.Get()) t->SetText(remainTimeInSeconds);
    WQDebug::LogMessage("OnCountDownTickEvent ....");
}

void PvPGameManager::OnCountDownEndMatchTickEvent(const std::string& remainTimeInSeconds) {
    if (TimeController* t = TimeController::Instance()) t->UpdatePvPRemainTime(remainTimeInSeconds);
}

void PvPGameManager::OnCountDownEndingMatchTickEvent(const std::string& remainTimeInSeconds) {
    // The mirror of the check in OnCountDownTickEvent: the ending countdown waits until an empty
    // tick has released the label.
    if (isCountdownTick) return;
    isCountdownEndingTick = true;
    if (Text* t = countDown.Get()) t->SetText(remainTimeInSeconds);
    WQDebug::LogMessage("OnCountDownEndingMatchTickEvent ....");
}

// ---------------------------------------------------------------------------------- the flow

void PvPGameManager::OnGameFlowEvent(PvPGameFlowEvent eventType) {
    switch (eventType) {
    case PvPGameFlowEvent::StartGame:
        // A repeated StartGame event must not restart the waves in the middle of a match.
        if (isGameStarted) return;
        isGameStarted = true;
        if (LevelManager* lm = LevelManager::Instance()) lm->StartEndless();
        break;
    case PvPGameFlowEvent::WinGame: ShowResult(1); break;
    case PvPGameFlowEvent::LoseGame: ShowResult(0); break;
    default: break;
    }
}

void PvPGameManager::ShowResult(int win) {
    State s = GameManager::state;
    // Covers the end states of both the two-player and four-player variants, so a LoseGame
    // arriving after a win cannot swap the state or open a second dialog.
    bool decided = s == State::WinMulti || s == State::LoseMulti || s == State::Win4Pvp || s == State::Lose4PvP;
    if (decided) return;
    if (fourPvP) GameManager::state = win != 0 ? State::Win4Pvp : State::Lose4PvP;
    else GameManager::state = win != 0 ? State::WinMulti : State::LoseMulti;
    if (Player* p = Player::Instance()) p->object()->SetActive(false);
    if (UIGameplay* ui = UIGameplay::instance()) {
        UIGameplay::Show(ui->bgDark);
        if (SceneObject* hud = ui->uiObj.Get()) hud->SetActive(false);
    }
    if (SceneObject* dialog = (win != 0 ? dialogWinMulti : dialogLoseMulti).Get()) dialog->SetActive(true);
}

void PvPGameManager::OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>& listPlayerDatas, DataIn) {
    // Slots past the end of the list are passed nullopt rather than skipped, so they don't keep an
    // old record: with 4 entries and 2 records, entries 2 and 3 are given none. Records beyond the
    // entries are ignored.
    for (size_t i = 0; i < playerInGames.size(); ++i)
        if (PVPPlayerInGame* entry = playerInGames[i].Get())
            entry->SetData(i < listPlayerDatas.size() ? listPlayerDatas[i] : std::nullopt, isGameStarted);
}

void PvPGameManager::OnChangeLeaderEvent(int positionIndex) {
    Transform* marker = leaderPlayerLayout.Get();
    // An index outside the layout leaves the marker where it was.
    if (!marker || positionIndex < 0 || positionIndex >= static_cast<int>(leaderPlayerLayoutPositions.size())) return;
    if (Transform* at = leaderPlayerLayoutPositions[static_cast<size_t>(positionIndex)].Get()) marker->SetPosition(at->position());
}

Routine PvPGameManager::IDelayCallback(float delay, std::function<void()> callback) {
    // The callback is taken by value, so the routine holds its own copy across the wait. An empty
    // one is skipped, since calling it would throw.
    co_await Wait(delay);
    if (callback) callback();
}

// -------------------------------------------------------------------------------------- stake

void PvPGameManager::BeginRoom(const PvPGameConfig& config) {
    roomConfig = config;
    // The flags are static and outlive the scene, so without this reset the last room's charge
    // would make ApplyStake refuse the new one.
    stakeCharged = false;
    stakeReturned = false;
}

void PvPGameManager::OnSubOrAddBetEvent(int betAmount, BetType betType) { ApplyStake(betAmount, betType); }

int PvPGameManager::ApplyStake(int betAmount, BetType betType) {
    WQDebug::LogMessage(fmt::format("OnSubOrAddBetEvent: betAmount ={} BetType = {}", betAmount, ToString(betType)));
    // A negative bet counts as 0, and the pot assumes at least two players. With a bet of 500 and
    // 4 players the pot is 2000.
    const int bet = std::max(0, roomConfig.bet);
    const int pot = bet * std::max(2, roomConfig.maxPlayer);
    if (betType != roomConfig.betType) {
        Log::Error("a stake of {} {} in a room that bets {}: taken as the room's currency", betAmount, ToString(betType),
                   ToString(roomConfig.betType));
        betType = roomConfig.betType;
    }
    int amount = betAmount;
    // The sign picks the direction, and zero falls on the charge side.
    bool charge = amount <= 0;
    if (charge && stakeCharged) {
        Log::Error("a second charge of the stake ({}) is refused", betAmount);
        return 0;
    }
    // A payout needs a charge that went through and no earlier payout.
    if (!charge && (!stakeCharged || stakeReturned)) {
        Log::Error("a payout of {} without a stake to answer it is refused", betAmount);
        return 0;
    }
    // With a bet of 500 and a pot of 2000, a charge of -800 becomes -500, one of -200 stays, and a
    // payout of 2500 becomes 2000.
    amount = charge ? std::max(amount, -bet) : std::min(amount, pot);
    if (amount != betAmount) Log::Error("a stake movement of {} is cut to {}: the room bets {}", betAmount, amount, bet);
    bool moved = false;
    if (betType == BetType::Crystal) {
        moved = charge ? GoldInapp::UpdateCrystal(amount, SpendCrystal::PvP) : GoldInapp::UpdateCrystal(amount, CollectCrystal::PvP);
    } else {
        moved = charge ? GoldInapp::UpdateGold(amount, SpendGold::PvP) : GoldInapp::UpdateGold(amount, CollectGold::PvP);
    }
    // The flags change only after the wallet reports success, so a failed movement can be tried
    // again.
    if (!moved) return 0;
    (charge ? stakeCharged : stakeReturned) = true;
    return amount;
}
