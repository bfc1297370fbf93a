/*
 * Carries a room request into the waiting scene and there acts as the hook object of the room
 * service. Enter notes the request and loads the scene; Start shows league and stake, then joins
 * and passes this object along. From then on the service drives: it asks for the local record and
 * the level list, and reports slot changes, which redraw the profiles, work out the rank points at
 * stake and decide whether the player may still leave. The local record is kept in PvPGameManager,
 * where the match reads it too.
 */
#include "online/RoomManager.h"

#include "battle/PvPGameManager.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/Share.h"
#include "core/WQDebug.h"
#include "core/WaitScene.h"
#include "hangar/CombatPowerManager.h"
#include "hangar/UpgradeWP.h"
#include "online/ChatData.h"
#include "online/MultiChoseLevel.h"
#include "online/PvPLevelGenerator.h"
#include "online/PVPArenaControler.h"
#include "online/PvPPlayerProfile.h"
#include "online/RoomService.h"
#include "online/TavPvPLeaderBoard.h"
#include "state/ItemManager.h"

#include "engine/Device.h"
#include "engine/Format.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(RoomManager) {
    type.Field("playerProfiles", &RoomManager::playerProfiles)
        .Field("roomCode", &RoomManager::roomCode)
        .Field("winPoint", &RoomManager::winPoint)
        .Field("losePoint", &RoomManager::losePoint)
        .Field("champions", &RoomManager::champions)
        .Field("imgLeagueIcon1", &RoomManager::imgLeagueIcon1)
        .Field("imgLeagueIcon2", &RoomManager::imgLeagueIcon2)
        .Field("sprLeague", &RoomManager::sprLeague)
        .Field("countDownText", &RoomManager::countDownText)
        .Field("betAmount", &RoomManager::betAmount)
        .Field("betIcon", &RoomManager::betIcon)
        .Field("betAmoutObj", &RoomManager::betAmoutObj)
        .Field("leaveButton", &RoomManager::leaveButton)
        .Field("leaveButton2", &RoomManager::leaveButton2)
        .Method("ClickLeave", &RoomManager::ClickLeave)
        .Method("InviteFr", &RoomManager::InviteFr);
}

namespace {
void Show(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.Get()) t->SetText(value);
}
} // namespace

// The request is stored before the scene load, because Start of the new scene reads it. Clearing
// the flag keeps an earlier EnterByCode from turning this into a join by code.
void RoomManager::Enter(const PvPGameConfig& config) {
    pendingConfig = config;
    pendingJoinByCode = false;
    ItemManager::maxPlayer = config.maxPlayer;
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(SceneFor(config.maxPlayer));
}

void RoomManager::EnterByCode(const PvPGameConfig& config) {
    Enter(config);
    // This must follow Enter, which clears the flag.
    pendingJoinByCode = true;
}

void RoomManager::OnCreate() {
    mPVPPointCalculator = PVPPointCalculator();
    // The number of profile slots decides the room size. The full-room test, the starting lives
    // and the win percentage depend on it, so it is set before Start joins.
    maxPlayer = static_cast<int>(playerProfiles.size());
    if (Image* icon = betIcon.Get()) initBetPos = icon->object()->transform()->localPosition();
}

void RoomManager::Start() {
    // The room takes over from a loading display held while it was sought (the arena's).
    if (WaitScene* ws = WaitScene::Instance(); ws && ws->isForceShowLoading) ws->HideLoading();
    UpdateChampions(static_cast<int>(CalcCPRange()));
    UpdateBetInfo();
    // The room's size is its slots.
    if (pendingConfig.maxPlayer != maxPlayer) pendingConfig.maxPlayer = maxPlayer;
    // Joining comes last: the service gets this object and may call its hooks, and the request
    // must already carry the corrected room size.
    if (pendingJoinByCode) RoomService::Current().JoinRoomByCode(pendingConfig, this);
    else RoomService::Current().JoinRoom(pendingConfig, this);
}

void RoomManager::UpdateBetInfo() {
    const PvPGameConfig& c = pendingConfig;
    Show(betAmount, FormatNumber(c.bet, 0));
    if (Image* icon = betIcon.Get()) icon->sprite = c.betType == BetType::Crystal ? "icon_crystal" : "icon_gold";
    // The password doubles as the visible room code, so a request without one leaves the label
    // blank.
    Show(roomCode, c.password);
}

// ------------------------------------------------------------------------------------ records

int RoomManager::HighestOwnedShip() {
    // Searching downward makes the first owned ship the highest: with 4 and 7 owned, the result is
    // 7. Ships 1 to 3 are not looked up; 3 is the answer when no higher one is owned.
    for (int n = 10; n >= 4; --n)
        if (Prefs::GetInt(UpgradeWP::GetSpaceShipPrefs(n), 0) == 1) return n;
    return 3;
}

