/*
 * A debug overlay that outlives scene changes and drives cheats, time scale, boss loading and the
 * boss tuning panel. Start subscribes to scene loads, and OnSceneLoaded picks the menu or game
 * controls and arms SetGameSetting, which Update then runs once per play scene to restore the
 * saved cheats. Widget handlers write to Prefs and to the game's shared static state, while Update
 * copies the time scale and gun type back into the widgets. Several cheats do nothing unless the
 * game is in its Playing state.
 */
#include "devtools/QXDebugHotkey.h"

#include "battle/CameraFollow.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/ItemInGamePlay.h"
#include "battle/Player.h"
#include "battle/PlayerController.h"
#include "battle/PowerController.h"
#include "battle/Stone.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/modes/BossModeRules.h"
#include "core/MissingOwner.h"
#include "core/SoundManager.h"
#include "core/UISetExtensions.h"
#include "core/WaitScene.h"
#include "devtools/QXBossEditInfo.h"
#include "state/GAMESTATE.h"
#include "state/ItemManager.h"

#include "engine/Application.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>

using namespace engine;

NR_COMPONENT(QXDebugHotkey) {
    type.Field("bossIds", &QXDebugHotkey::bossIds)
        .Field("maxTimeScale", &QXDebugHotkey::maxTimeScale)
        .Field("ddBoss", &QXDebugHotkey::ddBoss)
        .Field("ddBossDif", &QXDebugHotkey::ddBossDif)
        .Field("sliderTimeScale", &QXDebugHotkey::sliderTimeScale)
        .Field("txtTimeScale", &QXDebugHotkey::txtTimeScale)
        .Field("sliderGunType", &QXDebugHotkey::sliderGunType)
        .Field("txtGunType", &QXDebugHotkey::txtGunType)
        .Field("sliderBulletLevel", &QXDebugHotkey::sliderBulletLevel)
        .Field("txtBulletLevel", &QXDebugHotkey::txtBulletLevel)
        .Field("toggleHitBox", &QXDebugHotkey::toggleHitBox)
        .Field("txtError", &QXDebugHotkey::txtError)
        .Field("txtDeaths", &QXDebugHotkey::txtDeaths)
        .Field("fps", &QXDebugHotkey::fps)
        .Field("menuContainer", &QXDebugHotkey::menuContainer)
        .Field("gameContainer", &QXDebugHotkey::gameContainer)
        .Field("cg", &QXDebugHotkey::cg)
        .Field("cgSub", &QXDebugHotkey::cgSub)
        .Field("bossInfo", &QXDebugHotkey::bossInfo)
        .Field("bossInfoTemplate", &QXDebugHotkey::bossInfoTemplate)
        .Method("OnEditDD", &QXDebugHotkey::OnEditDD)
        .Method("LoadBossLevel", &QXDebugHotkey::LoadBossLevel)
        .Method("EditBoss", &QXDebugHotkey::EditBoss)
        .Method("OnSetTimeScale", &QXDebugHotkey::OnSetTimeScale)
        .Method("OnSetGunType", &QXDebugHotkey::OnSetGunType)
        .Method("OnSetBulletLevel", &QXDebugHotkey::OnSetBulletLevel)
        .Method("SetHitbox", &QXDebugHotkey::SetHitbox)
        .Method("DropBomb", &QXDebugHotkey::DropBomb)
        .Method("KillBoss", &QXDebugHotkey::KillBoss)
        .Method("Shield", &QXDebugHotkey::Shield)
        .Method("SetPause", &QXDebugHotkey::SetPause)
        .Method("ShowDebug", &QXDebugHotkey::ShowDebug);
}

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (SceneObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.Get()) t->SetText(value);
}

bool Playing() { return GameManager::state == GameManager::State::Playing; }

// A debugger break stops only a traced process: without a debugger the signal would end the game.
bool DebuggerAttached() {
    // This file exists on Linux; where it cannot be opened, the loop never runs and the answer is
    // no debugger.
    std::ifstream status("/proc/self/status");
    std::string line;
    // The number starts after the ten characters of the label, and atoi skips the blank in
    // between. Zero means no process is tracing this one.
    while (std::getline(status, line))
        if (line.rfind("TracerPid:", 0) == 0) return std::atoi(line.c_str() + 10) != 0;
    return false;
}

} // namespace

// A scene counts as gameplay only if it is listed, which decides the controls shown and whether
// saved cheats are applied.
const std::vector<std::string>& QXDebugHotkey::PlayScenes() {
    static const std::vector<std::string> scenes{"Level",         "EndLess",       "MultiPlayerGame", "GameTournament",
                                                 "BossWorldPlay", "4PlayerGame",   "LevelEvent",      "BossCampaign"};
    return scenes;
}

