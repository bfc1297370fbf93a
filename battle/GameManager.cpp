/*
 * Runs one play scene from start to result. Start resets the run and loads the level of the
 * current mode; from then on Update watches state and calls the matching result method. Win,
 * GameOver and OutOfTime share the latch checkDelay, so a result is handled once although state
 * keeps its value over many frames, and Relife opens the latch again. The result methods pay gold,
 * write progress to Prefs and show the dialogs. Endless runs can also be saved and resumed, and
 * boss crystals are rolled and counted here.
 */
#include "battle/GameManager.h"

#include "battle/DropCrystalView.h"
#include "battle/EndGameGoldManager.h"
#include "battle/EndlessLevelGenerator.h"
#include "battle/GroupLife.h"
#include "battle/LevelManager.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/PowerController.h"
#include "battle/QXEffectManager.h"
#include "battle/VlyTimer.h"
#include "bosses/modes/BossModeRules.h"
#include "bosses/modes/WorldBossService.h"
#include "bosses/parts/NameBossView.h"
#include "core/AnalysticManager.h"
#include "core/DialogConfirm.h"
#include "core/LocalizationManager.h"
#include "core/WaitScene.h"
#include "economy/AchivermentManager.h"
#include "economy/DailyTaskManager.h"
#include "screens/ingame/TimeController.h"
#include "screens/ingame/UIGameplay.h"
#include "screens/ingame/UIPause.h"
#include "state/GAMESTATE.h"
#include "state/GameContext.h"
#include "state/GoldInapp.h"
#include "state/ItemManager.h"
#include "state/SyncDataUtil.h"

#include "engine/Device.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

using namespace engine;

NR_COMPONENT(GameManager) {
    type.Field("uiGameplayController", &GameManager::uiGameplayController)
        .Field("endless", &GameManager::endless)
        .Field("groupLife", &GameManager::groupLife)
        .Field("endlessLife", &GameManager::endlessLife)
        .Field("isCampaign", &GameManager::isCampaign)
        .Field("bossCampaign", &GameManager::bossCampaign)
        .Field("multiPlayer", &GameManager::multiPlayer)
        .Field("fourPvP", &GameManager::fourPvP)
        .Field("eventCoinPerWave", &GameManager::eventCoinPerWave)
        .Field("isEvent", &GameManager::isEvent)
        .Field("isBossWorld", &GameManager::isBossWorld)
        .Field("isTournament", &GameManager::isTournament)
        .Field("hand", &GameManager::hand)
        .Field("timeController", &GameManager::timeController)
        .Field("fxSpecialMode", &GameManager::fxSpecialMode)
        .Field("fxSpecialSkin", &GameManager::fxSpecialSkin)
        .Field("boss1", &GameManager::boss1)
        .Field("boss2", &GameManager::boss2)
        .Method("Relife", &GameManager::Relife)
        .Method("ShowLose", &GameManager::ShowLose)
        .Method("ShowEndLess", &GameManager::ShowEndLess)
        .Method("ShowOutOfTime", &GameManager::ShowOutOfTime)
        .Method("SaveEndless", &GameManager::SaveEndless)
        .Method("HideHand", &GameManager::HideHand);
}

namespace {

int Pref(const std::string& key, int defaultValue = 0) { return Prefs::GetInt(key, defaultValue); }
std::string Num(int n) { return std::to_string(n); }

void SetShown(const Ref<SceneObject>& go, bool shown) {
    if (SceneObject* g = go.Get()) g->SetActive(shown);
}

// Gold and boss gold after the double-gold purchase or, failing that, the gold subscription.
int WithGoldBonus(int gold) {
    if (Pref("x2Gold") == 1) return gold * 2;
    if (Pref("Golden_Subscription") == 1) return static_cast<int>(static_cast<float>(gold) * 1.2f);
    return gold;
}

// The boss levels the player has won and seen, reloaded into the run's copies.
void ReloadBossLevels() {
    // Without a living ItemManager the values are read straight from Prefs, so the static copies
    // are fresh either way.
    if (ItemManager* store = ItemManager::Existing()) {
        store->UpdateValueBoss();
        return;
    }
    ItemManager::lvBoss = Pref("LevelBoss");
    ItemManager::lvBossSee = Pref("LevelBossSee");
}

// The analytics hooks do nothing; they mark where a play mode starts.
void ReportMode(ModePlay mode) {
    if (AnalysticManager* a = AnalysticManager::Existing()) a->PlayMode(mode);
}

// Keeps a record: a lower value never replaces a higher one. A missing key reads as 0, so a value
// of 0 is not written at all.
void RaiseTo(const std::string& key, int value) {
    if (Pref(key) < value) Prefs::SetInt(key, value);
}

} // namespace

// ------------------------------------------------------------------------------------- run state

// The resources keep what they read for the run; a pointer kept here would outlive a change of
// data folder, which empties them.
const Json* GameManager::configGame() { return Resources::LoadJson("DataGeneral/Game"); }

// The order matters because several flags can be set together. A tournament is played as an
// endless run with both flags on, so it has to be tested before endless, or it would be saved and
// resumed like an ordinary endless run.
GamePlayMode GameManager::GetGameMode() const {
    if (fourPvP || multiPlayer) return GamePlayMode::PVP;
    if (bossCampaign) return GamePlayMode::BossCampaign;
    if (isEvent) return GamePlayMode::Event;
    if (isTournament) return GamePlayMode::Tournament;
    if (isBossWorld) return GamePlayMode::BossWorld;
    if (endless) return GamePlayMode::Endless;
    return GamePlayMode::Campaign;
}

// Prefers the reference set in the scene and falls back to the shared instance. Callers test the
// result for null, so the game logic also runs without a screen.
UIGameplay* GameManager::Ui() const {
    if (UIGameplay* ui = uiGameplayController.Get()) return ui;
    return UIGameplay::instance();
}

