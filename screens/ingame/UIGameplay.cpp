/*
 * Connects the play scene's buttons to their handlers and decides where each one leads, from flags
 * held by GameManager, ItemManager and this hub. Most exits test for a boss campaign before the
 * ordinary level flow, and several put a rating dialog in place of the move. A revive passes from
 * its price or video through ReviveStep, which closes the offer and opens the resume popup. Revive
 * prices depend on the boss number, the VIP level and countRelife. Callbacks keep a Ref to the hub
 * and look it up when they run, since the hub may be gone by then.
 */
#include "screens/ingame/UIGameplay.h"

#include "battle/CameraFollow.h"
#include "battle/GameManager.h"
#include "battle/Player.h"
#include "battle/SpawnEnemyBomb.h"
#include "core/AnalysticManager.h"
#include "core/BaseCode.h"
#include "core/DialogConfirm.h"
#include "core/DialogRate.h"
#include "core/PopupManager.h"
#include "core/SoundManager.h"
#include "core/WaitScene.h"
#include "economy/DialogInapp.h"
#include "economy/OfferPopups.h"
#include "hangar/loadout/UICustomItem.h"
#include "screens/ScreenText.h"
#include "screens/frontend/EventBackButton.h"
#include "screens/ingame/DialogPauseAds.h"
#include "screens/ingame/Score.h"
#include "screens/ingame/UIDoubleGold.h"
#include "screens/ingame/UIPause.h"
#include "screens/ingame/UIRecommendInGame.h"
#include "screens/ingame/UISaveMe.h"
#include "screens/map/UILevelSpecial.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Application.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneLoader.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(UIGameplay) {
    type.Field("btnPause", &UIGameplay::btnPause)
        .Field("fxWin", &UIGameplay::fxWin)
        .Field("fxLose", &UIGameplay::fxLose)
        .Field("dialogWin", &UIGameplay::dialogWin)
        .Field("dialogLose", &UIGameplay::dialogLose)
        .Field("dialogOutOfTime", &UIGameplay::dialogOutOfTime)
        .Field("dialogEndless", &UIGameplay::dialogEndless)
        .Field("dialogSaveMe", &UIGameplay::dialogSaveMe)
        .Field("dialogSpecialResult", &UIGameplay::dialogSpecialResult)
        .Field("scoreController", &UIGameplay::scoreController)
        .Field("uiObj", &UIGameplay::uiObj)
        .Field("bgDark", &UIGameplay::bgDark)
        .Field("uiRecommend", &UIGameplay::uiRecommend)
        .Field("uiDoubleGold", &UIGameplay::uiDoubleGold)
        .Field("uiQuest", &UIGameplay::uiQuest)
        .Field("isShowReviveBoss", &UIGameplay::isShowReviveBoss)
        .Field("btnHomeWin", &UIGameplay::btnHomeWin)
        .Field("btnHome", &UIGameplay::btnHome)
        .Field("btnReplayWin", &UIGameplay::btnReplayWin)
        .Field("btnNext", &UIGameplay::btnNext)
        .Field("btnUpgrade", &UIGameplay::btnUpgrade)
        .Field("btnHomeLose", &UIGameplay::btnHomeLose)
        .Field("btnHomeTournament", &UIGameplay::btnHomeTournament)
        .Field("btnReplayLose", &UIGameplay::btnReplayLose)
        .Field("btnHelp", &UIGameplay::btnHelp)
        .Field("btnReplayPVPWin", &UIGameplay::btnReplayPVPWin)
        .Field("btnRefindWin", &UIGameplay::btnRefindWin)
        .Field("btnReplayPVPLose", &UIGameplay::btnReplayPVPLose)
        .Field("btnRefindLose", &UIGameplay::btnRefindLose)
        .Field("txtRelifeCrystal", &UIGameplay::txtRelifeCrystal)
        .Field("isEvent", &UIGameplay::isEvent)
        .Field("endless", &UIGameplay::endless)
        .Field("indexShow", &UIGameplay::indexShow)
        .Field("mCamera", &UIGameplay::mCamera)
        .Method("HideUiObj", &UIGameplay::HideUiObj)
        .Method("ShowUiObj", &UIGameplay::ShowUiObj)
        .Method("ShowSaveMe", &UIGameplay::ShowSaveMe)
        .Method("HideSaveMe", &UIGameplay::HideSaveMe)
        .Method("PlayMusicBackground", &UIGameplay::PlayMusicBackground)
        .Method("ClickPause", &UIGameplay::ClickPause)
        .Method("ClickHome", &UIGameplay::ClickHome)
        .Method("ClickHomeWin", &UIGameplay::ClickHomeWin)
        .Method("ClickHomeLose", &UIGameplay::ClickHomeLose)
        .Method("ClickHomeTournament", &UIGameplay::ClickHomeTournament)
        .Method("ClickNextLevel", &UIGameplay::ClickNextLevel)
        .Method("ClickReplayWin", &UIGameplay::ClickReplayWin)
        .Method("ClickReplayLose", &UIGameplay::ClickReplayLose)
        .Method("ClickUpgrade", &UIGameplay::ClickUpgrade)
        .Method("ClickHelp", &UIGameplay::ClickHelp)
        .Method("EndReplay", &UIGameplay::EndReplay)
        .Method("LoadHomeOrEvent", &UIGameplay::LoadHomeOrEvent)
        .Method("CheckShowAdClickHome", &UIGameplay::CheckShowAdClickHome)
        .Method("CheckShowInapp", &UIGameplay::CheckShowInapp)
        .Method("CheckClickClose", &UIGameplay::CheckClickClose)
        .Method("BoxEnable", &UIGameplay::BoxEnable)
        .Method("ClickReplay", &UIGameplay::ClickReplay)
        .Method("CheckGoldOrCrystal", &UIGameplay::CheckGoldOrCrystal)
        .Method("ClickRefind", &UIGameplay::ClickRefind)
        .Method("ClickRelifeFree", &UIGameplay::ClickRelifeFree)
        .Method("ClickRelifeGold", &UIGameplay::ClickRelifeGold)
        .Method("ClickRelifeCrystal", &UIGameplay::ClickRelifeCrystal)
        .Method("ClickRelifeVideo", &UIGameplay::ClickRelifeVideo)
        .Method("OnReward", &UIGameplay::OnReward)
        .Method("OnClose", &UIGameplay::OnClose);
}

