/*
 * Turns a back press into one step of the current scene. Update polls the key and HandlerClick
 * drops it during gold or gift animations, closes a shared reward panel, or hands over to
 * BackAction, which switches on type. The answer steers the rest: End lets HandlerClick go on to
 * ask for the interstitial, Stop finishes the press without it. In most screens a popup is closed
 * before a scene is loaded, so leaving can take several presses. The static endGameSuccess links
 * the result screens to the level actions here.
 */
#include "screens/frontend/EventBackButton.h"

#include "battle/GameManager.h"
#include "bosses/GameManagerBossWord.h"
#include "bosses/modes/WorldBossService.h"
#include "core/BackKey.h"
#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "core/PopupManager.h"
#include "core/UIWating.h"
#include "core/WaitScene.h"
#include "economy/DailyQuestManager.h"
#include "economy/Manager.h"
#include "economy/SpinController.h"
#include "economy/UIRewardAll.h"
#include "hangar/IconPickUpgrade.h"
#include "online/ChatPanelManager.h"
#include "online/RoomManager.h"
#include "screens/ScreenText.h"
#include "screens/frontend/HomeController.h"
#include "screens/ingame/DialogPauseAds.h"
#include "screens/ingame/UIGameplay.h"
#include "screens/ingame/UIPause.h"
#include "screens/ingame/UISaveMe.h"
#include "screens/map/UIChooseLevel.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/Application.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"

#include <array>

using namespace engine;
using LumoraAPI::BasePopup;
using LumoraAPI::PopupManager;

// In this block, type is the registration object, not the member of that name.
NR_COMPONENT(EventBackButton) {
    type.Field("backType", &EventBackButton::type) // "type" names the component in files
        .Field("listObj", &EventBackButton::listObj)
        .Field("sound", &EventBackButton::sound)
        .Method("HandlerClick", &EventBackButton::HandlerClick)
        .Method("OnCloseAds", &EventBackButton::OnCloseAds);
}

namespace {

void Load(const char* scene) { WaitScene::Instance()->LoadScene(scene); }
// True means a popup used up the press, so callers load a scene only on false.
bool Pop() { return PopupManager::Instance()->SequenceHidePopup(); }

BasePopup* TopPopup() { return PopupManager::Instance()->popupStacks->Peek(); }
// Also false when no popup is up, so callers test top for null separately.
bool TopIsPause(BasePopup* top) { return top && top->GetComponent<UIPause>(); }

} // namespace

// The flag is static and survives a scene change. Left set, it would let the first press outside
// Playing leave a new run as if its result were already up.
void EventBackButton::OnCreate() { endGameSuccess = false; }

void EventBackButton::Update() {
    if (BackKey::Take()) HandlerClick();
}

bool EventBackButton::CloseObjInList() {
    // Stops at the first hit, so the order of listObj is the closing order. Only the object's own
    // switch counts, even under a parent that is off.
    for (auto& ref : listObj)
        if (SceneObject* go = ref.Get(); go && go->activeSelf()) {
            go->SetActive(false);
            return true;
        }
    return false;
}

void EventBackButton::TopPopupRule() {
    BasePopup* top = TopPopup();
    if (!top) return;
    // The revive's resume popup has to go through ClickResume, since a plain Hide would close it
    // without resuming.
    if (DialogPauseAds* resume = top->GetComponent<DialogPauseAds>()) resume->ClickResume();
    else top->Hide();
}

void EventBackButton::HandlerClick() {
    PlayClickSound();
    // The click has already sounded, but nothing may close or load while gold is flying or the
    // daily gift is up.
    if (ItemManager::isAnimGoldReceive || ItemManager::isShowDailyGift) return;
    if (UIRewardAll* rewards = UIRewardAll::instance()) {
        SceneObject* panel = rewards->uiReward.Get();
        SceneObject* result = rewards->uiRewardResult.Get();
        // The reward panel goes before the result panel, so with both up it takes two presses.
        // Closing either one skips BackAction and goes straight on to the ad request.
        if (panel && panel->activeInHierarchy()) {
            panel->SetActive(false);
        } else if (result && result->activeInHierarchy()) {
            result->SetActive(false);
        } else if (BackAction() == Next::Stop) {
            return;
        }
    } else if (BackAction() == Next::Stop) {
        return;
    }
    // Reached after a reward panel was closed or BackAction gave End. The callback is empty
    // because nothing here waits for the ad.
    if (BaseCode* ads = BaseCode::Instance()) ads->ShowInterstitial(AdsNameSpace::EndGame, [] {});
}