TimeController* GameManager::Timer() const {
    if (TimeController* t = timeController.Get()) return t;
    return TimeController::Instance();
}

// Gives 0 without a level manager. Callers that need the number of waves passed subtract 1, which
// can give -1.
int GameManager::CurrentWave() {
    LevelManager* lm = LevelManager::Existing();
    return lm ? lm->coutWave : 0;
}

bool GameManager::IsTutorial() {
    GameContext* context = GameContext::Instance();
    return context && context->isTutorial;
}

void GameManager::ClearRunBoosters() {
    ItemManager::startShip = 0;
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    ItemManager::life = false;
}

// --------------------------------------------------------------------------------------- lifecycle

void GameManager::OnCreate() {
    instance_ = this;
    QXEffectManager::Init();
    countMove = 0;
}

void GameManager::OnDestroy() {
    // However a world-boss turn is left (the pause menu, a scene switch, quitting), it ends here
    // with its damage, unless its result screen ended it already.
    if (isBossWorld) WorldBossService::EndTurn(false);
    // Clears the shared pointer only while it still points here; the manager of the next scene may
    // already have put itself in its place.
    if (instance_.Get() == this) instance_ = nullptr;
}

void GameManager::OnEnable() {
    // The handler captures this object, so OnDisable must remove it under the same owner. Both
    // test isTournament, so the flag must not change while the object is enabled, or the handler
    // would stay registered.
    if (isTournament) TournamentHandler::OnTournamentEvent.Add([this](EventFireState s) { OnTournamentEvent(s); }, this);
    PvPGameComponent::OnEnable();
}

void GameManager::OnDisable() {
    if (isTournament) TournamentHandler::OnTournamentEvent.RemoveOwner(this);
    PvPGameComponent::OnDisable();
}

void GameManager::Start() {
    auto markFirstPlay = [](const char* key) {
        if (Pref(key) == 0) Prefs::SetInt(key, 1);
    };
    if (isEvent) markFirstPlay(GAMESTATE::FIRST_PLAY_EVENT);
    if (isBossWorld) {
        markFirstPlay(GAMESTATE::FIRST_PLAY_BOSSWORLD);
        // Opens the turn that OnDestroy closes with EndTurn.
        WorldBossService::BeginTurn();
    }
    if (isTournament) markFirstPlay(GAMESTATE::FIRST_PLAY_TOURNAMENT);
    if (multiPlayer || fourPvP) markFirstPlay(GAMESTATE::FIRST_PLAY_PVP);

    // The pool is warmed up before LoadLevel creates the waves that draw from it.
    InitSpawn();
    goldMake = 0;
    goldBossMake = 0;
    GAMESTATE::turnDropSpaceShip.fill(0);
    CheckAvaiableMini();
    // The ship's object is kept so that Relife can switch it on again and OutOfTime can fly it
    // off.
    if (Player* p = Player::Instance()) player = p->object();
    // Must come before LoadLevel, which puts back the saved count when an endless run is resumed.
    countSave = 0;
    if (isTournament)
        if (AnalysticManager* a = AnalysticManager::Existing()) a->PlayMode(ModePlay::Tourmament);
    checkGameOver = false;
    timeGameOver = 0;
    ItemManager::checkDrop = false;
    ItemManager::statusFirstGame = false;
    ItemManager::isPassCampaign = false;
    // The boss banner's record is the scene's: a new run starts without one.
    NameBossView::ResetRun();
    // The first crystal roll is made ahead of time; DropCrystal uses it and then rolls again for
    // the next boss.
    percentDrop = Random::Range(0, 100);
    state = State::StartGame;
    LoadLevel();
}

// Other code ends a run by setting state, and the reaction follows here. GameOver is called in
// every frame in which state stays GameOver, and OutOfTime in every frame past the limit; both
// rely on checkDelay to act once.
void GameManager::Update() {
    float dt = Time::deltaTime();
    if (checkGameOver) timeGameOver += dt;
    if (state == State::StartGame) state = State::Playing;
    if (state == State::WaitWin) {
        // Two delays run on the same timer: at FLY_OFF_DELAY countMove goes from 2 to 3, and at
        // WIN_DELAY the win is shown. state changes before Win is called, so this block is not
        // entered again in the next frame.
        sec += dt;
        if (sec >= FLY_OFF_DELAY && countMove == 2) countMove = 3;
        if (sec >= WIN_DELAY) {
            state = State::Win;
            Win();
            sec = 0;
        }
    }
    if (state == State::GameOver) GameOver();
    if (state == State::WinMulti && !checkDelay) {
        checkDelay = true;
        StartRoutine(MultiResult());
    }
    if (state == State::LoseMulti && !checkDelay) {
        checkDelay = true;
        VlyTimer::Instance()->Pause();
        StartRoutine(MultiResult());
    }
    if ((state == State::Win4Pvp || state == State::Lose4PvP) && !checkDelay) {
        checkDelay = true;
        VlyTimer::Instance()->Pause();
        StartRoutine(MultiResult());
    }
    if (isBossWorld) {
        WorldBossService::KeepTurn();
        if (TimeController* t = Timer(); t && t->timebonus >= BOSS_WORLD_TIME_LIMIT) OutOfTime();
    }
}

// The versus result screens belong to the match; its routines end at once.
Routine GameManager::MultiResult() { co_return; }

// ------------------------------------------------------------------------------------- results

void GameManager::Win() {
    // Whichever of Win, GameOver and OutOfTime comes first takes the latch; the others then return
    // without showing or paying anything.
    if (checkDelay) return;
    Time::SetTimeScale(1);
    if (UIGameplay* ui = Ui()) SetShown(ui->btnPause, false);
    ShowWin();
    checkDelay = true;
}