namespace {

// 5000 for bosses 1-2, 10000 for 3-5, 20000 for 6-9, 30000 for 10-14, 40000 for 15-20, 50000 for
// 21-27, 60000 for 28-35; crystals 1 for 1-5, 2 for 6-13, 3 for 14-24, 4 for 25-35.
std::array<int, 35> BossPrices(std::initializer_list<std::pair<int, int>> lastBossAndPrice) {
    // The boss counter carries on from one pair to the next, so pairs must be in ascending order
    // and end at 35 at most. {2, 5000}, {5, 10000} fills entries 0-1 and then 2-4; bosses after
    // the last pair would keep price 0.
    std::array<int, 35> prices{};
    int boss = 1;
    for (auto [last, price] : lastBossAndPrice)
        for (; boss <= last; ++boss) prices[boss - 1] = price;
    return prices;
}

// Without a WaitScene the request is dropped and the current scene stays.
void LoadScene(const std::string& name) {
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene(name);
}

// The engine's own load, without the switcher's overlay or play mode.
void LoadSceneDirect(const std::string& name) { SceneLoader::Instance().Load(name); }

// A button the scene doesn't have is skipped, so one hub can serve scenes with different result
// dialogs. The hub is also passed as the listener's owner.
void Bind(const Ref<Button>& button, UIGameplay* self, void (UIGameplay::*handler)()) {
    Button* b = button.Get();
    if (!b) return;
    Ref<UIGameplay> hub = self;
    b->onClick.AddListener(
        [hub, handler] {
            if (UIGameplay* h = hub.Get()) (h->*handler)();
        },
        self);
}

bool IsTutorial() {
    GameContext* context = GameContext::Instance();
    return context && context->isTutorial;
}

GameManager* Run() { return GameManager::Instance(); }

} // namespace