bool EventBackButton::HideChat() {
    ChatPanelManager* chat = ChatPanelManager::Instance();
    if (!chat || !chat->isShowed) return false;
    chat->OnHideClick();
    return true;
}

EventBackButton::Next EventBackButton::BackAction() {
    switch (type) {
    case 0:
        // The chat panel over the home screen closes first.
        if (HideChat()) return Next::Stop;
        return HomeAction();
    case 1:
    case 4:
        // With a ship recommendation pending on the level chooser the press is swallowed, and
        // neither a popup nor the scene changes.
        if (ItemManager::shipRecommend != 0 && UIChooseLevel::instance()) return Next::Stop;
        if (!Pop()) Load("Home");
        return Next::End;
    case 2: return HangarAction();
    case 3: return LevelAction();
    case 6:
        if (HideChat()) return Next::Stop;
        if (!Pop()) Load("Home");
        return Next::End;
    case 7:
        if (!Pop()) {
            // Stored before the scene change, because type 9 compares it with the current range:
            // if they are still equal it goes back to ChoseLevel, otherwise to TournamentLeague.
            ItemManager::activeTourCP = RoomManager::CalcCPRange();
            Load("Tournament");
        }
        return Next::End;
    case 8:
        if (!Pop()) Load("EndLessChose");
        return Next::End;
    case 9:
        if (!Pop()) Load(ItemManager::activeTourCP == RoomManager::CalcCPRange() ? "ChoseLevel" : "TournamentLeague");
        return Next::End;
    case 10:
        if (Manager* events = Manager::Find()) events->Back();
        return Next::End;
    case 11: return EventLevelAction();
    case 12:
        if (GameManagerBossWord* lobby = GameManagerBossWord::instance())
            if (SceneObject* list = lobby->listReward.Get(); list && list->activeSelf()) {
                // The open reward list takes the press by itself. The lobby is left on a later
                // one.
                list->SetActive(false);
                return Next::Stop;
            }
        if (!Pop()) SceneLoader::Instance().Load("Home");
        return Next::End;
    case 13:
        // During the turn the hub pauses and resumes it; no ad comes over a turn that goes on.
        if (GameManager::state == GameManager::State::Playing) {
            if (UIGameplay* hud = UIGameplay::instance()) hud->HandleBackKey();
            return Next::Stop;
        }
        if (Pop()) return Next::End;
        // Leaving ends the turn: its damage counts, as after a loss.
        WorldBossService::EndTurn(false);
        Load("BossWorldLoopy");
        return Next::End;
    case 14:
        // Runs even when the press then only closes a popup.
        WaitScene::Instance()->HideLoading();
        if (!Pop()) Load("EndlessChose");
        return Next::End;
    case 15:
        // The win is still on its way, so the run can't be paused now.
        if (GameManager::state == GameManager::State::WaitWin) return Next::Stop;
        PlayClickSound();
        UIPause::PauseActive();
        return Next::End;
    case 16: {
        PlayClickSound();
        BasePopup* top = TopPopup();
        if (!top) return Next::End;
        // A waiting popup stays up and still uses the press, so Back can't dismiss it.
        if (!top->GetComponent<UIWating>()) top->Hide();
        return Next::Stop;
    }
    case 17:
        PlayClickSound();
        if (!Pop()) {
            // Reset only on really leaving. Closing a popup keeps the current versus mode.
            ItemManager::pvpMode = PvPMode::None;
            Load("EndLessChose");
            SoundManager::Instance()->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
        }
        return Next::End;
    case 18:
        PlayClickSound();
        if (!Pop()) Load("ArenaHome");
        return Next::End;
    // Types without a case, 5 among them, do nothing, but End still lets the ad request through.
    default: return Next::End;
    }
}

EventBackButton::Next EventBackButton::HomeAction() {
    HomeController* home = HomeController::Existing();
    // Tested before isStaySpin, so the spin screen can't be closed while the wheel turns or a
    // chest opens.
    if (home && (home->isSpinning || home->isOpenChest)) return Next::Stop;
    if (home && home->isStaySpin) {
        SpinController::CloseAbout();
        return Next::Stop;
    }
    if (GAMESTATE::isWaitting) return Next::Stop;
    if (Pop()) return Next::End;
    // Nothing is left to close, so the player is asked first. Quit runs only from the dialog's
    // callback.
    DialogConfirm::Instance()->Show(Localized("popup_quit_game"), [] { Application::Quit(); }, nullptr, "");
    return Next::End;
}