// Gives the number of revives offered in one run. VIP 0 to 4 gets 2, 5 to 11 gets 3 and higher
// levels get 4; a campaign boss adds one. So VIP 5 at a campaign boss has 4.
int GameManager::ReviveLimit() const {
    if (Device::IsDevelopmentBuild()) return 99999;
    int limit = ItemManager::vip <= 4 ? 2 : ItemManager::vip <= 11 ? 3 : 4;
    if (isCampaign && NameBossView::levelBossNow != 0) ++limit;
    return limit;
}

void GameManager::GameOver() {
    if (checkDelay) return;
    Time::SetTimeScale(1);
    VlyTimer::Instance()->Pause();
    // This death is counted before the comparison. With a limit of 2 the first and second deaths
    // offer a revive, and the third goes on to the result. Level 0 and the world boss offer none.
    ++countSave;
    int limit = ReviveLimit();
    UIGameplay* ui = Ui();
    if (countSave <= limit && levelScene != 0 && !isBossWorld) {
        // True only at the last revive allowed against a campaign boss. isShowReviveBoss is set
        // along with it, so the boss is recorded once as long as that flag stays set.
        if (ui && !ui->isShowReviveBoss && isCampaign && NameBossView::levelBossNow != 0 && countSave == limit) {
            dieByBossCampaign = NameBossView::levelBossNow;
            Log::Info("dieByBossCampaign:{}", dieByBossCampaign);
            ui->isShowReviveBoss = true;
        }
        if (ui) ui->ShowSaveMe();
    } else if (endless) {
        // After the tournament's end dialog the run is over: nothing more to show, and the death
        // must not be counted again next frame.
        if (!(isTournament && showEndTournament)) ShowEndLess();
    } else {
        ShowLose();
    }
    if (ui) SetShown(ui->btnPause, false);
    checkDelay = true;
}

// Undoes what GameOver closed: state goes back to Playing and the timer resumes. checkDelay has to
// be cleared too, or the next death would be ignored. countSave is kept, so the revives used still
// count against the limit.
void GameManager::Relife() {
    UIGameplay* ui = Ui();
    if (ui) {
        ui->ShowUiObj();
        ui->PlayMusicBackground();
    }
    state = State::Playing;
    if (SceneObject* ship = player.Get()) ship->SetActive(true);
    if (Player* p = Player::Instance()) p->Relife();
    // A revived endless run goes on with a single life, however many it began with.
    if (endless) {
        endlessLife = 1;
        if (GroupLife* row = groupLife.Get()) row->UpdateLife(endlessLife);
    }
    relifeInlevel = true;
    VlyTimer::Instance()->Resume();
    checkDelay = false;
    checkGameOver = false;
}

void GameManager::OutOfTime() {
    if (checkDelay) return;
    Time::SetTimeScale(1);
    if (UIGameplay* ui = Ui()) SetShown(ui->btnPause, false);
    checkDelay = true;
    SceneObject* ship = player.Get();
    if (!ship) {
        ShowOutOfTime();
        return;
    }
    // The flight lasts 2 seconds and the scene may be left meanwhile. The callback therefore holds
    // a Ref and tests it instead of using this directly.
    Ref<GameManager> self = this;
    Tweens::LocalMoveY(ship->transform(), 1500, 2).SetEase(Ease::InQuad).OnComplete([self] {
        if (GameManager* gm = self.Get()) gm->ShowOutOfTime();
    });
}

void GameManager::ShowOutOfTime() {
    UIGameplay* ui = Ui();
    // Guards against a second call, since the method is also registered by name and can be reached
    // without OutOfTime.
    if (!ui || UIGameplay::IsShown(ui->dialogOutOfTime)) return;
    Time::SetTimeScale(1);
    ui->HideUiObj();
    UIGameplay::Show(ui->dialogOutOfTime);
}

void GameManager::OnTournamentEvent(EventFireState tstate) {
    // A popup already on its way out never calls back: go on without waiting for it.
    if (UIPause* pause = UIPause::Existing(); pause && pause->object()->activeInHierarchy() && pause->IsShowed()) {
        Time::SetTimeScale(1);
        ItemManager::isPause = false;
        AudioListener::SetVolume(1);
        Ref<GameManager> self = this;
        // Once the popup is hidden the same event is handed in again. The second pass finds no
        // open popup and goes on below; nothing has been sent or marked yet, so nothing happens
        // twice.
        pause->Hide([self, tstate] {
            if (GameManager* gm = self.Get()) gm->OnTournamentEvent(tstate);
        });
        return;
    }
    if (tstate != EventFireState::StartReward) return;
    std::string text = "txt_tournament_end";
    if (auto* loc = Localization::LocalizationManager::Instance()) text = loc->GetLocalizedValue("txt_tournament_end");
    SendEndGameTournament();

    UIGameplay* ui = Ui();
    Player* ship = Player::Instance();
    // A living ship loses its controls by way of the PlayerController object. For a dead one the
    // open revive or result dialog is closed first, so that the tournament dialog does not lie on
    // top of it.
    if (ship && !ship->isDie) {
        if (endEvent) return;
        endEvent = true;
        if (PlayerController* ctrl = PlayerController::Instance()) ctrl->object()->SetActive(false);
    } else if (ui && UIGameplay::IsShown(ui->dialogSaveMe)) {
        ui->HideSaveMe();
    } else if (ui && UIGameplay::IsShown(ui->dialogEndless)) {
        SetShown(ui->dialogEndless, false);
    } else {
        endEvent = true;
        return;
    }
    // Tells GameOver that the end has been shown, so a later death opens no endless result.
    showEndTournament = true;
    if (DialogConfirm* dialog = DialogConfirm::Instance())
        dialog->Show(text, nullptr, [] {
            if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("Tournament");
        }, "");
    endEvent = true;
}