// Both tables run to boss 35, so no entry is left at 0. Boss 7, for example, reads entry 6: 20000
// gold or 2 crystals.
const std::array<int, 35> UIGameplay::reviveGoldBoss =
    BossPrices({{2, 5000}, {5, 10000}, {9, 20000}, {14, 30000}, {20, 40000}, {27, 50000}, {35, 60000}});
const std::array<int, 35> UIGameplay::reviveCrystalBoss = BossPrices({{5, 1}, {13, 2}, {24, 3}, {35, 4}});

// ----------------------------------------------------------------------------------- lifecycle

void UIGameplay::OnCreate() {
    // Registered at creation rather than in Start, so instance() already answers while Start
    // methods run.
    instance_ = this;
    ItemManager::dropRateQuest = Prefs::GetInt("CardQuestDrop", 0);
}

void UIGameplay::OnDestroy() {
    // The pause event belongs to the application and outlives the scene, so the handler added in
    // Start has to be taken off here.
    Application::pauseChanged.RemoveOwner(this);
    // Another hub may have registered itself before this one is destroyed; its entry must not be
    // wiped.
    if (instance_.Get() == this) instance_ = nullptr;
}

void UIGameplay::Start() {
    if (SceneObject* pause = btnPause.Get())
        if (Button* b = pause->GetComponent<Button>()) {
            Ref<UIGameplay> hub = this;
            b->onClick.AddListener(
                [hub] {
                    if (UIGameplay* h = hub.Get()) h->ClickPause();
                },
                this);
        }
    // The music is chosen once per scene start, after the pause button is wired and before the
    // other buttons are.
    PlayMusicBackground();
    Bind(btnHomeWin, this, &UIGameplay::ClickHomeWin);
    Bind(btnHome, this, &UIGameplay::ClickHome);
    Bind(btnReplayWin, this, &UIGameplay::ClickReplayWin);
    Bind(btnNext, this, &UIGameplay::ClickNextLevel);
    Bind(btnUpgrade, this, &UIGameplay::ClickUpgrade);
    Bind(btnHomeLose, this, &UIGameplay::ClickHomeLose);
    Bind(btnHomeTournament, this, &UIGameplay::ClickHomeTournament);
    Bind(btnReplayLose, this, &UIGameplay::ClickReplayLose);
    // These four share ClickReplay, whose body is empty, so pressing them has no effect.
    for (const Ref<Button>* idle : {&btnReplayPVPWin, &btnRefindWin, &btnReplayPVPLose, &btnRefindLose})
        Bind(*idle, this, &UIGameplay::ClickReplay);
    Bind(btnHelp, this, &UIGameplay::ClickHelp);

    // The tutorial can't be paused: the button is hidden here, and ClickPause and HandleBackKey
    // refuse as well.
    if (IsTutorial())
        if (SceneObject* pause = btnPause.Get()) pause->SetActive(false);
    // The quest object is switched on from stored level 4 upward; otherwise it keeps the state the
    // scene gave it.
    if (Prefs::GetInt("Level", 0) > 3 && ItemManager::isQuestAvaiable)
        if (SceneObject* quest = uiQuest.Get()) quest->SetActive(true);

    Ref<UIGameplay> hub = this;
    Application::pauseChanged.Add(
        [hub](bool paused) {
            if (UIGameplay* h = hub.Get()) h->OnApplicationPause(paused);
        },
        this);
}

void UIGameplay::OnApplicationPause(bool paused) {
    GameManager* gm = Run();
    // Just the change to paused matters; coming back does not resume the run by itself.
    // Multiplayer runs are left alone, as in HandleBackKey.
    if (!paused || !gm || gm->multiPlayer || gm->fourPvP) return;
    // Going through ClickPause keeps its other conditions and the endless save in force.
    if (GameManager::state == GameManager::State::Playing) ClickPause();
}

// ------------------------------------------------------------------------------ run's requests

bool UIGameplay::IsShown(const Ref<SceneObject>& dialog) {
    // Looks at the object's own switch, so a dialog under a hidden parent still counts as shown.
    const SceneObject* go = dialog.Get();
    return go && go->activeSelf();
}

void UIGameplay::Show(const Ref<SceneObject>& dialog) {
    if (SceneObject* go = dialog.Get()) go->SetActive(true);
}

