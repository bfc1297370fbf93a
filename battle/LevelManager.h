#pragma once
// The wave sequencer of a level. At its creation it makes every wave object of the level from the
// wave templates (switched off until their turn), then plays them one after another: a banner and
// 2 s before each wave, 1 s after each wave ends, the boss banner on a boss wave and, after the
// last wave, the run state WaitWin. Endless-type runs create their long sequences 20 waves at a
// time behind a 2 s loading banner.
//
// A wave that cannot be played (its template is missing, or its index lies past every wave that
// was or can still be created) is logged and skipped, or ends the level, so a run never waits on
// a wave that will not come.
#include "online/TourLevelInfo.h"
#include "core/Singleton.h"
#include "state/PlayModes.h"

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <optional>
#include <string>
#include <vector>

class BaseSpawner;

class LevelManager : public SingletonGame<LevelManager> {
public:
    // What a batch load calls when it is done.
    using LoadCallback = void (LevelManager::*)();

    bool isTest = false;
    int TOURNAMENT_PRELOAD_DURATION = 20;
    int PVP_PRELOAD_DURATION = 20;
    int ENDLESS_PRELOAD_DURATION = 20;
    int waveLength = 0;
    int level = 0;
    bool endless = false;
    int timeInWave = 0;
    std::vector<std::string> levelEvent;
    // Campaign level of the last endless boss wave announced (read by the crystal drop).
    static inline int idBossEndless = 0;
    static inline engine::StaticReset statics_{idBossEndless};
    bool nextWaveSpawed = false;
    int waveNum = 0;
    // 1-based number of the wave being played.
    int coutWave = 0;
    int waveIndex = 0;
    int lastLoadedIndex = 0;
    bool enableStartingFirstWave = false;
    bool endlessModePreloaded = false;
    float startGamePlayeing = 0;
    bool isEndlessLevelCreated = false;
    bool preloadCompleted = false;
    engine::Ref<engine::SceneObject> assignedWaveObj;
    GamePlayMode mPlayMode = GamePlayMode::Campaign;
    // The tournament wave being played: its spawner gives its enemies the wave's hit points.
    std::optional<::TourLevelInfo> mTourLevelInfo;
    std::vector<engine::Ref<BaseSpawner>> spawnEnemys;
    std::vector<engine::Ref<engine::SceneObject>> levelWaveObjs;
    bool startPVPGameCalled = false;
    std::vector<int> movingMapList{4, 8, 16, 28, 52, 56, 68};

    // Waves of the tournament's nominal sequence.
    static constexpr int TOURNAMENT_WAVES = 1000;
    // Where level and wave templates sit below the camera's half height.
    static constexpr float TEMPLATE_DROP = 6.4f;

    const std::optional<::TourLevelInfo>& TourLevelInfo() const { return mTourLevelInfo; }
    int GetWave() const { return coutWave; }
    int GetNumOfWave() const { return waveNum; }

    // Endless-type runs: a new sequence, or the saved one resumed.
    void StartEndless();
    void StartLastEndless();
    void OnLoadDone();
    // The batch rule: [startIndex, endIndex) of the next targetPreload waves, bounded by maxLevelCount.
    void CalculateNextLoadParameter(int targetPreload, int maxLevelCount, int& startIndex, int& endIndex);

    // The wave template name of wave i (1-based) of a fixed-length level in the current mode.
    std::string WaveTemplateName(int i) const;
    // Whether the last wave of this campaign level is a boss wave (trial level 0 never is).
    bool IsBossLevel() const { return level > 0 && level % 4 == 0; }
    // The number of the boss a level ends with, as the boss tab counts them: level 4n fights boss n.
    int BossNumber() const { return level / 4; }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine PreloadLevel(GamePlayMode gameMode, float delayShowLoading, LoadCallback loadCompletedCallback);
    void PreloadCampainLevel();
    void PreloadSpecialCampainLevel();
    void PreloadTutorialLevel();
    void PreloadEventLevel();
    void PreloadBossCampain();
    void PreloadEndlessLevel(GamePlayMode gameMode, bool fromLastSave, LoadCallback loadCompletedCallback);
    void PreloadTournament(int targetPreload);
    void PreloadPVPLevel(int targetPreload);
    void PreloadFixedLength();
    void HandleLoadLevel(const std::string& levelPaths, bool isBossLevel);
    engine::Routine IDelayLoadDone(float delay, LoadCallback callback);
    void ShowAllCampainWave();
    void ShowTutorialWave();
    void ShowEventWave();
    void ShowEndlessWave();
    void ShowEndlessModeWave();
    void ShowTournamentWave();
    void ShowPvPWave();
    void CheckChangeBackgroundMusic();
    void StartSpawnNextWave();
    engine::Routine IDelaySpawnNextWave(float delay);
    void SpawnNextWave();
    engine::Routine IDelayShowWave(float delay);

    void AssignWave();
    // How many waves the run's list really holds: a duel's or a tournament's generated list is
    // shorter than its nominal length; every other mode plays waveLength.
    int WavesInList() const;
    bool BatchPending() const;
    void HandleUnplayableWave();
    void EnterWaitWin(const char* why);

    // Set once the sequencer has put the run into WaitWin: nothing more to drive.
    bool sequenceEnded_ = false;
    // The wave at waveIndex has been shown (assigned), whether or not it has an object.
    bool waveAssigned_ = false;
};