// The first result stands: once the match is won or lost, the opposite call changes nothing.
// Update picks the state up and starts MultiResult. The pair for four players below follows the
// same rule with its own two states.
void GameManager::ShowWinMulti() {
    if (state != State::WinMulti && state != State::LoseMulti) state = State::WinMulti;
}
void GameManager::ShowLoseMulti() {
    if (state != State::WinMulti && state != State::LoseMulti) state = State::LoseMulti;
}
void GameManager::ShowWin4Multi() {
    if (state != State::Lose4PvP && state != State::Win4Pvp) state = State::Win4Pvp;
}
void GameManager::ShowLose4Multi() {
    if (state != State::Lose4PvP && state != State::Win4Pvp) state = State::Lose4PvP;
}

int GameManager::GetLevelBullPlayer() const {
    Player* p = Player::Instance();
    return p ? p->GetPower() : 1;
}

void GameManager::CheckAvaiableMini() {
    // The counter is static and outlives the scene, so it starts from zero here; otherwise each
    // run would add to the last count.
    ItemManager::countAvaiableMini = 0;
    for (int n = 1; n <= 7; ++n)
        if (Pref("MiniShip" + Num(n)) == 1) ++ItemManager::countAvaiableMini;
}

void GameManager::HideHand() {
    if (Transform* h = hand.Get()) h->object()->SetActive(false);
}

// Pays twice the bet in the currency it was made in: a bet of 50 gives 100. Any type other than
// Crystal is paid in gold.
void GameManager::UpdateWinGoldOrCrystal(const PvPGameConfig& config) {
    if (config.betType == BetType::Crystal) GoldInapp::UpdateCrystal(config.bet * 2, CollectCrystal::PvP);
    else GoldInapp::UpdateGold(config.bet * 2, CollectGold::PvP);
}

Routine GameManager::GoldUp(int gold) {
    co_await Wait(0.1f);
    GoldInapp::ShowGoldUp(gold);
}

// Adds up 1 to n, so 4 gives 10. The product is formed in 64 bits because the sum passes the int
// range from n = 65536 on; from there the largest int is returned.
int GameManager::GetSumDown(int n) {
    if (n <= 0) return 0;
    int64_t sum = static_cast<int64_t>(n) * (n + 1) / 2;
    return static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
}

// ------------------------------------------------------------------------------------- loading

const std::vector<std::string>& GameManager::PooledTemplates() {
    static const std::vector<std::string> names = {
        "EnemyNew",     "BullPlayer",  "Rock",   "Bonus",          "BonusQuest",     "BonusMini", "Explosion",
        "BullEnemy",    "EffBossHit",  "EffHitBull8", "EffHitBull8Skin1", "EffDie", "EffHitBull7", "EffHitBull10",
        "EffHitShield", "BullPlayerNew2", "Rocket", "RocketMiniShip", "fireball"};
    return names;
}

// Spawns one copy of each template and gives it back at once, so its loading cost falls at the
// start and not in the middle of a fight. The copy appears at x 1000, away from the field. A name
// unknown to the pool is logged and skipped, and the rest still warm up.
void GameManager::InitSpawn() {
    if (isBossWorld) return;
    Pool* pool = Pool::Find(Pool::DEFAULT_NAME);
    if (!pool) {
        Log::WarnOnce("the play scene has no object pool: nothing to warm up");
        return;
    }
    for (const std::string& name : PooledTemplates()) {
        if (isEvent && name == "BonusQuest") continue;
        if (!pool->Has(name)) {
            Log::WarnOnce("pool warm-up: '" + name + "' is not registered with the pool");
            continue;
        }
        if (SceneObject* copy = pool->Spawn(name, {1000, 0, 0}, 0)) pool->Despawn(copy, false);
    }
}

// The order decides between flags that are set together. Special mode goes first, whatever the
// scene's own flags say, and a tournament is handled inside the endless branch. With no flag set
// the campaign level is loaded.
void GameManager::LoadLevel() {
    if (ItemManager::isSpecialMode) {
        LoadSpecialLevel();
    } else if (bossCampaign) {
        LoadBossLevel();
    } else if (endless) {
        if (isTournament) {
            ++AchivermentManager::timeJoinTournament;
            AchivermentManager::UpdateData();
            endlessLife = 3;
        } else if (Pref("SaveGameNew") != 0) {
            endlessLife = Pref("SaveLife");
            countSave = Pref("CountSaveMe");
        } else {
            endlessLife = 3;
            countSave = 0;
        }
        if (GroupLife* row = groupLife.Get()) row->UpdateLife(endlessLife);
        StartRoutine(LoadEndlessLevel(1));
        ReportMode(isTournament ? ModePlay::Tourmament : ModePlay::EndLess);
    } else if (isEvent) {
        LoadEventLevel();
    } else if (isBossWorld) {
        LoadBossWorld();
    } else {
        LoadCampainLevel();
    }
}

namespace {
// A copy of a level template; a missing one is logged and leaves the scene without waves.
SceneObject* CreateLevel(const std::string& name, Vec3 position) {
    const Template* t = Resources::LoadTemplate(name);
    if (!t) {
        Log::Error("level template '{}' is missing: the level has no waves", name);
        return nullptr;
    }
    return Instantiate(t, position, 0);
}
} // namespace

void GameManager::LoadCampainLevel() {
    relifeInlevel = false;
    ReportMode(ModePlay::Camgpaign);
    // The tutorial gets no level template from here.
    if (IsTutorial()) return;
    // Shifts the level with the camera height: a sizeYCamera of 6.4 leaves it at y 0, and 7 raises
    // it by 0.6.
    CreateLevel("Level" + Num(levelScene), {0, ItemManager::sizeYCamera - 6.4f, 0});
}