void UIGameplay::HideUiObj() {
    // The pause button is switched separately from the interface root; ShowUiObj must bring back
    // the same two objects.
    if (SceneObject* go = uiObj.Get()) go->SetActive(false);
    if (SceneObject* go = btnPause.Get()) go->SetActive(false);
}

void UIGameplay::ShowUiObj() {
    if (SceneObject* go = uiObj.Get()) go->SetActive(true);
    if (SceneObject* go = btnPause.Get()) go->SetActive(true);
}

void UIGameplay::PlayMusicBackground() {
    SoundManager* sound = SoundManager::Existing();
    GameManager* gm = Run();
    // A boss world has one fixed track, and lastBgMusic keeps its value there.
    if (gm && gm->isBossWorld) {
        if (sound) sound->PlayMusic(GAMESTATE::MUSIC_BOSS_WORLD, true);
        return;
    }
    static const char* const TRACKS[] = {GAMESTATE::MUSIC_GAMEPLAY1, GAMESTATE::MUSIC_GAMEPLAY2,
                                         GAMESTATE::MUSIC_GAMEPLAY3, GAMESTATE::MUSIC_GAMEPLAY4};
    // The first draw is made anew each time, so every track stays equally likely.
    lastBgMusic = Random::Range(0, 4);
    // The second draw repeats until it differs from the first: after a first 2 it ends on 0, 1 or
    // 3. Each track therefore has a chance of 3/4 times 1/3, which is 1/4.
    int track = Random::Range(0, 4);
    while (track == lastBgMusic) track = Random::Range(0, 4);
    if (sound) sound->PlayMusic(TRACKS[track], true);
}

void UIGameplay::ShowSaveMe() {
    SceneObject* dialog = dialogSaveMe.Get();
    if (!dialog) return;
    // The label names what the crystal button charges, not the number of revives taken.
    if (Text* t = txtRelifeCrystal.Get()) t->SetText(fmt::format("x{}", CrystalReviveCharge()));
    // The price label is written before the dialog opens, so it never appears with the price of an
    // earlier revive.
    dialog->SetActive(true);
    ++saveMeShown;
}

void UIGameplay::HideSaveMe() {
    if (SceneObject* go = dialogSaveMe.Get()) go->SetActive(false);
}

// ------------------------------------------------------------------------------------ back key

bool UIGameplay::HandleBackKey() {
    GameManager* gm = Run();
    // Tutorial and multiplayer runs give the press back to the caller, which learns from false
    // that nothing was done.
    if (IsTutorial() || (gm && (gm->multiPlayer || gm->fourPvP))) return false;
    using S = GameManager::State;
    S s = GameManager::state;
    // Ended runs are ruled out before the time scale is read, so the key can't open the pause
    // screen over a result.
    if (s == S::GameOver || s == S::WaitWin || s == S::Win || s == S::WinMulti || s == S::LoseMulti) return false;
    if (GAMESTATE::isPauseAds) return false;
    // The time scale tells the two uses apart: nonzero means the run is moving and the key pauses
    // it, zero means it already stands and the key resumes it.
    if (Time::timeScale() != 0) {
        // The same limit as in ClickPause: no pausing before countMove reaches 2.
        if (GameManager::countMove < 2) return false;
        // An endless run is saved before the pause screen opens, because the player may leave from
        // there.
        if (gm) gm->SaveEndless();
        UIPause::PauseActive();
        return true;
    }
    UIPause* pause = UIPause::Existing();
    // Time can stand still without a pause screen existing; then there is nothing to resume.
    if (!pause) return false;
    pause->ClickResume();
    return true;
}

// ------------------------------------------------------------------------------ result buttons

void UIGameplay::ClickPause() {
    // The checks come before the click sound, so a refused press stays silent.
    if (GameManager::countMove < 2 || GameManager::state == GameManager::State::WaitWin || IsTutorial()) return;
    PlayClickSound();
    if (GameManager* gm = Run()) gm->SaveEndless();
    UIPause::PauseActive();
}

// These flags are static and outlive the scene, so an exit has to clear them or they would carry
// over into the next run. ClickReplayLose clears just the first two and leaves the other three as
// they are.
void UIGameplay::ResetRunBoosters() {
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::life = false;
    ItemManager::powerUp = false;
    ItemManager::superPower = false;
}

