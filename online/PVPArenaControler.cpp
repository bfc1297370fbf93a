/*
 * Keeps an arena run and ties its matches to it. JoinArena takes the crystals and opens the run,
 * ArenaMatch::Seek enters a room, and OnMatchEnd adds a win or takes a heart. The counts live in
 * ItemManager and the joined mark in Prefs, so a controller built on the spot picks up the current
 * run. ArenaMatch's flags make sure that a match counts once and that an unused join is returned
 * once.
 */
#include "online/PVPArenaControler.h"

#include "core/WaitScene.h"
#include "online/RoomManager.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"

#include <algorithm>

namespace Log = engine::Log;
using engine::Prefs;

PVPArenaControler::PVPArenaControler() {
    constexpr int GOLD[] = {1000, 2000, 3000, 5000, 7000, 10000};
    constexpr int CRYSTALS[] = {1, 2, 3, 4, 5, 7, 20};
    for (size_t i = 0; i < std::size(GOLD); ++i) rewards[i] = {BonusType::Gold, GOLD[i]};
    // Crystal rewards follow the six gold ones: index 0 is 1000 gold, 5 is 10000 gold, 6 is 1
    // crystal and 12 is 20 crystals.
    for (size_t i = 0; i < std::size(CRYSTALS); ++i) rewards[std::size(GOLD) + i] = {BonusType::Crystal, CRYSTALS[i]};
    ItemManager* items = ItemManager::Instance();
    winCount = items ? items->GetArenaWin() : 0;
    remainHeartCount = items ? items->GetArenaRemainHeart() : MAX_HEART;
}

ArenaState PVPArenaControler::GetCurrentState() const {
    // Without the joined mark the stored counts mean nothing, so it is tested first.
    if (Prefs::GetInt(PREF_JOIN, 0) == 0) return ArenaState::Joinable;
    if (IsReachTargetWin()) return ArenaState::WinFinish;
    if (IsLoseArena()) return ArenaState::LoseFinish;
    return ArenaState::InProgess;
}

// Both early returns come before any change to the run, so a failed payment leaves the old state
// as it was.
bool PVPArenaControler::JoinArena() {
    if (!GoldInapp::CheckCrystal(JOIN_CRYSTAL)) return false;
    if (!GoldInapp::UpdateCrystal(-JOIN_CRYSTAL, SpendCrystal::PvPArena)) return false;
    // A run starts from nothing, whatever an older run left behind.
    winCount = 0;
    remainHeartCount = MAX_HEART;
    if (ItemManager* items = ItemManager::Instance()) {
        items->SetArenaWin(winCount);
        items->SetArenaRemainHeart(remainHeartCount);
    }
    Prefs::SetInt(PREF_JOIN, 1);
    return true;
}

// The flag makes a repeated call on the same controller harmless: the win is added once and the
// total stops at the maximum.
void PVPArenaControler::WinArena() {
    if (winIncresed) return;
    winIncresed = true;
    winCount = std::min(winCount + 1, MAX_TOTAL_WIN);
    if (ItemManager* items = ItemManager::Instance()) items->SetArenaWin(winCount);
}

void PVPArenaControler::LoseArena() {
    remainHeartCount = std::max(remainHeartCount - 1, 0);
    if (ItemManager* items = ItemManager::Instance()) items->SetArenaRemainHeart(remainHeartCount);
}

ArenaReward PVPArenaControler::GetReward(int winIndex, int remainHeart) {
    ArenaReward& entry = rewards[static_cast<size_t>(std::clamp(winIndex, 0, MAX_TOTAL_WIN))];
    // At the top win count the amount depends on the hearts left: 2 give 12, 1 gives 10, any other
    // number 20. The table entry itself is overwritten, so each such call sets it anew.
    if (winIndex >= MAX_TOTAL_WIN) entry.quality = remainHeart == 2 ? 12 : remainHeart == 1 ? 10 : 20;
    return entry;
}