void GameManager::LoadSpecialLevel() {
    if (ItemManager::isSpecialSkin) SetShown(fxSpecialSkin, true);
    else SetShown(fxSpecialMode, true);
    ReportMode(ModePlay::SpecialMode);
    CreateLevel("LevelSpecial" + Num(ItemManager::levelSpecial), {0, 0, 0});
}

void GameManager::LoadEventLevel() {
    relifeInlevel = false;
    goldMake = 0;
    ReportMode(ModePlay::Event);
    CreateLevel("DataEvent/Level" + Num(levelScene), {0, 0, 0});
}

void GameManager::LoadBossLevel() {
    relifeInlevel = false;
    ReportMode(ModePlay::BossMode);
    // Opened with no boss chosen on the boss tab (straight into the scene): the first boss.
    if (!BossModeRules::IsBossLevel(levelScene)) {
        Log::Info("the boss mode opened with no boss chosen (level {}); it starts the first boss", levelScene);
        levelScene = BossModeRules::LevelOfPosition(0);
    }
    // Level 8 at difficulty 2 loads "DataBossCampaign/LevelBoss8-2".
    CreateLevel("DataBossCampaign/LevelBoss" + Num(levelScene) + "-" + Num(difficultLevelBoss), {0, 0, 0});
}

// Both bosses already stand in the scene, so this mode creates no template; it shows one and hides
// the other.
void GameManager::LoadBossWorld() {
    bool second = GAMESTATE::bossWorld.bossType != 0;
    SetShown(boss2, second);
    SetShown(boss1, !second);
}

Routine GameManager::LoadEndlessLevel(float delay) {
    co_await Wait(delay);
    // CheckDropCrystal relies on this 0: at 1 its endless branch would add a chance test.
    difficultLevelCampaign = 0;
    if (isTournament) {
        relifeInlevel = false;
    } else if (Pref("SaveGameNew") != 0) {
        UpdateSaveEndlessState();
        // Cleared only after the restore, because UpdateSaveEndlessState returns at once when it
        // reads 0. Clearing it also means a save is resumed once; the run has to be saved again to
        // come back later.
        Prefs::SetInt("SaveGameNew", 0);
        if (LevelManager* lm = LevelManager::Instance()) lm->StartLastEndless();
        co_return;
    } else if (Pref("SaveTypeShip") == 9) {
        Prefs::SetInt(GAMESTATE::STATE_GUN10_ENDLESS, 1);
    }
    if (LevelManager* lm = LevelManager::Instance()) lm->StartEndless();
}

// Puts the saved skin choices of ships 1 to 8 back into the run's copies before the upgrade screen
// opens, so that skins worn in the trial level do not stay on.
Routine GameManager::EndTrial() {
    co_await Wait(TRIAL_END_DELAY);
    ItemManager::indexSkinSpaceship1 = Pref("SkinActive1");
    ItemManager::indexSkinSpaceship2 = Pref("SkinActive2");
    ItemManager::indexSkinSpaceship3 = Pref("SkinActive3");
    ItemManager::indexSkinSpaceship4 = Pref("SkinActive4");
    ItemManager::indexSkinSpaceship5 = Pref("SkinActive5");
    ItemManager::indexSkinSpaceship6 = Pref("SkinActive6");
    ItemManager::indexSkinSpaceship7 = Pref("SkinActive7");
    ItemManager::indexSkinSpaceship8 = Pref("SkinActive8");
    if (WaitScene* ws = WaitScene::Instance()) ws->LoadScene("Upgrade");
}

// ------------------------------------------------------------------------------------- rewards

void GameManager::ShowWin() {
    UIGameplay* ui = Ui();
    if (ItemManager::isSpecialMode) {
        isWinSpecialMode = true;
        if (ui) UIGameplay::Show(ui->dialogSpecialResult);
        return;
    }
    if (ui && UIGameplay::IsShown(ui->dialogWin)) return;
    Time::SetTimeScale(1);
    if (ui) ui->HideUiObj();
    const int L = levelScene;
    const int D = difficultLevelCampaign;
    if (bossCampaign) {
        // The boss mode pays on its own result screen.
    } else if (isEvent) {
        const std::string& E = GAMESTATE::nameEvent;
        // The list is indexed from 0, so level 3 reads entry 2. The clamp covers a short list:
        // with 10 entries, level 20 asks for entry 19 and gets entry 9. An empty list pays
        // nothing.
        int coins = eventCoinPerWave.empty()
                        ? 0
                        : eventCoinPerWave[std::clamp(L == 20 ? 19 : L - 1, 0, static_cast<int>(eventCoinPerWave.size()) - 1)];
        // Level 20 is the last one of an event: it sets the event's PassAll mark instead of
        // unlocking a next level.
        if (L == 20) {
            if (Pref("PassAll" + E) == 0) Prefs::SetInt("PassAll" + E, 1);
        } else {
            Prefs::SetInt("Level" + E, L + 1);
        }
        // A win pays for ten waves at the level's rate; ShowLose pays the same rate for the waves
        // passed.
        goldMake = 10 * coins;
        ItemManager::statusFirstGame = true;
        ClearRunBoosters();
    } else if (isBossWorld) {
        ClearRunBoosters();
    } else {
        // The trial level is no boss level and always leaves for the upgrade screen.
        if (L == 0) {
            RewardGold(true);
            StartRoutine(EndTrial());
            ItemManager::startShip = 0;
            return;
        }
        // Every fourth level is a boss level, and its first win is remembered for each difficulty:
        // level 8 at difficulty 1 uses the key "WinBoss81".
        if (L % 4 == 0 && Pref("WinBoss" + Num(L) + Num(D)) == 0) {
            Prefs::SetInt("WinBoss" + Num(L) + Num(D), 1);
            firstWinLevelBoss = true;
            Log::Info("{}", L);
        }
        // The last level is a first clear as long as it has never been cleared.
        bool firstClear = L == Pref("Level", 1) &&
                          (L < SyncDataUtil::MAX_LEVEL ||
                           (L == SyncDataUtil::MAX_LEVEL && Pref("PassCampaign" + Num(L)) == 0));
        if (firstClear) {
            Prefs::SetInt("PassCampaign" + Num(L), 1);
            ItemManager::statusFirstGame = true;
            RewardGold(false);
            if (!IsTutorial()) {
                ++AchivermentManager::levelPassCampaignMode;
                AchivermentManager::UpdateData();
                // LevelStuck and TotalTurn work together with ShowLose, which counts the defeats
                // on the level named by LevelStuck. The first clear sets the count to 0 and moves
                // on to the next level.
                if (Pref("LevelStuck", 1) == L) {
                    Prefs::SetInt("TotalTurn", 0);
                    Prefs::SetInt("LevelStuck", L + 1);
                }
                GAMESTATE::lastLoseLevel = 0;
            }
            ItemManager::isPassCampaign = true;
        } else {
            // The stored value is the next difficulty that still pays in full. With 1 stored, a
            // win at difficulty 1 stores 2 and pays in full, while a repeat at difficulty 0 pays
            // the lower rate and stores nothing. The value stops at 3.
            int P = Pref("PassCampaign" + Num(L), 1);
            if (P == D) {
                Prefs::SetInt("PassCampaign" + Num(L), std::min(P + 1, 3));
                RewardGold(false);
            } else {
                RewardGold(true);
            }
            GAMESTATE::lastLoseLevel = 0;
        }
        ClearRunBoosters();
        // Needs the final goldMake, so it comes after RewardGold.
        DailyTaskManager::UpdateData(goldMake, 0, 0, 0);
    }
    if (ui) {
        UIGameplay::Show(ui->fxWin);
        UIGameplay::Show(ui->dialogWin);
    }
}