EventBackButton::Next EventBackButton::HangarAction() {
    if (Pop()) return Next::End;
    // The trial choices are cleared before the skin panels are looked at, so a press that only
    // closes a panel clears them too. A press that closes a popup does not.
    ItemManager::skinTryNow = 0;
    ItemManager::shipTryNow = 0;
    ItemManager::miniShipTryNow = 0;
    // The skin panels are looked at in this order.
    if (IconPickUpgrade* hangar = IconPickUpgrade::instance())
        for (int ship : {1, 2, 3, 5, 4, 6, 7, 8}) {
            SceneObject* panel = hangar->SkinPanel(ship);
            // With the panels of ships 4 and 5 both active, 5 is closed first and 4 waits for the
            // next press.
            if (!panel || !panel->activeSelf()) continue;
            if (UIUpgradeShip* upgrade = hangar->uiUpgrade.Get()) upgrade->HideUiMainSkin();
            panel->SetActive(false);
            return Next::Stop;
        }
    Load(ItemManager::isBackSelectLV ? "ChoseLevel" : "Home");
    // Cleared only on the way out. The earlier returns leave it set, as the hangar is still open.
    ItemManager::isInUpgrade = false;
    return Next::End;
}

EventBackButton::Next EventBackButton::LevelAction() {
    // One press, one step, from the top down: a popup, the revive offer, a result, then the run.
    if (GameContext::Instance()->isTutorial) return Next::Stop;
    BasePopup* top = TopPopup();
    // A pause popup is let through on purpose, so that the hub can resume the run further down.
    if (top && !TopIsPause(top)) {
        TopPopupRule();
        return Next::Stop;
    }
    UIGameplay* hud = UIGameplay::instance();
    if (hud && hud->dialogSaveMe && hud->dialogSaveMe.Get()->activeInHierarchy()) {
        if (UISaveMe* offer = UISaveMe::instance()) offer->ClickSkip();
        return Next::Stop;
    }
    GameManager* run = GameManager::Instance();
    // Both are needed: the flag alone could belong to a run that goes on, and a state other than
    // Playing also covers moments before the result is up.
    if (GameManager::state != GameManager::State::Playing && endGameSuccess) {
        if (run && run->isWinEndless) {
            Prefs::SetInt("SaveGameNew", 0);
            // Set before the load so that the next scene can read it.
            DailyQuestManager::isGoEndless = true;
            Load("ChoseLevel");
            return Next::Stop;
        }
        bool multi = run && (run->multiPlayer || run->fourPvP);
        // Pop is called first, so a popup closes in multiplayer too. Only the trip home is
        // withheld there.
        if (!Pop() && !multi) Load("Home");
        return Next::End;
    }
    // A result dialog that is still coming up waits for its buttons.
    if (hud && ResultShowing(*hud)) return Next::Stop;
    // The run itself: the hub pauses and resumes it. No ad is asked for over a run that goes on.
    if (hud && hud->HandleBackKey()) return Next::Stop;
    // Reached when there is no hub or it did not take the key. The run is saved but not left.
    if (GameManager::state == GameManager::State::Playing && run) run->SaveEndless();
    return Next::Stop;
}

bool EventBackButton::ResultShowing(const UIGameplay& hud) {
    // The array holds pointers to the hub's references, and empty ones are skipped.
    for (const engine::Ref<SceneObject>* dialog : {&hud.dialogWin, &hud.dialogLose, &hud.dialogEndless, &hud.dialogSpecialResult})
        if (SceneObject* go = dialog->Get(); go && go->activeInHierarchy()) return true;
    return false;
}

EventBackButton::Next EventBackButton::EventLevelAction() {
    BasePopup* top = TopPopup();
    if (top && !TopIsPause(top)) {
        TopPopupRule();
        return Next::Stop;
    }
    // No ad comes over a run that goes on.
    if (GameManager::state == GameManager::State::Playing) return Next::Stop;
    // Only a pause popup can still be on top here, and the run is no longer in Playing.
    if (Pop()) return Next::End;
    if (endGameSuccess) Load("Event");
    return Next::End;
}