// True on levels 4 and 8 while the rating preference is still 0. The callers then show the dialog
// and return, so the button's usual move is not made in that press.
bool UIGameplay::RateRuleHolds() const {
    const int L = GameManager::levelScene;
    return ItemManager::statusFirstGame && (L == 4 || L == 8) && Prefs::GetInt(DialogRate::PREF_RATE_GAME, 0) == 0;
}

// The order of the tests matters: a boss campaign leaves before the level number is touched, and
// the last level leaves before the rating and the step to the next level.
void UIGameplay::ClickNextLevel() {
    PlayClickSound();
    if (ItemManager::isSpecialMode) {
        ItemManager::isPause = false;
        ResetRunBoosters();
        AudioListener::SetVolume(1);
    }
    GameManager* gm = Run();
    if (gm && gm->bossCampaign) {
        ItemManager::isBackBoss = true;
        LoadScene("ChoseLevel");
        return;
    }
    GameManager::difficultLevelCampaign = 0;
    // At the last level there is no next one, so the boosters, sound and pause flag are reset and
    // the player goes home instead.
    if (GameManager::levelScene >= SyncDataUtil::MAX_LEVEL) {
        ResetRunBoosters();
        AudioListener::SetVolume(1);
        ItemManager::isPause = false;
        GameManager::difficultLevelCampaign = 0;
        LoadSceneDirect("Home");
        return;
    }
    if (RateRuleHolds()) {
        if (DialogRate* rate = DialogRate::Instance()) rate->Show();
        return;
    }
    // Levels whose number is a multiple of 4 are stepped over: 3 leads to 5 and 7 to 9, while 5
    // leads to 6.
    GameManager::levelScene += GameManager::levelScene % 4 == 3 ? 2 : 1;
    LoadScene("ChoseLevel");
}

void UIGameplay::ClickReplayWin() {
    PlayClickSound();
    GameManager* gm = Run();
    if (gm && gm->bossCampaign) {
        LoadScene("LoadingBoss");
        return;
    }
    // The trial level is not replayed; it leads to the upgrade screen.
    if (GameManager::levelScene == 0) {
        LoadScene("Upgrade");
        return;
    }
    if (RateRuleHolds()) {
        if (DialogRate* rate = DialogRate::Instance()) rate->Show();
        return;
    }
    UICustomItem::Show(false);
}

// Boom and invincibility flags are dropped before the replay, then EndReplay picks the screen.
void UIGameplay::ClickReplayLose() {
    PlayClickSound();
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    EndReplay();
}

// Also reached from CheckClickClose with code 2, after an offer. The mode tests run from boss
// campaign to endless to special, and an ordinary loss is what remains; each of the last three
// hides its own dialog before opening the next screen.
void UIGameplay::EndReplay() {
    GameManager::relifeInlevel = false;
    GameManager* gm = Run();
    if (gm && gm->bossCampaign) {
        LoadScene("LoadingBoss");
        return;
    }
    // This is the hub's own flag, set in the scene, not the endless flag of GameManager that
    // ReviveStep reads.
    if (endless) {
        if (SceneObject* d = dialogEndless.Get()) d->SetActive(false);
        UICustomItem::Show(true);
        return;
    }
    if (ItemManager::isSpecialMode) {
        if (SceneObject* d = dialogSpecialResult.Get()) d->SetActive(false);
        UILevelSpecial::Show(ItemManager::levelSpecial);
        return;
    }
    if (SceneObject* d = dialogLose.Get()) d->SetActive(false);
    UICustomItem::Show(false);
}

// Unlike ClickHomeLose, this goes to Home even from an event run.
void UIGameplay::ClickHome() {
    ItemManager::isPvpFullSkill = false;
    ItemManager::EnableSkinSuperLeague();
    ItemManager::isPause = false;
    ResetRunBoosters();
    AudioListener::SetVolume(1);
    CheckShowAd([] { LoadScene("Home"); });
}

void UIGameplay::ClickHomeLose() {
    PlayClickSound();
    ItemManager::isPvpFullSkill = false;
    ItemManager::EnableSkinSuperLeague();
    ItemManager::isPause = false;
    ResetRunBoosters();
    LoadHomeOrEvent();
}