void GameManager::RewardGold(bool secondTime) {
    const int L = levelScene;
    const int D = difficultLevelCampaign;
    // Repeated wins are calculated with ratio 10 instead of 1.
    const int ratio = secondTime ? 10 : 1;
    EndGameGoldManager gold;
    goldMake = gold.TotalCampainGoldReward(L, D, ratio, ItemManager::vip);
    if (L > 0 && L % 4 == 0) {
        RaiseTo("LevelBoss", L);
        RaiseTo("LevelBossSee", L);
        ReloadBossLevels();
        goldBossMake = gold.CampainGoldBossReward(L, D, ratio, ItemManager::vip);
    }
    goldMake = WithGoldBonus(goldMake);
    goldBossMake = WithGoldBonus(goldBossMake);
    // The fixed tutorial sum replaces the amount after the bonuses were applied, so it is neither
    // doubled nor raised.
    if (IsTutorial()) {
        goldMake = 1000;
        // The pass is saved in the same frame as the reward: quitting on the win dialog must not
        // replay the tutorial and pay it again.
        Player::PassFirstToutorial();
    }
    StartRoutine(ShowGold(goldMake, CollectGold::Campaign));
}

// Counterpart of ShowWin: pays for the waves passed and opens the lose dialog. Here too the test
// for an open dialog comes first, so a second call does not pay again. checkGameOver starts the
// timeGameOver clock in Update.
void GameManager::ShowLose() {
    UIGameplay* ui = Ui();
    if (ItemManager::isSpecialMode) {
        isWinSpecialMode = false;
        if (ui) UIGameplay::Show(ui->dialogSpecialResult);
        return;
    }
    if (ui && UIGameplay::IsShown(ui->dialogLose)) return;
    goldMake = 0;
    Time::SetTimeScale(1);
    checkGameOver = true;
    if (ui) ui->HideUiObj();
    const int L = levelScene;
    const int D = difficultLevelCampaign;
    // A death before the first wave has passed nothing (never a negative amount).
    const int wavesPassed = std::max(0, CurrentWave() - 1);
    if (bossCampaign) {
        // The boss mode pays on its own result screen.
    } else if (isEvent) {
        int coins = eventCoinPerWave.empty()
                        ? 0
                        : eventCoinPerWave[std::clamp(L - 1, 0, static_cast<int>(eventCoinPerWave.size()) - 1)];
        goldMake = wavesPassed * coins;
        ItemManager::statusFirstGame = true;
        ClearRunBoosters();
    } else if (isBossWorld) {
        ItemManager::statusFirstGame = true;
        ClearRunBoosters();
    } else {
        int wave = CurrentWave();
        // Dying at the boss still marks it as seen. Level 8 does so on wave 10, level 4 already on
        // wave 9. A boss level that is already won is left alone, so the mark does not fall back.
        if (L > 0 && ((L % 4 == 0 && wave == 10) || (L == 4 && wave == 9)) && ItemManager::lvBoss < L) {
            Prefs::SetInt("LevelBossSee", L);
            ReloadBossLevels();
        }
        ItemManager::powerUp = false;
        ItemManager::superPower = false;
        ItemManager::life = false;
        ItemManager::startShip = 0;
        if (L == 0) {
            StartRoutine(EndTrial());
            return;
        }
        // The level's rate times the waves passed: a death on wave 6 pays five times the rate, one
        // on wave 1 pays nothing.
        int G = EndGameGoldManager().LevelToGoldReward(L, D, 100) * wavesPassed;
        if (Pref("x2Gold") == 1) G *= 2;
        goldMake = G;
        if (Pref("Golden_Subscription") == 1) goldMake = static_cast<int>(static_cast<float>(G) * 1.2f);
        // The wallet gets what the dialog shows.
        StartRoutine(ShowGold(goldMake, CollectGold::Campaign));
        DailyTaskManager::UpdateData(goldMake, 0, 0, 0);
        // Counts defeats only on the level the player is stuck at; losing an older level again
        // leaves the count as it is.
        if (Pref("LevelStuck", 1) == L) Prefs::SetInt("TotalTurn", Pref("TotalTurn") + 1);
        GAMESTATE::lastLoseLevel = L;
    }
    if (ui) {
        UIGameplay::Show(ui->fxLose);
        UIGameplay::Show(ui->dialogLose);
    }
}

