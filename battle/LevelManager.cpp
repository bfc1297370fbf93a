/*
 * Builds a level's wave objects up front or in batches, then drives them from Update by watching
 * whether the current wave object still exists. Loading fills two parallel lists, levelWaveObjs
 * and spawnEnemys, which waveIndex indexes together; a Show method then assigns the object at that
 * index. Update starts an assigned wave once, waits until its reference goes null, and advances.
 * The flags nextWaveSpawed and waveAssigned_ tell a finished wave from one still awaited or one
 * without an object. Nothing moves until a load has set preloadCompleted and a first wave has been
 * assigned.
 */
#include "battle/LevelManager.h"

#include "battle/BaseSpawner.h"
#include "battle/EndlessLevelGenerator.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/PvPGameManager.h"
#include "battle/SpawnEnemy.h"
#include "battle/VlyBackground.h"
#include "battle/WaveDisplay.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/parts/NameBossView.h"
#include "core/WQDebug.h"
#include "economy/AchivermentManager.h"
#include "online/PvPLevelGenerator.h"
#include "online/RoomManager.h"
#include "online/TournamentLevelGenerator.h"
#include "screens/ingame/UIGameplay.h"
#include "state/GameContext.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <charconv>

using namespace engine;

// The running state, such as waveIndex, lastLoadedIndex and the wave lists, is not registered here
// and starts from the defaults in the header.
NR_COMPONENT(LevelManager) {
    type.Field("isTest", &LevelManager::isTest)
        .Field("TOURNAMENT_PRELOAD_DURATION", &LevelManager::TOURNAMENT_PRELOAD_DURATION)
        .Field("PVP_PRELOAD_DURATION", &LevelManager::PVP_PRELOAD_DURATION)
        .Field("ENDLESS_PRELOAD_DURATION", &LevelManager::ENDLESS_PRELOAD_DURATION)
        .Field("waveLength", &LevelManager::waveLength)
        .Field("level", &LevelManager::level)
        .Field("endless", &LevelManager::endless)
        .Field("levelEvent", &LevelManager::levelEvent)
        .Field("waveNum", &LevelManager::waveNum)
        .Field("movingMapList", &LevelManager::movingMapList)
        .Method("OnLoadDone", &LevelManager::OnLoadDone)
        .Method("StartEndless", &LevelManager::StartEndless)
        .Method("StartLastEndless", &LevelManager::StartLastEndless);
}