void UIGameplay::ClickHomeWin() {
    PlayClickSound();
    ItemManager::isPvpFullSkill = false;
    ItemManager::EnableSkinSuperLeague();
    // Tutorial completion is recorded here, before the scene changes, and comes ahead of the event
    // and rating tests.
    if (IsTutorial()) {
        Player::PassFirstToutorial();
        LoadScene("ChoseLevel");
        return;
    }
    // The hub's isEvent is tested apart from the run's own isEvent below; either one leads to the
    // Event scene, and neither lets the rating dialog come up.
    if (isEvent) {
        LoadScene("Event");
        return;
    }
    GameManager* gm = Run();
    if (RateRuleHolds() && !(gm && gm->isEvent)) {
        if (DialogRate* rate = DialogRate::Instance()) rate->Show();
        return;
    }
    LoadHomeOrEvent();
}

void UIGameplay::LoadHomeOrEvent() {
    GameManager* gm = Run();
    LoadScene(gm && gm->isEvent ? "Event" : "Home");
}

void UIGameplay::ClickHomeTournament() { LoadScene("Tournament"); }

void UIGameplay::CheckShowAd(const std::function<void()>& callback) {
    // The callback runs at once, within the click; an empty one is ignored.
    if (callback) callback();
}

void UIGameplay::ClickUpgrade() {
    ItemManager::shipRecommend = 0;
    if (SoundManager* sound = SoundManager::Existing()) sound->PlayMusic(GAMESTATE::MUSIC_MENU1, true);
    LoadScene("Upgrade");
}

std::string UIGameplay::HelpLink() const {
    const auto& links = GAMESTATE::Url;
    // Entries count from 0, so level 12 reads entry 11, while indexShow 81 overrides the level and
    // reads entry 80.
    int index = indexShow == 81 ? 80 : GameManager::levelScene - 1;
    // The trial level (0) has no help of its own.
    if (index < 0 || index >= static_cast<int>(links.size())) return {};
    return links[static_cast<size_t>(index)];
}

void UIGameplay::ClickHelp() {
    PlayClickSound();
    std::string link = HelpLink();
    // An empty link means no help for this level, and the press opens nothing.
    if (!link.empty()) Device::OpenURL(link);
}

void UIGameplay::BoxEnable() {
    // The flag flips even when no ship is found. It starts true, so the first call switches the
    // ship's collider off and the second switches it on again.
    isEnable = !isEnable;
    if (SceneObject* ship = SceneObject::FindByTag("Player"))
        if (BoxCollider2D* box = ship->GetComponent<BoxCollider2D>()) box->SetEnabled(isEnable);
}

// ------------------------------------------------------------------------------ offer rotation

void UIGameplay::CheckShowInapp(int uiAfterShowSale) {
    Ref<UIGameplay> hub = this;
    // Handed to the popups so that closing the offer continues to the screen the player had asked
    // for.
    auto close = [hub, uiAfterShowSale] {
        if (UIGameplay* h = hub.Get()) h->CheckClickClose(uiAfterShowSale);
    };
    ItemManager* store = ItemManager::Instance();
    // A reference to a static value, so the rotation carries on across levels instead of
    // restarting with each hub.
    int& state = ItemManager::typeInappShow;
    // One step of the rotation. From 0 it goes to 1, 2 or 5, from those to 3 or 4, from 3 to 4,
    // and there it stays. With Pass3Days at 0 and start pack 2, successive calls show 1, then 3 if
    // a subscription may be shown, then 4 each time.
    auto advance = [&state, store] {
        if (state == 0) {
            if (Prefs::GetInt("Pass3Days", 0) != 0) state = 2;
            else state = store->GetCurrentStartPack() < 6 ? 1 : 5;
        } else if (state == 1 || state == 2 || state == 5) {
            // The subscription gets one turn, marked by isShowedSub, and is left out once its
            // count is above 4.
            if (ItemManager::isShowedSub ||
                store->GetCountShowSub(static_cast<int>(SubscriptionManager::showSubscription)) > 4) {
                state = 4;
            } else {
                state = 3;
                ItemManager::isShowedSub = true;
            }
        } else if (state == 3) {
            state = 4;
        }
    };
    advance();
    // With no subscription to show, state 3 would open an empty offer, so a second step moves on
    // to 4 within the same call.
    if (state == 3 && SubscriptionManager::showSubscription == SubscriptionState::Nothing) advance();
    switch (state) {
    case 1: UIRecommendStartpack::Show(store->GetCurrentStartPack(), close); break;
    case 2:
        if (GAMESTATE::isBestSale) UIBestSale::Show(ItemManager::packBestSaling, close);
        else DialogSaleItem::ShowDaySale(close);
        break;
    case 3: UiSubscription::Show(close); break;
    case 4: DialogSaleItem::ShowRandom(close, false); break;
    case 5: StartPackController::Show(); break;
    default: break;
    }
}