void GameManager::ShowEndLess() {
    UIGameplay* ui = Ui();
    if ((isTournament && endEvent) || (ui && UIGameplay::IsShown(ui->dialogEndless))) return;
    Time::SetTimeScale(1);
    checkGameOver = true;
    TournamentHandler::checkUpdate = false;
    // A tournament run reports its wave and time and shows the dialog, but pays no endless gold
    // and leaves the endless save and records alone.
    if (isTournament) {
        if (!endEvent) SendEndGameTournament();
        if (ui) {
            UIGameplay::Show(ui->dialogEndless);
            ui->HideUiObj();
        }
        return;
    }
    if (ui) ui->HideUiObj();
    // The run is over, so its save must not be resumed; otherwise the same run could be continued
    // and paid once more.
    Prefs::SetInt("SaveGameNew", 0);
    RewardGoldEndless();
    if (ui) UIGameplay::Show(ui->dialogEndless);
    EndlessLevelGenerator::SaveHighestWave(CurrentWave() - 1);
    ++AchivermentManager::timesPlayEndless;
    AchivermentManager::UpdateData();
}

void GameManager::ShowEndLessStageWin() {
    UIGameplay* ui = Ui();
    if (ui && UIGameplay::IsShown(ui->dialogWin)) return;
    int M = EndlessLevelGenerator::GetSaveMileStone();
    if (AchivermentManager::maxStagePassEndless < M) {
        AchivermentManager::maxStagePassEndless = M;
        AchivermentManager::UpdateData();
    }
    // Set directly, without the WaitWin delay, so Update does not call Win for this result and the
    // campaign rewards stay out of it.
    state = State::Win;
    RewardGoldEndless();
    if (ui) {
        UIGameplay::Show(ui->dialogWin);
        UIGameplay::Show(ui->bgDark);
        ui->HideUiObj();
    }
    Time::SetTimeScale(1);
    checkGameOver = true;
}

void GameManager::RewardGoldEndless() {
    std::vector<EndGameGoldManager::PassedBoss> bosses;
    // Only the level of each passed boss is handed on for the gold calculation.
    for (const EndlessWave& w : EndlessLevelGenerator::Instance()->PassedBosses()) bosses.push_back({w.level});
    EndGameGoldManager gold;
    goldMake = gold.TotalEndlessGoldReward(CurrentWave(), bosses);
    goldBossMake = gold.EndlessGoldBossReward(bosses);
    // Only the double-gold purchase applies to endless gold.
    if (Pref("x2Gold") == 1) {
        goldMake *= 2;
        goldBossMake *= 2;
    }
    StartRoutine(ShowGold(goldMake, CollectGold::Endless));
    DailyTaskManager::UpdateData(0, goldMake, 0, 0);
}

Routine GameManager::ShowGold(int goldUp, CollectGold collectGold) {
    // The gold is credited before the wait, so the payment does not depend on the routine reaching
    // its end.
    GoldInapp::UpdateGold(goldUp, collectGold);
    co_await Wait(1);
}

// An index past either end takes the nearest entry, so a high level shares the cap of the last
// boss.
int GameManager::CapOfBoss(int index) {
    const auto& caps = SyncDataUtil::maxValueCr;
    return caps[std::clamp(index, 0, static_cast<int>(caps.size()) - 1)];
}

// CheckDropCrystal reads this counter and DropCrystal raises it, so both must build the same key.
// Campaign level 8 at difficulty 0, boss mode level 8 at difficulty 1 and endless boss 8 all give
// "CrystalDrop18" and therefore share one count. In the versus mode the division cuts off first:
// wave 12 gives 12 / 5 * 4 = 8.
std::string GameManager::CrystalDropKey() const {
    const int L = levelScene;
    const int wave = CurrentWave();
    if (bossCampaign) return "CrystalDrop" + Num(difficultLevelBoss) + Num(L);
    if (multiPlayer) return "CrystalDrop" + Num(NameBossView::typeBossNow) + Num(wave / 5 * 4);
    if (endless) return "CrystalDrop1" + Num(LevelManager::idBossEndless);
    if (fourPvP) return "CrystalDrop" + Num(NameBossView::typeBossNow) + Num(NameBossView::levelBossNow * 4);
    return "CrystalDrop" + Num(difficultLevelCampaign + 1) + Num(L);
}