// Builds a fresh record, so chat codes, match time and win reason fall back to their defaults. It
// is also stored in PvPGameManager::playerData, replacing the record of an earlier match.
PvPPlayerData RoomManager::InitLocalPlayerData() {
    PvPPlayerData d;
    d.isLocalPlayer = true;
    d.id = TavPvPLeaderBoard::GetOrRandomUserId();
    d.isDefeat = false;
    d.name = Prefs::GetString("NameUser", "NoName");
    d.pvpPoint = Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0);
    d.cp = ItemManager::combatPower;
    ItemManager* items = ItemManager::Instance();
    d.winPercent = items ? items->GetWLPercent(maxPlayer) : 0;
    d.wave = 0;
    d.waveTime = 0;
    d.vip = Prefs::GetInt("Vip", 0);
    // A room for two starts with three lives, any other size with one.
    d.life = maxPlayer == 2 ? 3 : 1;
    d.ownedShip = HighestOwnedShip();
    // Ships count from 1 but the skin lookup counts from 0: ship 4 is looked up as 3 and gives
    // indexSkinSpaceship4. Ships 9 and 10 fall to its default, 0.
    d.shipSkill = GetSkillSpaceShip(d.ownedShip - 1);
    d.chatSenderID = ChatUserData::Create(d.name).SenderID();
    // Outside the arena both figures stay at -1.
    if (ItemManager::pvpMode == PvPMode::PVPArena && items) {
        d.arenaWin = items->GetArenaWin();
        d.arenaRemainHeart = items->GetArenaRemainHeart();
    }
    PvPGameManager::playerData = d;
    return d;
}

// The waves are made for the local player's range and returned as text, the form that
// OnReceivedSyncLevelDataEvent parses back into the generator.
std::string RoomManager::CreateLevelData() {
    PvPLevelGenerator* generator = PvPLevelGenerator::Instance();
    generator->CreateLevelData(CalcCPRange());
    return generator->ToJsonString();
}

void RoomManager::OnReceivedSyncLevelDataEvent(const std::string& jsonLevelData) {
    WQDebug::LogMessage("OnReceivedSyncLevelDataEvent: " + jsonLevelData);
    PvPLevelGenerator::Instance()->ParseLevelData(jsonLevelData);
}

void RoomManager::OnSubOrAddBetEvent(int amount, BetType type) { PvPGameManager::ApplyStake(amount, type); }

// -------------------------------------------------------------------------------------- slots

void RoomManager::OnSomePlayerDataChangeEvent(const std::vector<std::optional<PvPPlayerData>>& listPlayerDatas, DataIn dataPlace) {
    WQDebug::LogMessage(fmt::format("OnRoomDataChangeEvent: {}", ToString(dataPlace)));
    int count = 0;
    // Every slot is redrawn on each change. A slot past the end of the list or with an absent
    // entry is cleared, so a player who left does not linger on screen.
    for (size_t j = 0; j < playerProfiles.size(); ++j) {
        PvPPlayerProfile* slot = playerProfiles[j].Get();
        if (!slot) continue;
        if (j < listPlayerDatas.size() && listPlayerDatas[j]) {
            slot->SetData(*listPlayerDatas[j]);
            ++count;
        } else {
            slot->ClearData();
        }
    }
    int slots = static_cast<int>(playerProfiles.size());
    // The branches below read entries without testing them. They rely on this check and on the
    // list having one entry a slot, so that a full count means no entry is absent.
    if (count == slots && count == maxPlayer && !listPlayerDatas.empty()) {
        if (slots == 2) {
            const PvPPlayerData& last = *listPlayerDatas.back();
            UpdateWinLosePoint(last.pvpPoint, last.id);
            HideLeaveButton();
            if (SceneObject* o = betAmoutObj.Get()) o->SetActive(false);
        } else {
            std::vector<int> points;
            // Every entry but the last gives its points: a list of four yields three figures.
            for (size_t i = 0; i + 1 < listPlayerDatas.size(); ++i) points.push_back(listPlayerDatas[i]->pvpPoint);
            UpdateWinLosePoint(points);
            HideLeaveButton();
        }
        return;
    }
    Show(winPoint, "");
    Show(losePoint, "");
    Show(betAmount, "");
    // The room is not full, or no longer full, so a player held back by HideLeaveButton may leave
    // again.
    ShowLeaveButton();
}