std::vector<std::string> QXDebugHotkey::BossLevels() {
    std::vector<std::string> levels;
    for (int i = 0; i < BossModeRules::BOSS_COUNT; ++i) levels.push_back(std::to_string(BossModeRules::LevelOfPosition(i)));
    return levels;
}

// The lower half of the slider covers 0 to normal speed, the upper half normal speed to top. With
// max 10 and top 3, a value of 2.5 gives 0.5, 5 gives 1 and 7.5 gives 2. A max of zero gives 0
// instead of dividing by it.
float QXDebugHotkey::TimeScaleFromSlider(float value, float max, float top) {
    float v = max > 0 ? value / max : 0;
    return v <= 0.5f ? 2 * v : (v - 0.5f) * 2 * (top - 1) + 1;
}

// The inverse of TimeScaleFromSlider, so the two must change together: with max 10 and top 3, a
// scale of 2 gives 5 + 5 * 1 / 2 = 7.5. A top of exactly 1 would divide by zero for scales above
// 1.
float QXDebugHotkey::SliderFromTimeScale(float scale, float max, float top) {
    if (scale <= 1) return scale * max / 2;
    return max / 2 + (max / 2) * (scale - 1) / (top - 1);
}

std::string QXDebugHotkey::TimeScaleText(float scale) {
    // Rounded up, but a float a hair above a whole per cent (0.5f x 100) is that per cent.
    double percent = static_cast<double>(scale) * 100;
    // 1.234 shows as 124%, and a stopped game as 0%.
    return std::to_string(static_cast<int64_t>(std::ceil(percent - 1e-4))) + "%";
}

// The label's text is the counter itself: empty counts as 0, so the first death shows 1.
// OnSceneLoaded blanks it to begin again in a play scene.
void QXDebugHotkey::CountDeath() {
    QXDebugHotkey* overlay = instance.Get();
    Text* label = overlay ? overlay->txtDeaths.Get() : nullptr;
    if (!label) return;
    int deaths = label->text.empty() ? 0 : std::atoi(label->text.c_str());
    label->SetText(std::to_string(deaths + 1));
}

void QXDebugHotkey::OnCreate() { instance = this; }

void QXDebugHotkey::Start() {
    // Moved out of the scene once it is built, as every object kept for the run.
    KeepAcrossScenes(object());
    sceneToken_ = SceneLoader::Instance().sceneLoaded.Add([this](const std::string& scene) { OnSceneLoaded(scene); }, this);
    pauseToken_ = Application::pauseChanged.Add([](bool paused) { Log::Info("Action Pause {}", paused); }, this);
    // Tells OnDestroy that the tokens are real, as an overlay can be destroyed before its Start
    // has run.
    listening_ = true;
    if (Dropdown* dd = ddBoss.Get()) {
        dd->ClearOptions();
        dd->AddOptions(bossIds);
        if (Prefs::HasKey("lvBossToLoad")) {
            // The preference holds a position in the list, while the member of the same name holds
            // the level number found there. A saved 12 in a list of ten ids is brought down to 9.
            int index = std::clamp(Prefs::GetInt("lvBossToLoad", 0), 0, static_cast<int>(bossIds.size()) - 1);
            UISetExtensions::Set(dd, index);
            lvBossToLoad = std::atoi(bossIds[static_cast<size_t>(index)].c_str());
        }
    }
    // The current scene may have loaded before the subscription, so it is handled by hand.
    OnSceneLoaded(SceneLoader::Instance().ActiveScene().name());
}

void QXDebugHotkey::OnDestroy() {
    if (listening_) {
        // The scene callback holds a bare pointer to this overlay, so it must not stay subscribed
        // once the overlay is gone.
        SceneLoader::Instance().sceneLoaded.Remove(sceneToken_);
        Application::pauseChanged.Remove(pauseToken_);
    }
    // A newer overlay may have taken the slot in OnCreate, and its entry must stay.
    if (instance.Get() == this) instance.Reset();
}

void QXDebugHotkey::OnSceneLoaded(const std::string& scene) {
    Show(fps, scene != "Buffer");
    const auto& plays = PlayScenes();
    if (std::find(plays.begin(), plays.end(), scene) != plays.end()) {
        Show(menuContainer, false);
        Show(gameContainer, true);
        isGameScene = true;
        // Cleared on every play scene, including a reload of the same one, so the next Update
        // applies the saved cheats again.
        isGameSettingSet = false;
        SetText(txtDeaths, "");
    } else {
        Show(menuContainer, scene == "Home");
        Show(gameContainer, false);
        isGameScene = false;
    }
}