void UIGameplay::CheckClickClose(int typeClick) {
    // The codes are the uiAfterShowSale values given to CheckShowInapp; a code without a case
    // leaves the player on the current screen.
    switch (typeClick) {
    case 1:
        if (SceneObject* d = dialogWin.Get()) d->SetActive(false);
        UICustomItem::Show(false);
        break;
    case 2: EndReplay(); break;
    case 3: LoadScene("ChoseLevel"); break;
    case 4: LoadHomeOrEvent(); break;
    case 5: LoadScene("BossWorldLoopy"); break;
    default: break;
    }
}

// ------------------------------------------------------------------------------------- revive

int UIGameplay::BossRevive() {
    GameManager* gm = Run();
    int b = gm ? gm->dieByBossCampaign : 0;
    // Numbers outside 1 to 35 become 0, which callers read as no boss revive. A nonzero result can
    // therefore be used with b - 1 as a table index without another check.
    return b >= 1 && b <= static_cast<int>(reviveGoldBoss.size()) ? b : 0;
}

int UIGameplay::CtystalRelifeCost() const {
    // A boss revive takes its table price whatever the VIP level. Boss 13, for example, reads
    // entry 12 and costs 2.
    if (int b = BossRevive()) return reviveCrystalBoss[static_cast<size_t>(b - 1)];
    // countRelife is 1 when the second crystal revive is offered, which costs 2; later ones cost
    // 4.
    if (ItemManager::vip >= 12) return countRelife == 1 ? 2 : 4;
    if (ItemManager::vip >= 5) return 2;
    // VIP 0-4 has no price of its own here; CrystalReviveCharge answers 1 for that case before
    // calling this.
    return 0;
}

int UIGameplay::CrystalReviveCharge() const {
    // The level's first crystal revive costs one crystal, and so does every one at VIP 0-4 outside
    // the boss revive.
    if (countRelife == 0 || (ItemManager::vip <= 4 && BossRevive() == 0)) return 1;
    // Outside a boss revive, VIP 7 pays 1, 2, 2 and VIP 12 pays 1, 2, 4, 4. With boss 20 the first
    // costs 1 and later ones 3, at any VIP level.
    return CtystalRelifeCost();
}

// The boss table comes first; an ordinary revive takes the price the open offer holds, or 0 when
// there is no offer.
int UIGameplay::GoldReviveCost() const {
    if (int b = BossRevive()) return reviveGoldBoss[static_cast<size_t>(b - 1)];
    UISaveMe* offer = UISaveMe::instance();
    return offer ? offer->GoldCost : 0;
}

void UIGameplay::ReviveStep(bool keepEndlessSave) {
    // The run goes on, so a success mark set earlier must not stand.
    EventBackButton::endGameSuccess = false;
    GameManager* gm = Run();
    // Marks the endless run as one that can be continued. Tournament runs are excluded, and the
    // free revive passes false to leave the key alone.
    if (keepEndlessSave && gm && gm->endless && !gm->isTournament) Prefs::SetInt("SaveGameNew", 1);
    if (SceneObject* d = dialogSaveMe.Get()) d->SetActive(false);
    if (DialogPauseAds* resume = DialogPauseAds::Instance()) resume->Show();
}

void UIGameplay::ClickRelifeFree() {
    PlayClickSound();
    if (AnalysticManager* a = AnalysticManager::Existing()) a->ClickSaveMe();
    // The free revive charges nothing and leaves countRelife alone, so it does not raise the next
    // crystal price.
    ReviveStep(false);
}