void RoomManager::UpdateWinLosePoint(int optPoint, const std::string& opponent) {
    if (ItemManager::pvpMode == PvPMode::PVPArena) {
        // Arena matches move no rank points.
        winPointEnd = losePointEnd = 0;
        return;
    }
    // Only a room made for friends has a password, so its presence tells the calculator which kind
    // of room this is.
    bool created = !pendingConfig.password.empty();
    CPRange r = CalcCPRange();
    winPointEnd = mPVPPointCalculator.GetPVP2WinPoint(created, r, opponent, optPoint);
    losePointEnd = mPVPPointCalculator.GetPVP2LosePoint(created, r, opponent, optPoint);
    Show(winPoint, Localized("title_win", winPointEnd));
    Show(losePoint, Localized("title_lose", losePointEnd));
}

// Rooms with other than two slots come here. The result depends on the range and the listed points
// alone, without opponent id or room kind.
void RoomManager::UpdateWinLosePoint(const std::vector<int>& optPoint) {
    CPRange r = CalcCPRange();
    winPointEnd = PVPPointCalculator::GetPVP4WinPoint(r, optPoint);
    losePointEnd = PVPPointCalculator::GetPVP4LosePoint(r, optPoint);
    Show(winPoint, Localized("title_win", winPointEnd));
    Show(losePoint, Localized("title_lose", losePointEnd));
}

void RoomManager::OnCountdownTick(const std::string& time) { Show(countDownText, Localized("pvp_time_wait", time)); }

void RoomManager::InviteFr() {
    // The code is taken from the label on screen; without a label the shared text ends after "Room
    // Code: ".
    std::string code = roomCode.Get() ? roomCode.Get()->text : "";
    if (Share* share = Share::Instance()) share->ShareScreenshotWithText("Room Code: " + code);
}

void RoomManager::HideLeaveButton() {
    // ClickLeave tests this flag, so leaving is blocked by more than the hidden buttons.
    isCanLeaveRoom = false;
    for (const Ref<SceneObject>* b : {&leaveButton, &leaveButton2})
        if (SceneObject* o = b->Get()) o->SetActive(false);
}

void RoomManager::ShowLeaveButton() {
    isCanLeaveRoom = true;
    for (const Ref<SceneObject>* b : {&leaveButton, &leaveButton2})
        if (SceneObject* o = b->Get()) o->SetActive(true);
}

void RoomManager::UpdateChampions(int cpRange) {
    Show(champions, PvPConst::LeagueName(cpRange));
    // Ranges count from 1 and sprites from 0: range 3 shows "Hawk League" with sprLeague[2]. For a
    // range without a sprite the name is still set, clamped by LeagueName, but the icons stay as
    // they were.
    if (cpRange < 1 || cpRange > static_cast<int>(sprLeague.size())) return;
    for (const Ref<Image>* img : {&imgLeagueIcon1, &imgLeagueIcon2})
        if (Image* i = img->Get()) i->sprite = sprLeague[static_cast<size_t>(cpRange - 1)];
}

void RoomManager::ClickLeave() {
    if (!isCanLeaveRoom) return;
    // The scene to return to is fetched first, so that neither leaving the room nor ending
    // full-skill play can alter the answer.
    const char* back = ArenaMatch::LeaveScene();
    RoomService::Current().LeaveRoom();
    ClickLeaveRoom::EndFullSkill();
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(back);
}

// ---------------------------------------------------------------------------------- the game's

bool RoomManager::CheckConnection() {
    if (Device::IsInternetReachable()) return true;
    // The result is false whether or not there is a dialog to show the message.
    if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(Localized("msg_check_internet"), nullptr, nullptr, "");
    return false;
}

// Full-skill play counts as range 6 whatever the combat power. League display, level data and rank
// points all take their range from here, which keeps them in agreement.
CPRange RoomManager::CalcCPRange() {
    if (ItemManager::isPvpFullSkill) return CPRange::Range_6;
    return static_cast<CPRange>(CombatPowerManager().GetPvPRangeByCombat());
}

// The index is the ship number minus one; anything outside 0 to 7 reads as skin 0.
int RoomManager::GetSkillSpaceShip(int typeBullIndex) {
    switch (typeBullIndex) {
    case 0: return ItemManager::indexSkinSpaceship1;
    case 1: return ItemManager::indexSkinSpaceship2;
    case 2: return ItemManager::indexSkinSpaceship3;
    case 3: return ItemManager::indexSkinSpaceship4;
    case 4: return ItemManager::indexSkinSpaceship5;
    case 5: return ItemManager::indexSkinSpaceship6;
    case 6: return ItemManager::indexSkinSpaceship7;
    case 7: return ItemManager::indexSkinSpaceship8;
    default: return 0;
    }
}