void QXDebugHotkey::ShowFrameRate() {
    Text* label = fps ? fps->GetComponent<Text>() : nullptr;
    if (!label || !fps->activeInHierarchy()) return;
    // Wall time from a steady clock, so neither the game's time scale nor a change of the system
    // clock bends the figure.
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (fpsSince_ < 0) fpsSince_ = now;
    ++fpsSteps_;
    // Game steps per wall second, twice a second: 60 while the game keeps real time.
    if (now - fpsSince_ < 0.5) return;
    // 31 steps in 0.52 seconds are 59.6 a second, shown as 60. Dividing by the real span keeps
    // this right when a window runs past half a second.
    label->SetText(std::to_string(static_cast<int>(std::lround(fpsSteps_ / (now - fpsSince_)))));
    fpsSteps_ = 0;
    fpsSince_ = now;
}

void QXDebugHotkey::Update() {
    ShowFrameRate();
    SetGameSetting();
    if (Input::GetKeyDown(pauseKey)) SetPause();
    if (Input::GetKeyDown(dropBombKey)) DropBomb();
    if (PlayerController::Instance()) {
        // typeBull counts from 0 and the label from 1.
        SetText(txtGunType, std::to_string(PlayerController::typeBull + 1));
        UpdateSliderTimeScale();
    }
}

void QXDebugHotkey::SetGameSetting() {
    if (!isGameScene || isGameSettingSet) return;
    isGameSettingSet = true;
    // With nothing saved the player cannot die; the hit box has to be switched on once to change
    // that.
    bool mortal = Prefs::GetInt("enableHitBox", 0) > 0;
    if (Toggle* t = toggleHitBox.Get()) UISetExtensions::Set(t, mortal, false);
    if (Player* player = Player::Instance()) player->canDie = mortal;
    if (Slider* s = sliderBulletLevel.Get()) {
        UISetExtensions::Set(s, static_cast<float>(Prefs::GetInt("cheatLevelBullet", 0)), false);
        // Taken from the slider and not from the preference, so that the level in play is the one
        // the slider shows.
        PlayerController::levelBull = static_cast<int>(std::floor(s->value));
        SetText(txtBulletLevel, std::to_string(PlayerController::levelBull));
    }
    // The preference counts from 0 and the slider from 1. Only the slider moves; the player's gun
    // is left as it is.
    if (Slider* s = sliderGunType.Get()) UISetExtensions::Set(s, static_cast<float>(Prefs::GetInt("cheatGunType", 0) + 1), false);
    UpdateSliderTimeScale();
}

void QXDebugHotkey::UpdateSliderTimeScale() {
    if (Slider* s = sliderTimeScale.Get())
        UISetExtensions::Set(s, SliderFromTimeScale(Time::timeScale(), s->maxValue, maxTimeScale), false);
}

void QXDebugHotkey::OnEditDD(int index) {
    if (index < 0 || index >= static_cast<int>(bossIds.size())) return;
    lvBossToLoad = std::atoi(bossIds[static_cast<size_t>(index)].c_str());
    Prefs::SetInt("lvBossToLoad", index);
}

void QXDebugHotkey::LoadBossLevel() {
    // Set before the scene change because these statics carry the choice across it. Dropdown entry
    // 0 is difficulty 1, as is a missing dropdown.
    GameManager::levelScene = lvBossToLoad;
    GameManager::difficultLevelBoss = (ddBossDif ? ddBossDif->value : 0) + 1;
    WaitScene* switcher = WaitScene::Instance();
    if (switcher && switcher->contentLoading) switcher->LoadScene("LoadingBoss");
    else SceneLoader::Instance().Load("BossCampaign");
}

// The first call builds the tuning panel, and later ones show or hide that same panel. Without a
// current boss nothing happens, whether the panel exists or not.
void QXDebugHotkey::EditBoss() {
    QXBossController* boss = QXBossController::instance.Get();
    if (!boss) return;
    if (QXBossEdit_BossInfo* info = bossInfo.Get()) {
        info->object()->SetActive(!info->object()->activeSelf());
        return;
    }
    const Template* tmpl = Resources::LoadTemplate(bossInfoTemplate);
    if (!tmpl) return;
    SceneObject* made = Instantiate(tmpl, transform());
    QXBossEdit_BossInfo* info = made ? made->GetComponent<QXBossEdit_BossInfo>() : nullptr;
    if (!info) {
        Log::Error("the template {} has no boss tuning overlay", bossInfoTemplate);
        if (made) Destroy(made);
        return;
    }
    // Filled in by hand because the panel sits under this overlay, and its own search looks only
    // among its children.
    info->boss = boss;
    // Drawn one step below this overlay.
    if (Canvas* own = GetComponentInParent<Canvas>())
        if (Canvas* canvas = made->GetComponent<Canvas>()) canvas->sortingOrder = own->sortingOrder - 1;
    bossInfo = info;
}

