/*
 * Runs the versus hub, where each button leads to a popup, a panel or another scene. Start binds
 * the buttons, sets the reward marker, starts the delayed effect and reopens the chat when
 * ItemManager::fromChat asks for it. The 1vs1 and 1vs3 play buttons share one order: check the
 * connection, set ItemManager::maxPlayer, then show the popup.
 */
#include "online/UIMultiplayer.h"

#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "hangar/ships/PanelCPInfo.h"
#include "online/ChatPanelManager.h"
#include "online/MultiChoseLevel.h"
#include "online/PVPPointCalculator.h"
#include "online/PvPEntry.h"
#include "online/RoomManager.h"
#include "online/UIDialogJoin.h"
#include "online/UIQuickPlay1vs1.h"
#include "online/UIQuickPlay1vs3.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"

using namespace engine;

NR_COMPONENT(UIMultiplayer) {
    type.Field("btnHelpCp", &UIMultiplayer::btnHelpCp)
        .Field("btnArena", &UIMultiplayer::btnArena)
        .Field("btnPVPRanking", &UIMultiplayer::btnPVPRanking)
        .Field("btnQuickMatch1vs1", &UIMultiplayer::btnQuickMatch1vs1)
        .Field("btnCreate1vs1", &UIMultiplayer::btnCreate1vs1)
        .Field("btnJoin1vs1", &UIMultiplayer::btnJoin1vs1)
        .Field("btnHelp1vs1", &UIMultiplayer::btnHelp1vs1)
        .Field("btnQuickMatch1vs3", &UIMultiplayer::btnQuickMatch1vs3)
        .Field("btnHelp1vs3", &UIMultiplayer::btnHelp1vs3)
        .Field("btnChatWorld", &UIMultiplayer::btnChatWorld)
        .Field("fxMulti", &UIMultiplayer::fxMulti)
        .Field("notiRewardPVP", &UIMultiplayer::notiRewardPVP);
}

namespace {
using PvPEntry::BindClick;

// Does nothing when there is no WaitScene instance, so the player simply stays at the hub.
void Load(const char* scene) {
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(scene);
}

void OpenChatPanel() {
    if (ChatPanelManager* chat = ChatPanelManager::Instance()) chat->Show();
    else Log::Error("the versus hub has no chat panel");
}
} // namespace

void UIMultiplayer::Start() {
    ItemManager::isHome = false;
    // Back at the hub, no super league is running any more.
    ClickLeaveRoom::EndFullSkill();
    BindClick(btnPVPRanking, this, [this] { ClickPVPRanking(); });
    BindClick(btnQuickMatch1vs1, this, [this] { ClickQuickMatch1vs1(); });
    BindClick(btnCreate1vs1, this, [this] { ClickCreate1vs1(); });
    BindClick(btnJoin1vs1, this, [this] { ClickJoin1vs1(); });
    BindClick(btnHelp1vs1, this, [this] { ClickHelp(true); });
    BindClick(btnHelpCp, this, [this] { ClickHelpCp(); });
    BindClick(btnArena, this, [this] { ClickArena(); });
    BindClick(btnQuickMatch1vs3, this, [this] { ClickQuickMatch1vs3(); });
    BindClick(btnHelp1vs3, this, [this] { ClickHelp(false); });
    BindClick(btnChatWorld, this, [this] { ClickChatWorld(); });
    CheckNotiRewardPVP();
    StartRoutine(ShowFx());
    DailyQuestManager::isGoChat = false;
    // The flag is a one-time request. It is cleared before the panel opens, so a later start of
    // the hub doesn't open the chat again.
    if (ItemManager::fromChat) {
        ItemManager::fromChat = false;
        OpenChatPanel();
    }
}

// Runs as a routine so that Start can finish at once while the effect waits for its delay. The
// object is looked up after the wait, not before it.
Routine UIMultiplayer::ShowFx() {
    co_await Wait(FX_DELAY);
    if (SceneObject* fx = fxMulti.Get()) fx->SetActive(true);
}

// Lights the marker if any rank reached so far has a reward state of 0. Ranks are checked from 2
// up to the current level: at level 4 these are 2, 3 and 4, and the first 0 ends the search, while
// at level 1 the loop never runs. It only switches the marker on, so the marker has to start out
// inactive to stay dark.
void UIMultiplayer::CheckNotiRewardPVP() {
    ItemManager* items = ItemManager::Instance();
    SceneObject* noti = notiRewardPVP.Get();
    if (!items || !noti) return;
    int level = PVPPointCalculator::GetLevelPvP(Prefs::GetInt(PVPPointCalculator::PREF_RANK_POINT, 0));
    for (int l = 2; l <= level; ++l)
        if (items->GetRewardPVPRank(l) == 0) {
            noti->SetActive(true);
            return;
        }
}

void UIMultiplayer::ClickPVPRanking() {
    if (RoomManager::CheckConnection()) Load("PvPRanking");
}

void UIMultiplayer::ClickQuickMatch1vs1() {
    if (!RoomManager::CheckConnection()) return;
    // Set only after the connection check has passed, so a refused click leaves the previous
    // player count alone.
    ItemManager::maxPlayer = 2;
    if (UIQuickPlay1vs1* popup = UIQuickPlay1vs1::Instance()) popup->Show(false);
}

void UIMultiplayer::ClickCreate1vs1() {
    if (!RoomManager::CheckConnection()) return;
    ItemManager::maxPlayer = 2;
    // The same popup as for the quick match; the argument true is what selects creating a room.
    if (UIQuickPlay1vs1* popup = UIQuickPlay1vs1::Instance()) popup->Show(true);
}

void UIMultiplayer::ClickJoin1vs1() {
    if (!RoomManager::CheckConnection()) return;
    ItemManager::maxPlayer = 2;
    if (UIDialogJoin* popup = UIDialogJoin::Instance()) popup->Show();
}

void UIMultiplayer::ClickQuickMatch1vs3() {
    if (!RoomManager::CheckConnection()) return;
    // Four players here, one against three, where the 1vs1 buttons set two.
    ItemManager::maxPlayer = 4;
    if (UIQuickPlay1vs3* popup = UIQuickPlay1vs3::Instance()) popup->Show();
}

void UIMultiplayer::ClickHelp(bool twoPlayer) {
    std::string text = twoPlayer ? Localized("msg_each_type_pvp_double") : Localized("msg_each_type_pvp_x4", "X");
    if (DialogConfirm* d = DialogConfirm::Instance()) d->Show(text, nullptr, nullptr, "");
}

void UIMultiplayer::ClickHelpCp() { PanelCPInfo::Show(); }

// The arena opens in steps: the loading cover goes up now, DelayArena waits for ARENA_LOADING, and
// LoadArenaHome takes the cover down and changes the scene. Unlike the play buttons, this path
// makes no connection check of its own.
void UIMultiplayer::ClickArena() {
    if (WaitScene* ws = WaitScene::Instance()) ws->ShowLoading();
    StartRoutine(DelayArena());
}

Routine UIMultiplayer::DelayArena() {
    co_await Wait(ARENA_LOADING);
    LoadArenaHome();
}

void UIMultiplayer::LoadArenaHome() {
    // The cover raised by ClickArena is taken down before the scene load is requested from the
    // same WaitScene.
    if (WaitScene* ws = WaitScene::Instance()) ws->HideLoading();
    Load("ArenaHome");
}

void UIMultiplayer::ClickChatWorld() { OpenChatPanel(); }