// Decides without changing anything: the roll in percentDrop has to be low enough and the boss's
// counter must be below its cap. The versus and endless modes also ask for enough campaign
// progress.
bool GameManager::CheckDropCrystal() {
    const int L = levelScene;
    const std::string key = CrystalDropKey();
    const int counter = Pref(key);
    auto chance = [this](int strength) -> bool {
        switch (strength) {
        case 1: return percentDrop < 20;
        case 2: return percentDrop < 30;
        case 3: return percentDrop < 40;
        default: return true; // no chance test
        }
    };
    if (bossCampaign) {
        float x = difficultLevelBoss == 1 ? 20 : difficultLevelBoss == 2 ? 30 : difficultLevelBoss == 3 ? 40 : -1;
        if (x >= 0) {
            // The subscription widens the chance by half: 20 becomes 30, 30 becomes 45 and 40
            // becomes 60.
            if (Pref("Crystal_Subcription") == 1) x *= 1.5f;
            if (!(static_cast<float>(percentDrop) < x)) return false;
        }
        // The cap holds on boss levels only. Level 8 looks up entry 8 / 4 - 1 = 1; a level that is
        // not a multiple of 4 passes without a cap.
        return L % 4 != 0 || counter < CapOfBoss(L / 4 - 1);
    }
    if (multiPlayer) {
        const int type = NameBossView::typeBossNow;
        if (!chance(type)) return false;
        return counter < CapOfBoss(CurrentWave() / 5 - 1) && Pref("Level") >= type;
    }
    if (endless) {
        // Endless runs always play at difficulty 0, so the 30 % roll (difficulty 1 only) never
        // applies: the drop is limited by the boss's cap and the campaign progress alone.
        if (difficultLevelCampaign == 1 && !(percentDrop < 30)) return false;
        const int K = LevelManager::idBossEndless;
        // The caps are not stored in level order. Levels 4 to 71 give entries 0 to 16, 76 to 123
        // give 17 to 28, 72 to 75 give 29, and from 124 on they continue at 30. An index outside
        // the table means no drop here, instead of the nearest entry that CapOfBoss would take.
        int I = K >= 76 && K <= 123 ? K / 4 - 2 : K >= 72 && K <= 75 ? 29 : K / 4 - 1;
        if (I < 0 || I >= static_cast<int>(SyncDataUtil::maxValueCr.size())) return false;
        return counter < SyncDataUtil::maxValueCr[I] && Pref("Level") >= K;
    }
    if (fourPvP) {
        const int type = NameBossView::typeBossNow;
        if (!chance(type)) return false;
        return counter < CapOfBoss(NameBossView::levelBossNow - 1) && Pref("Level") >= type;
    }
    if (!chance(difficultLevelCampaign + 1)) return false;
    return L % 4 != 0 || counter < CapOfBoss(L / 4 - 1);
}

void GameManager::DropCrystal() {
    if (IsTutorial() || levelScene == 0) return;
    if (CheckDropCrystal()) {
        GoldInapp::UpdateCrystal(1, CollectCrystal::BossDrop);
        // The scene's crystal animation, when its screen has one.
        if (DropCrystalView* view = FindComponent<DropCrystalView>()) view->Show();
        const std::string key = CrystalDropKey();
        Prefs::SetInt(key, Pref(key) + 1);
    }
    // Rolls again after a miss as well as after a drop; otherwise one bad roll would rule out
    // every later boss of the run.
    percentDrop = Random::Range(0, 100);
}

// Writes minutes and seconds with two digits: 75 gives "01:15" and 600 gives "10:00". There are no
// hours, so 3725 gives "62:05". Negative times count as 0.
std::string GameManager::TournamentTimeText(int seconds) {
    int T = std::max(0, seconds);
    int minutes = T / 60;
    int secs = T % 60;
    return fmt::format("{}{}:{}{}", T < 600 ? "0" : "", minutes, secs <= 9 ? "0" : "", secs);
}

// Sends the wave and time reached; the callback sets checkUpdate once the handler calls it. The
// two local records only ever go up.
void GameManager::SendEndGameTournament() {
    TimeController* t = Timer();
    std::string time = TournamentTimeText(t ? t->timebonus : 0);
    int wave = CurrentWave();
    if (TournamentHandler* handler = TournamentHandler::Instance())
        handler->SendUserMatchInfo(wave, time, [] { TournamentHandler::checkUpdate = true; });
    RaiseTo("HighWaveTournament", wave);
    RaiseTo("HighWaveCurrentTournament", wave);
}

// --------------------------------------------------------------------------------- endless save

void GameManager::SaveEndless() {
    Player* ship = Player::Instance();
    // Only a plain endless run is saved; a tournament has a mode of its own and is turned away
    // here, as is a scene without a ship.
    if (!ship || GetGameMode() != GamePlayMode::Endless) return;
    ItemManager::isInvi = false;
    EndlessLevelGenerator::SaveHighestWave(CurrentWave() - 1);
    EndlessLevelGenerator::Instance()->SaveEndless();
    LevelManager* lm = LevelManager::Existing();
    Prefs::SetInt("SaveNumOfWave", lm ? lm->waveNum : 0);
    Prefs::SetInt("SavePower", ship->GetPower());
    SaveLife();
    Prefs::SetInt("SaveTypeShip", ship->GetTypeShip());
    // This mark makes the save count: LoadLevel and LoadEndlessLevel look at it to choose between
    // resuming and starting fresh.
    Prefs::SetInt("SaveGameNew", 1);
    Prefs::SetInt("ActiveItemBoom", ItemManager::activeBoom ? 1 : 0);
    Prefs::SetInt("ActiveItemInvi", ItemManager::activeInvi ? 1 : 0);
    Prefs::SetInt("ActiveLife", ItemManager::life ? 1 : 0);
}

// Refreshes the life row as well as the save, so the screen and the stored number agree.
void GameManager::SaveLife() {
    if (GroupLife* row = groupLife.Get()) row->UpdateLife(endlessLife);
    Prefs::SetInt("SaveLife", endlessLife);
    Prefs::SetInt("CountSaveMe", countSave);
}

void GameManager::UpdateSaveEndlessState() {
    if (isTournament || Pref("SaveGameNew") == 0) return;
    endlessLife = Pref("SaveLife");
    if (GroupLife* row = groupLife.Get()) row->UpdateLife(endlessLife);
    // A ship picked for this start takes precedence; the saved ship and its power come back only
    // while startShip is 0.
    if (startShip == 0)
        if (Player* ship = Player::Instance()) ship->SetShip(Pref("SaveTypeShip"), Pref("SavePower"));
    PowerController::Refresh();
    // Saved boosters are only switched on, never off, so one activated just before resuming stays
    // active.
    if (Pref("ActiveItemBoom") == 1) ItemManager::activeBoom = true;
    if (Pref("ActiveItemInvi") == 1) ItemManager::activeInvi = true;
    if (Pref("ActiveLife") == 1) ItemManager::life = true;
}