void QXDebugHotkey::OnSetTimeScale(float val) {
    float max = sliderTimeScale ? sliderTimeScale->maxValue : 1;
    float scale = TimeScaleFromSlider(val, max, maxTimeScale);
    Time::SetTimeScale(scale);
    SetText(txtTimeScale, TimeScaleText(scale));
}

void QXDebugHotkey::OnSetGunType(float val) {
    // Slider position 1 is type 0. The choice is saved even without a player, and SetGameSetting
    // later puts the slider back to it.
    int type = static_cast<int>(std::floor(val - 1));
    Prefs::SetInt("cheatGunType", type);
    if (PlayerController::Instance()) SetPlayerBonus(type);
}

void QXDebugHotkey::OnSetBulletLevel(float val) {
    int level = static_cast<int>(std::floor(val));
    Prefs::SetInt("cheatLevelBullet", level);
    if (PlayerController::Instance()) PlayerController::levelBull = level;
    SetText(txtBulletLevel, std::to_string(PlayerController::levelBull));
}

void QXDebugHotkey::SetHitbox(bool isOn) {
    // Outside play the saved value is left alone too, not just the player.
    if (!Playing()) return;
    if (Player* player = Player::Instance()) player->canDie = isOn;
    Prefs::SetInt("enableHitBox", isOn ? 1 : 0);
}

void QXDebugHotkey::DropBomb() {
    if (!Playing()) return;
    Log::Info("Bomb");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_BOMB);
    if (CameraFollow* camera = FindComponent<CameraFollow>()) camera->ShakeCamera();
    for (Enemy* enemy : FindComponents<Enemy>())
        if (!enemy->boss) enemy->TakeDame(BOMB_DAMAGE);
    for (Stone* rock : FindComponents<Stone>()) rock->TakeDame(BOMB_DAMAGE);
    KillBoss();
}

void QXDebugHotkey::KillBoss() {
    if (!Playing()) return;
    if (QXBossController* boss = QXBossController::instance.Get()) boss->KillCurrentPhase();
}

void QXDebugHotkey::Shield() {
    // While the shield is up, another press is ignored. Otherwise it would start a second timer,
    // and the first one would still end the shield at its old time.
    if (!Playing() || ItemManager::isInvi) return;
    Log::Info("Shield");
    ItemInGamePlay* bar = ItemInGamePlay::InScene();
    if (bar) Show(bar->objShied, true);
    ItemManager::isInvi = true;
    StartRoutine(EndShield());
}

Routine QXDebugHotkey::EndShield() {
    co_await Wait(SHIELD_SECONDS);
    ItemManager::isInvi = false;
    // Looked up again because the scene may have changed during the wait. The flag is cleared
    // first, so the shield ends even where there is no bar to update.
    if (ItemInGamePlay* bar = ItemInGamePlay::InScene()) Show(bar->objShied, false);
}

void QXDebugHotkey::SetPause() {
    if (DebuggerAttached()) std::raise(SIGTRAP);
    else Log::Info("pause key: no debugger attached");
}

void QXDebugHotkey::ShowDebug(bool isOn) {
    // Hiding changes only opacity and input, not the active state, so Update and the hotkeys go on
    // working.
    if (CanvasGroup* group = cg.Get()) group->alpha = isOn ? OPACITY_SHOWN : 0;
    if (CanvasGroup* sub = cgSub.Get()) {
        sub->catchesPointer = isOn;
        sub->interactable = isOn;
    }
}

// Type 10, or the type already flown, raises the gun level by one; 11 gives super power; other
// values switch the gun and the player to that type. With typeBull at 2, slider position 3 is
// therefore a level up and position 4 a switch to type 3.
void QXDebugHotkey::SetPlayerBonus(int type) {
    PlayerController* ctrl = PlayerController::Instance();
    if (!ctrl) return;
    Player* player = Player::Instance();
    if (type == 10 || type == PlayerController::typeBull) {
        ctrl->LevelBullUp(1);
    } else if (type == 11) {
        if (player) player->SuperPower();
    } else {
        ctrl->UpdateLevelBull(type);
        if (player) player->ChangePlayer(type);
        GameManager* gm = GameManager::Instance();
        // The versus match's shared record of the ship flown (its number and equipped skin) comes
        // with the match rules.
        if (gm && (gm->fourPvP || gm->multiPlayer)) MissingOwner::Called("the versus match", "PvPPlayerData::ownedShip", type + 1);
    }
    PowerController::Refresh();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(GAMESTATE::SOUND_COIN);
    if (player) player->SpawEffectTakeBonus();
    // Comes last so that a saved cheat level overrides whatever level the branches above have set.
    if (Prefs::HasKey("cheatLevelBullet")) PlayerController::levelBull = Prefs::GetInt("cheatLevelBullet", 0);
}