namespace {
// The not-enough dialog stops the countdown; its no button lets it run on.
void OfferShop(const char* messageKey, int tab) {
    if (UISaveMe* offer = UISaveMe::instance()) offer->StopCountDown();
    DialogConfirm* dialog = DialogConfirm::Instance();
    if (!dialog) return;
    // The yes callback opens the shop at the given tab and leaves the countdown stopped. The tab
    // is captured by value because the dialog answers after this function has returned.
    dialog->Show(
        Localized(messageKey), [tab] { DialogInapp::Show(tab, true); },
        [] {
            if (UISaveMe* offer = UISaveMe::instance()) offer->ResumeCountDown();
        },
        "");
}
} // namespace

void UIGameplay::ClickRelifeGold() {
    PlayClickSound();
    if (AnalysticManager* a = AnalysticManager::Existing()) a->ClickSaveMe();
    // Read once, so the amount checked is the amount charged.
    int price = GoldReviveCost();
    if (GoldInapp::CheckGold(price)) {
        GoldInapp::UpdateGold(-price, SpendGold::Relife);
        ReviveStep(true);
    } else {
        OfferShop("msg_not_enough_gold", indexShow);
    }
}

void UIGameplay::ClickRelifeCrystal() {
    PlayClickSound();
    if (AnalysticManager* a = AnalysticManager::Existing()) a->ClickSaveMe();
    // Must be read before countRelife rises, since the price depends on it: at VIP 5 the first
    // revive would otherwise cost 2 instead of 1.
    int price = CrystalReviveCharge();
    // A payment that fails changes nothing: the count (and so the next price) rises only when paid.
    if (GoldInapp::CheckCrystal(price)) {
        ++countRelife;
        GoldInapp::UpdateCrystal(-price, SpendCrystal::Relife);
        ReviveStep(true);
    } else {
        OfferShop("msg_not_enough_crystal", 3);
    }
}

void UIGameplay::ClickRelifeVideo() {
    PlayClickSound();
    if (ItemManager* store = ItemManager::Instance()) store->SetCountClickVideoReward();
    // The countdown waits for the video, so its reward can never come after the loss screen.
    if (UISaveMe* offer = UISaveMe::instance()) offer->StopCountDown();
    // A reward from an earlier video must not count for this one, or OnClose would leave the
    // countdown stopped.
    videoRewarded_ = false;
    Ref<UIGameplay> hub = this;
    BaseCode* ads = BaseCode::Instance();
    if (!ads) {
        // With no ad service the press is treated as a video closed without reward, and the
        // countdown runs on.
        OnClose();
        return;
    }
    // The callbacks may come long after this call, so they find the hub through the Ref and do
    // nothing if it is gone.
    ads->ShowRewardedVideo(
        AdsNameSpace::Gift,
        [hub] {
            if (UIGameplay* h = hub.Get()) h->OnReward();
        },
        [hub] {
            if (UIGameplay* h = hub.Get()) h->OnClose();
        });
}

void UIGameplay::OnReward() {
    // Set before the routine starts, so an OnClose that follows the reward sees it and does not
    // restart the countdown.
    videoRewarded_ = true;
    StartRoutine(RelifeDone());
}

void UIGameplay::OnClose() {
    // A video closed without its reward (or none to show) gives the countdown back.
    if (videoRewarded_) return;
    // If the offer is no longer visible, there is no countdown to give back. This also counts
    // hidden parents, unlike IsShown.
    if (SceneObject* d = dialogSaveMe.Get(); !d || !d->activeInHierarchy()) return;
    if (UISaveMe* offer = UISaveMe::instance()) offer->ResumeCountDown();
}

Routine UIGameplay::RelifeDone() {
    co_await Wait(0);
    // Time is set running again before ReviveStep brings up the resume popup.
    Time::SetTimeScale(1);
    if (AnalysticManager* a = AnalysticManager::Existing()) a->VideoWatching("RelifeDone");
    // The video revive counts like a paid one for the endless save, but it leaves countRelife and
    // so the crystal price unchanged.
    ReviveStep(true);
}