namespace {

// A missing context counts as no tutorial.
bool IsTutorial() {
    GameContext* ctx = GameContext::Existing();
    return ctx && ctx->isTutorial;
}

WaveDisplay* Banner() { return WaveDisplay::Instance(); }

// The leading number of a text ("12", "12-3"), or 0.
int LeadingNumber(const std::string& s) {
    // Must start at 0: from_chars leaves value untouched when the text does not begin with a
    // number or the number overflows. For "12-3" it stops at the dash and gives 12.
    int value = 0;
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

} // namespace

void LevelManager::OnCreate() {
    // A predecessor already waiting to be destroyed is replaced at once, so a new level does not
    // keep pointing at the old sequencer. One that is still live keeps its place.
    LevelManager* current = _instance.Get();
    if (!current || current->object()->IsDestroyPending()) _instance = this;
    GameManager* gm = GameManager::Instance();
    mPlayMode = gm ? gm->GetGameMode() : GamePlayMode::Campaign;
    StartRoutine(PreloadLevel(mPlayMode, 0, &LevelManager::OnLoadDone));
}

void LevelManager::OnDestroy() {
    // By now a newer sequencer may have taken the instance over; clearing it unconditionally would
    // lose that one.
    if (_instance.Get() == this) _instance = nullptr;
}

// --- Loading ------------------------------------------------------------------------------------

Routine LevelManager::PreloadLevel(GamePlayMode gameMode, float delayShowLoading, LoadCallback loadCompletedCallback) {
    // Lowered first, since Update does nothing while it is false. It goes up again only at the end
    // of IDelayLoadDone.
    preloadCompleted = false;
    if (delayShowLoading > 0) co_await Wait(delayShowLoading);
    else co_await NextFrame();
    if (WaveDisplay* d = Banner()) d->ShowLoading();
    // Boss mode is left out of this test because PreloadBossCampain sets waveLength itself.
    // Leaving here keeps preloadCompleted false, so Update stays idle.
    if ((gameMode == GamePlayMode::Campaign || gameMode == GamePlayMode::Event) && waveLength <= 0) {
        // A sequencer without a level (a holder of the wave number) has nothing to play.
        Log::Error("level {}: no waves to play (waveLength {}); the sequencer stays idle", level, waveLength);
        if (WaveDisplay* d = Banner()) d->HideLoading();
        co_return;
    }
    switch (gameMode) {
    case GamePlayMode::Endless:
        // The endless sequence starts from StartEndless or StartLastEndless.
        endless = true;
        // The loading banner stays up and preloadCompleted stays false until PreloadEndlessLevel
        // has run and its delay is over.
        co_return;
    case GamePlayMode::PVP:
        endless = true;
        // Despite its name, the duration is a number of waves, not a time.
        PreloadPVPLevel(PVP_PRELOAD_DURATION);
        break;
    case GamePlayMode::Event: PreloadEventLevel(); break;
    case GamePlayMode::Campaign:
        if (ItemManager::isSpecialMode) PreloadSpecialCampainLevel();
        else if (IsTutorial()) PreloadTutorialLevel();
        else PreloadCampainLevel();
        break;
    case GamePlayMode::Tournament:
        endless = true;
        TournamentLevelGenerator::Instance()->Init(RoomManager::CalcCPRange());
        TournamentLevelGenerator::Instance()->GenerateLevel();
        PreloadTournament(TOURNAMENT_PRELOAD_DURATION);
        break;
    case GamePlayMode::BossCampaign: PreloadBossCampain(); break;
    // No wave is created, and OnLoadDone assigns none for this mode either, so Update never gets
    // past its first-wave test.
    case GamePlayMode::BossWorld: break;
    }
    StartRoutine(IDelayLoadDone(2, loadCompletedCallback));
}

// For level 12 and wave 3 this gives "Level12-3", or "LevelSpecial12-3" in special mode, which is
// tested before the tutorial. The tutorial ignores the level number and has a template of its own
// for the last wave.
std::string LevelManager::WaveTemplateName(int i) const {
    if (ItemManager::isSpecialMode) return "LevelSpecial" + std::to_string(level) + "-" + std::to_string(i);
    if (IsTutorial()) return i == waveLength ? "DataBossCampaign/LevelBossTutorial" : "LevelTutorial-" + std::to_string(i);
    return "Level" + std::to_string(level) + "-" + std::to_string(i);
}

void LevelManager::PreloadFixedLength() {
    for (int i = 1; i <= waveLength; ++i) {
        bool boss = false;
        // Only the last wave can be a boss wave, and a special level has one only in the tutorial.
        // Level 8 with 10 waves marks wave 10; level 9 marks none.
        if (i == waveLength) boss = IsTutorial() || (!ItemManager::isSpecialMode && IsBossLevel());
        HandleLoadLevel(WaveTemplateName(i), boss);
    }
}

void LevelManager::PreloadCampainLevel() { PreloadFixedLength(); }
void LevelManager::PreloadSpecialCampainLevel() { PreloadFixedLength(); }
void LevelManager::PreloadTutorialLevel() { PreloadFixedLength(); }

void LevelManager::PreloadEventLevel() {
    for (int i = 1; i <= waveLength; ++i) {
        // i counts from 1 and levelEvent from 0. This test also guards the back() call below: with
        // an empty list every wave ends up here. The empty entries keep later waves at their own
        // index.
        if (i - 1 >= static_cast<int>(levelEvent.size())) {
            Log::Error("event level {}: no levelEvent entry for wave {}", level, i);
            levelWaveObjs.emplace_back();
            spawnEnemys.emplace_back();
            continue;
        }
        // The last wave uses the boss folder with a fixed suffix: a last entry "12" gives
        // "DataBossCampaign/LevelBoss12-3", while an earlier entry "12-3" gives "Level12-3".
        if (i == waveLength) HandleLoadLevel("DataBossCampaign/LevelBoss" + levelEvent.back() + "-3", true);
        else HandleLoadLevel("Level" + levelEvent[i - 1], false);
    }
}

void LevelManager::PreloadBossCampain() {
    // The boss is the run's one wave, so it is created as its last; the wave count follows.
    int difficulty = GameManager::difficultLevelCampaign;
    // Difficulty 1 on level 8 loads "LevelBoss8-2". When the condition fails no slot is added, so
    // the later show finds no object and HandleUnplayableWave ends the run.
    if (IsBossLevel() && difficulty != 0 && level != 72) {
        HandleLoadLevel("DataBossCampaign/LevelBoss" + std::to_string(level) + "-" + std::to_string(difficulty + 1), true);
        waveLength = 1;
    } else {
        Log::Error("boss mode: level {} at difficulty {} has no boss wave", level, difficulty);
    }
}

void LevelManager::PreloadEndlessLevel(GamePlayMode /*gameMode*/, bool fromLastSave, LoadCallback loadCompletedCallback) {
    preloadCompleted = false;
    if (WaveDisplay* d = Banner()) d->ShowLoading();
    EndlessLevelGenerator* generator = EndlessLevelGenerator::Instance();
    // Only the first batch generates the sequence and sets waveIndex. Later batches, asked for by
    // Update, must skip this block or they would overwrite the position of the run.
    if (!isEndlessLevelCreated) {
        isEndlessLevelCreated = true;
        int milestone = EndlessLevelGenerator::GetSaveMileStone();
        generator->GenerateLevel(milestone - 1, fromLastSave);
        waveIndex = std::max(0, generator->WaveIndex());
        if (fromLastSave) {
            // Resuming at index 7 adds 7 empty slots and starts loading at 7, so the first real
            // object lands at levelWaveObjs[7], where waveIndex looks for it.
            lastLoadedIndex = waveIndex;
            for (int i = 0; i < waveIndex; ++i) {
                levelWaveObjs.emplace_back();
                spawnEnemys.emplace_back();
            }
        }
    }
    int count = generator->WaveCount();
    // One step more than the generated waves: SpawnNextWave may then still reach index count,
    // where ShowEndlessModeWave makes its milestone test.
    waveLength = count + 1;
    int start = 0, end = 0;
    CalculateNextLoadParameter(ENDLESS_PRELOAD_DURATION, count, start, end);
    for (int i = start; i < end; ++i) {
        EndlessWave wave = generator->WaveAt(i);
        HandleLoadLevel(wave.LevelName(), wave.isBossWave);
    }
    StartRoutine(IDelayLoadDone(2, loadCompletedCallback));
}

void LevelManager::PreloadTournament(int targetPreload) {
    // Waves are created only for entries that exist, never up to the nominal 1000.
    const auto& levels = TournamentLevelGenerator::Instance()->levels;
    waveLength = TOURNAMENT_WAVES;
    int start = 0, end = 0;
    // The bound is the shorter of the list and the nominal length. With 45 entries, the third
    // batch of 20 creates only 5 waves.
    CalculateNextLoadParameter(targetPreload, std::min(static_cast<int>(levels.size()), TOURNAMENT_WAVES), start, end);
    for (int i = start; i < end; ++i) HandleLoadLevel(levels[i].levelName, levels[i].bossHP != 0);
}

void LevelManager::PreloadPVPLevel(int targetPreload) {
    auto& generator = *PvPLevelGenerator::Instance();
    const int generated = static_cast<int>(generator.pvpLevelData.size());
    // The extra step is never played: WavesInList returns the generated count, so SpawnNextWave
    // ends the run at that index.
    waveLength = generated + 1;
    int start = 0, end = 0;
    CalculateNextLoadParameter(targetPreload, generated, start, end);
    for (int i = start; i < end; ++i) {
        const PvPLevelData& wave = generator.pvpLevelData[i];
        HandleLoadLevel(wave.ToLevelNamePath(), wave.B);
    }
}

// Moves lastLoadedIndex by the full batch even when fewer waves remain. With 45 waves and batches
// of 20 the ranges are 0 to 20, 20 to 40 and 40 to 45, and lastLoadedIndex ends at 60. A start at
// or past the bound gives the callers' loops nothing to do.
void LevelManager::CalculateNextLoadParameter(int targetPreload, int maxLevelCount, int& startIndex, int& endIndex) {
    startIndex = lastLoadedIndex;
    lastLoadedIndex += targetPreload;
    endIndex = std::min(lastLoadedIndex, maxLevelCount);
}

// Every way through adds exactly one entry to levelWaveObjs and one to spawnEnemys, empty if need
// be. Any new branch must do the same, or a wave would be paired with another wave's spawner.
void LevelManager::HandleLoadLevel(const std::string& levelPaths, bool isBossLevel) {
    const Template* tmpl = levelPaths.empty() ? nullptr : Resources::LoadTemplate(levelPaths);
    SceneObject* wave = nullptr;
    if (tmpl) {
        float rotation = 0;
        // A rotation that is absent or not a number leaves the angle at 0.
        if (tmpl->root.contains("rotation"))
            if (auto r = NumberAs<float>(tmpl->root["rotation"])) rotation = *r;
        wave = Instantiate(tmpl, Vec3{0, ItemManager::sizeYCamera - TEMPLATE_DROP, 0}, rotation, nullptr);
    }
    if (!wave) {
        // Kept as an empty slot so the wave numbers stay right; the wave is skipped when its turn comes.
        Log::Error("level {}: wave template '{}' could not be created", level, levelPaths);
        levelWaveObjs.emplace_back();
        spawnEnemys.emplace_back();
        return;
    }
    wave->SetActive(true);
    levelWaveObjs.emplace_back(wave);

    // SpawnEnemy is looked for first and taken as it is; another kind of spawner is also enabled
    // here.
    BaseSpawner* spawner = wave->GetComponent<SpawnEnemy>();
    if (!spawner) {
        spawner = wave->GetComponent<BaseSpawner>();
        if (spawner) spawner->SetEnabled(true);
    }
    if (spawner) {
        // The spawner switches its wave off at its start, until its turn.
        spawnEnemys.emplace_back(spawner);
        return;
    }
    spawnEnemys.emplace_back();
    Transform* root = wave->transform();
    std::vector<SceneObject*> children;
    // Collected before any switching, so a handler that changes the root's children does not alter
    // the list being walked.
    for (Transform* child : root->Children()) children.push_back(child->object());
    QXBossController* modularBoss = isBossLevel ? wave->GetComponentInChildren<QXBossController>(true) : nullptr;
    if (!isBossLevel) {
        // Matched as part of the path, so the folder in front of a boss template's name does not
        // matter. These waves have their direct children switched on and off, whether or not they
        // carry an Enemy.
        for (SceneObject* child : children) child->SetActive(false);
    } else if (levelPaths.find("Level124-10") != std::string::npos || levelPaths.find("LevelBoss124-1") != std::string::npos ||
               levelPaths.find("LevelBoss124-2") != std::string::npos ||
               levelPaths.find("LevelBoss124-3") != std::string::npos) {
        for (SceneObject* child : children) {
            child->SetActive(true);
            child->SetActive(false);
        }
    } else if (modularBoss) {
        // A modular boss wakes with its wave, when its turn comes.
        if (Transform* above = modularBoss->transform()->parent()) above->object()->SetActive(false);
    } else {
        // Their creation handlers must have run before the boss wave starts.
        for (Enemy* enemy : wave->GetComponentsInChildren<Enemy>(true)) {
            // An Enemy on the root itself is passed over: the root is already on, and switching it
            // off here would put the remaining children under an inactive parent.
            if (enemy->object() == wave) continue;
            enemy->object()->SetActive(true);
            enemy->object()->SetActive(false);
        }
    }
    // Comes last so that the children switched on above were under an active root.
    // IDelaySpawnNextWave switches the root and its children on again.
    wave->SetActive(false);
}

Routine LevelManager::IDelayLoadDone(float delay, LoadCallback callback) {
    co_await Wait(delay);
    if (WaveDisplay* d = Banner()) d->HideLoading();
    // Set before the callback, so the wave it assigns can be started by the next Update. With a
    // null callback the load only adds waves, and showing them is left to a routine already
    // waiting.
    preloadCompleted = true;
    if (callback) (this->*callback)();
}

// --- Showing a wave -----------------------------------------------------------------------------

void LevelManager::OnLoadDone() {
    switch (mPlayMode) {
    case GamePlayMode::Endless: ShowEndlessModeWave(); break;
    case GamePlayMode::PVP:
        // A duel needs both the load and StartEndless. If the load ends first, nothing is shown
        // here and StartEndless shows the wave.
        if (startPVPGameCalled) ShowPvPWave();
        break;
    case GamePlayMode::Event: ShowEventWave(); break;
    case GamePlayMode::Tournament: ShowTournamentWave(); break;
    case GamePlayMode::Campaign:
    case GamePlayMode::BossCampaign: ShowAllCampainWave(); break;
    case GamePlayMode::BossWorld: break;
    }
    // Renewed by every load that has this callback, which includes each later duel batch.
    startGamePlayeing = Time::realTime();
}

void LevelManager::CheckChangeBackgroundMusic() {
    // Set before the callers compare coutWave with waveLength for the boss banner. The music call
    // comes at indexes 10, 20 and so on, that is, before waves 11 and 21.
    coutWave = waveIndex + 1;
    if (waveIndex > 0 && waveIndex % 10 == 0)
        if (UIGameplay* ui = UIGameplay::instance()) ui->PlayMusicBackground();
}

void LevelManager::AssignWave() {
    // An index past the list and an empty slot both give null. The wave still counts as assigned,
    // which is how Update recognises one that cannot be played.
    SceneObject* wave = waveIndex >= 0 && waveIndex < static_cast<int>(levelWaveObjs.size()) ? levelWaveObjs[waveIndex].Get()
                                                                                             : nullptr;
    assignedWaveObj = wave;
    enableStartingFirstWave = true;
    waveAssigned_ = true;
}

void LevelManager::ShowAllCampainWave() {
    CheckChangeBackgroundMusic();
    if (IsTutorial()) {
        ShowTutorialWave();
        return;
    }
    // Level 8 at difficulty 1 shows boss 2 with grade 2. In boss mode waveLength is 1, so the
    // banner comes with the only wave.
    if (coutWave == waveLength && IsBossLevel()) NameBossView::Show(BossNumber(), GameManager::difficultLevelCampaign + 1);
    AssignWave();
    AchivermentManager::timesPassWaveCampaign += 1;
    AchivermentManager::UpdateData();
}

void LevelManager::ShowTutorialWave() {
    if (coutWave == waveLength) NameBossView::Show(BossNumber(), GameManager::difficultLevelCampaign + 1);
    AssignWave();
}

void LevelManager::ShowEventWave() {
    CheckChangeBackgroundMusic();
    if (coutWave == waveLength && waveIndex < static_cast<int>(levelEvent.size()))
        NameBossView::Show(LeadingNumber(levelEvent[waveIndex]) / 4, 2);
    AssignWave();
}

void LevelManager::ShowEndlessWave() {
    switch (mPlayMode) {
    case GamePlayMode::Endless: ShowEndlessModeWave(); break;
    case GamePlayMode::Tournament: ShowTournamentWave(); break;
    case GamePlayMode::PVP:
        // While a batch is loading, this tries again every 0.1 s through IDelayShowWave, which
        // leads back here.
        if (preloadCompleted) ShowPvPWave();
        else StartRoutine(IDelayShowWave(0.1f));
        break;
    default: break;
    }
}

void LevelManager::ShowEndlessModeWave() {
    EndlessLevelGenerator* generator = EndlessLevelGenerator::Instance();
    int milestone = EndlessLevelGenerator::GetSaveMileStone();
    if (generator->IsReachMileStone(milestone - 1)) {
        Prefs::SetInt("SaveGameNew", 0);
        EndlessLevelGenerator::SaveMileStone();
        EndlessLevelGenerator::ResetHighestWave();
        EndlessLevelGenerator::ResetWaveIndex();
        generator->EnableGenerateLevel();
        // Makes the next PreloadEndlessLevel generate a fresh sequence. No wave is assigned on
        // this path.
        isEndlessLevelCreated = false;
        if (GameManager* gm = GameManager::Instance()) gm->ShowEndLessStageWin();
        return;
    }
    EndlessWave next = generator->GetNextWave(waveIndex);
    if (next.isBossWave) {
        // Keeps the campaign level, not the boss number: level 28 is stored as 28 but announced as
        // boss 7.
        idBossEndless = next.level;
        NameBossView::Show(next.level / 4, 1);
    }
    AssignWave();
    coutWave = waveIndex + 1;
}

void LevelManager::ShowTournamentWave() {
    // The wave's enemies take the hit points the generator gave it.
    const auto& levels = TournamentLevelGenerator::Instance()->levels;
    if (waveIndex >= 0 && waveIndex < static_cast<int>(levels.size())) mTourLevelInfo = levels[static_cast<size_t>(waveIndex)];
    else mTourLevelInfo.reset();
    AssignWave();
    coutWave = waveIndex + 1;
}

void LevelManager::ShowPvPWave() {
    auto& generator = *PvPLevelGenerator::Instance();
    bool outOfLives = ItemManager::PlayMode == GamePlayMode::PVP && PvPGameManager::playerData.life <= 0;
    // Leaves without assigning a new wave or touching the duel's wave counters.
    if (outOfLives || generator.IsLevelEnded()) return;
    PvPLevelData next = generator.GetNextWave(waveIndex);
    WQDebug::LogMessage(next.ToLevelNamePath());
    if (next.B) NameBossView::Show(next.L / 4, next.W);
    AssignWave();
    timeInWave = 0;
    coutWave = waveIndex + 1;
    PvPGameManager::playerData.wave = coutWave;
    PvPGameManager::playerData.waveTime = 0;
}

// --- Driving ------------------------------------------------------------------------------------

int LevelManager::WavesInList() const {
    // The endless mode ends at its milestone, one step past its list: it is not cut short here.
    switch (mPlayMode) {
    case GamePlayMode::PVP: return static_cast<int>(PvPLevelGenerator::Instance()->pvpLevelData.size());
    case GamePlayMode::Tournament:
        return std::min(static_cast<int>(TournamentLevelGenerator::Instance()->levels.size()), TOURNAMENT_WAVES);
    default: return waveLength;
    }
}

bool LevelManager::BatchPending() const {
    // True once every wave of the last batch has been played: after 20 waves, waveIndex and
    // lastLoadedIndex are both 20. Fixed-length levels never move lastLoadedIndex from 0, so they
    // never ask for a batch.
    return lastLoadedIndex != 0 && lastLoadedIndex == waveIndex && waveIndex < waveLength;
}

void LevelManager::Update() {
    // WaitWin is not among the states below, so this flag is what stops the sequencer after its
    // end.
    if (sequenceEnded_) return;
    switch (GameManager::state) {
    case GameManager::State::GameOver:
    case GameManager::State::Win:
    case GameManager::State::WinMulti:
    case GameManager::State::LoseMulti:
    case GameManager::State::Lose4PvP:
    case GameManager::State::Win4Pvp: return;
    default: break;
    }
    if (!enableStartingFirstWave || !preloadCompleted) return;
    if (!assignedWaveObj.Get()) {
        // Tested before the other cases, since the wave at waveIndex does not exist yet. Loading
        // moves lastLoadedIndex on, which makes the test false again. Outside duels the callback
        // is null because the IDelayShowWave started by SpawnNextWave will show the wave.
        if (BatchPending()) {
            if (mPlayMode == GamePlayMode::PVP) StartRoutine(PreloadLevel(GamePlayMode::PVP, 0, &LevelManager::OnLoadDone));
            else if (mPlayMode == GamePlayMode::Endless) PreloadEndlessLevel(GamePlayMode::Endless, false, nullptr);
            else StartRoutine(PreloadLevel(mPlayMode, 0, nullptr));
        } else if (waveAssigned_ && !nextWaveSpawed) {
            HandleUnplayableWave();
        } else {
            // Reached when a wave has ended, and also on each frame until the next one is shown;
            // SpawnNextWave ignores those repeats.
            SpawnNextWave();
        }
    } else if (!nextWaveSpawed) {
        StartSpawnNextWave();
    }
}

void LevelManager::HandleUnplayableWave() {
    int created = static_cast<int>(levelWaveObjs.size());
    if (waveIndex >= 0 && waveIndex < created && levelWaveObjs[waveIndex].Get()) {
        // Its batch came in after the wave was shown.
        assignedWaveObj = levelWaveObjs[waveIndex];
        return;
    }
    if (waveIndex >= created) {
        Log::Error("level {}: wave {} of {} was never created; the level ends", level, waveIndex + 1, waveLength);
        EnterWaitWin("no more waves");
        return;
    }
    Log::Error("level {}: wave {} has no object; skipped", level, waveIndex + 1);
    // Pretends the wave was started, because SpawnNextWave refuses to advance while this is false.
    nextWaveSpawed = true;
    SpawnNextWave();
}

void LevelManager::StartSpawnNextWave() {
    // Index 9 is the tenth wave.
    if (waveIndex == 9 && std::find(movingMapList.begin(), movingMapList.end(), level) != movingMapList.end())
        if (VlyBackground* bg = VlyBackground::instance.Get()) bg->isMovingMap = true;
    if (WaveDisplay* d = Banner()) d->ShowWave(endless, waveIndex, waveLength);
    // Raised before the 2 s wait, so Update does not start the same wave again on the next frame.
    nextWaveSpawed = true;
    StartRoutine(IDelaySpawnNextWave(2));
}

Routine LevelManager::IDelaySpawnNextWave(float delay) {
    co_await Wait(delay);
    // Read again after the wait, as the object may be gone by then.
    if (SceneObject* wave = assignedWaveObj.Get()) {
        wave->SetActive(true);
        BaseSpawner* spawner = waveIndex >= 0 && waveIndex < static_cast<int>(spawnEnemys.size())
                                   ? spawnEnemys[waveIndex].Get()
                                   : nullptr;
        if (spawner) {
            spawner->object()->SetActive(true);
            spawner->StartSpawn();
        } else {
            // Without a spawner, the children that HandleLoadLevel switched off have to be
            // switched on one by one.
            std::vector<Transform*> children = wave->transform()->Children();
            for (Transform* child : children) child->object()->SetActive(true);
        }
    }
    co_await NextFrame();
}

void LevelManager::EnterWaitWin(const char* why) {
    Log::Info("level {}: {} after wave {}; waiting for the win", level, why, waveIndex);
    GameManager::state = GameManager::State::WaitWin;
    sequenceEnded_ = true;
}

void LevelManager::SpawnNextWave() {
    // A test level ends after its first wave, whatever its length.
    if (isTest) {
        EnterWaitWin("test level over");
        return;
    }
    // Lets the index move once per started wave. Without it, the calls Update makes during the 1 s
    // pause would each skip a wave.
    if (!nextWaveSpawed) return;
    nextWaveSpawed = false;
    waveAssigned_ = false;
    waveIndex += 1;
    // A level of 10 waves ends when the index becomes 10. A duel with 45 generated waves ends at
    // 45 although waveLength is 46.
    if (waveIndex >= waveLength || waveIndex >= WavesInList()) {
        EnterWaitWin("last wave over");
        return;
    }
    StartRoutine(IDelayShowWave(1));
}

Routine LevelManager::IDelayShowWave(float delay) {
    co_await Wait(delay);
    // The endless flag is tested first because PreloadLevel also sets it for duels and
    // tournaments.
    if (endless) ShowEndlessWave();
    else if (mPlayMode == GamePlayMode::Event) ShowEventWave();
    else ShowAllCampainWave();
}

// --- Endless-type starts ------------------------------------------------------------------------

void LevelManager::StartEndless() {
    // Raised before showing, so a duel still loading can show its wave from OnLoadDone.
    startPVPGameCalled = true;
    if (mPlayMode != GamePlayMode::Endless) {
        ShowEndlessWave();
    } else if (!endlessModePreloaded) {
        endlessModePreloaded = true;
        PreloadEndlessLevel(GamePlayMode::Endless, false, &LevelManager::OnLoadDone);
    }
}

void LevelManager::StartLastEndless() {
    if (mPlayMode != GamePlayMode::Endless) {
        ShowEndlessWave();
    } else if (!endlessModePreloaded) {
        endlessModePreloaded = true;
        PreloadEndlessLevel(GamePlayMode::Endless, true, &LevelManager::OnLoadDone);
    }
}