void PVPArenaControler::PayReward(const ArenaReward& reward) {
    bool paid = reward.bonusType == BonusType::Crystal ? GoldInapp::UpdateCrystal(reward.quality, CollectCrystal::PvPArena)
                                                       : GoldInapp::UpdateGold(reward.quality, CollectGold::PvPArena);
    if (!paid) Log::Error("the arena's reward of {} could not be paid", reward.quality);
}

void PVPArenaControler::ResetArena() {
    winCount = 0;
    remainHeartCount = MAX_HEART;
    Prefs::SetInt(PREF_JOIN, 0);
    if (ItemManager* items = ItemManager::Instance()) {
        items->SetArenaWin(0);
        items->SetArenaRemainHeart(MAX_HEART);
    }
}

// Draws an opponent's win count around the player's own: 5 wins give a lower end of 3 and an upper
// bound of 7, or the maximum if that is smaller. Below 2 wins the lower end stays at 0.
int ArenaWinMatching::GetOptRandomTotalWin(int yourTotalWin) {
    int m = std::max(0, yourTotalWin - 2);
    int hi = std::min(m + 4, PVPArenaControler::MAX_TOTAL_WIN);
    // A range with nothing in it (a player past the last win) gives its lower end.
    return hi > m ? engine::Random::Range(m, hi) : std::min(m, PVPArenaControler::MAX_TOTAL_WIN - 1);
}

// ------------------------------------------------------------------------------- the matches

PvPGameConfig ArenaMatch::Room() {
    PvPGameConfig room;
    // No stake is charged per match, since the run was paid for in crystals by JoinArena.
    room.bet = 0;
    room.betType = BetType::Gold;
    room.maxPlayer = 2;
    return room;
}

void ArenaMatch::Seek(bool joinPaid) {
    ItemManager::pvpMode = PvPMode::PVPArena;
    // The mode and both flags are set before the room is entered, so that whatever the room
    // reports already finds them in place.
    joinRefundPending = joinPaid;
    counted = false;
    if (WaitScene* ws = WaitScene::Instance()) ws->ShowLoading();
    RoomManager::Enter(Room());
}

void ArenaMatch::OnMatchStarted() { joinRefundPending = false; }

void ArenaMatch::OnRoomClosed() {
    if (!joinRefundPending) return;
    // Cleared before the refund, so a second closing returns nothing. Once a match has started,
    // OnMatchStarted has cleared it too.
    joinRefundPending = false;
    // The run never had its first match: the join comes back with the run undone, in one frame.
    GoldInapp::UpdateCrystal(PVPArenaControler::JOIN_CRYSTAL, CollectCrystal::PvPArena);
    PVPArenaControler().ResetArena();
    Log::Info("the arena's room closed before its first match; the join of {} crystals is returned", PVPArenaControler::JOIN_CRYSTAL);
}

void ArenaMatch::OnMatchEnd(bool won) {
    if (counted) return;
    // Marked even if the match turns out to lie outside a run; only the next Seek lets another
    // result count.
    counted = true;
    PVPArenaControler run;
    if (run.GetCurrentState() != ArenaState::InProgess) {
        Log::Error("an arena match ended outside a run; it counts for nothing");
        return;
    }
    if (won) run.WinArena();
    else run.LoseArena();
    Log::Info("the arena match is {}: {} wins, {} hearts left", won ? "won" : "lost", run.GetTotalWin(), run.GetRemainHeart());
}

// Both scene choices read the mode Seek stored, so it must still hold when the player leaves.
const char* ArenaMatch::BackScene() { return ItemManager::pvpMode == PvPMode::PVPArena ? "ArenaHome" : "Home"; }
const char* ArenaMatch::LeaveScene() {
    return ItemManager::pvpMode == PvPMode::PVPArena ? "ArenaHome" : RoomManager::HUB_SCENE;
}
