#pragma once
// The run of one level: the run state every battle object reads, the play mode from the scene's
// flags, the start of the run and the level's loading, the per-frame state machine (play, the wait
// after the last wave, win, game over with its revive limit, the world boss's time limit, the
// versus results), the revive, the results with their rewards and stored progress, and the
// endless save.
#include "battle/PvPGameHooks.h"
#include "online/TournamentHandler.h"
#include "state/PlayModes.h"
#include "state/RewardReasons.h"

#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/SceneObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <array>
#include <string>
#include <vector>

class UIGameplay;
class GroupLife;
class TimeController;

class GameManager : public PvPGameComponent {
public:
    enum class State {
        GameOver = 0,
        Playing = 1,
        StartGame = 2,
        Pause = 3,
        WaitWin = 4,
        Win = 5,
        WinMulti = 6,
        LoseMulti = 7,
        DontLoadMulti = 8,
        Die = 9,
        Lose4PvP = 10,
        Win4Pvp = 11,
    };

    // Seconds of WaitWin before the ship flies off, and before the win.
    static constexpr float FLY_OFF_DELAY = 2.8f;
    static constexpr float WIN_DELAY = 4.2f;
    // The world boss's time limit in seconds.
    static constexpr int BOSS_WORLD_TIME_LIMIT = 600;
    static constexpr float TRIAL_END_DELAY = 1.5f;

    // Run state shared by the whole battle; it outlives the scene and a new run resets part of it.
    static inline State state = State::Playing;
    static inline int levelScene = 1; // 0 is the trial level
    static inline int difficultLevelBoss = 1;
    static inline int difficultLevelCampaign = 0;
    static inline bool relifeInlevel = false;
    static inline int countSave = 0; // deaths that reached the revive decision
    static inline float timeGameOver = 0;
    static inline int goldMake = 0;
    static inline int goldBossMake = 0;
    // The ship's phase: 0 at creation, 2 under control and firing (set by the ship's control on its
    // first frame), 3 the fly-off starts (set here 2.8 s into WaitWin), 4 and 5 as it completes.
    static inline int countMove = 0;

    // "DataGeneral/Game", read once on first use and kept by the resources (nothing reads its
    // contents); null when it is missing or damaged.
    static const engine::Json* configGame();

    // Scene references and flags.
    engine::Ref<UIGameplay> uiGameplayController;
    bool endless = false;
    engine::Ref<GroupLife> groupLife;
    float sec = 0;
    bool checkDelay = false; // a result has been handled; only a revive clears it
    bool isWinEndless = false;
    int endlessLife = 3;
    int dieByBossCampaign = 0;
    bool isCampaign = false;
    bool bossCampaign = false;
    bool multiPlayer = false;
    bool fourPvP = false;
    bool firstWinLevelBoss = false;
    bool checkGameOver = false;
    int percentDrop = 0;
    // Event coins per wave, by event level - 1.
    std::vector<int> eventCoinPerWave = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
    bool isEvent = false;
    bool isBossWorld = false;
    bool isTournament = false;
    bool endEvent = false;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::SceneObject> player;
    engine::Ref<TimeController> timeController;
    engine::Ref<engine::SceneObject> fxSpecialMode;
    engine::Ref<engine::SceneObject> fxSpecialSkin;
    bool isWinSpecialMode = false;
    int miniLeft = 0;
    int miniRight = 0;
    int replaceTurn = 0;
    bool showEndTournament = false;
    int startShip = 0;
    engine::Ref<engine::SceneObject> boss1;
    engine::Ref<engine::SceneObject> boss2;

    // The scene's manager, or null when the scene has none.
    static GameManager* Instance() { return instance_.Get(); }
    // The first-time tutorial is running.
    static bool IsTutorial();
    // The play mode from the scene flags, the first that holds deciding.
    GamePlayMode GetGameMode() const;

    // --- Run --------------------------------------------------------------------------------------
    void Relife();
    void EndRelife() {}
    void Win();
    void GameOver();
    void OutOfTime();
    void ShowOutOfTime();
    void OnTournamentEvent(EventFireState tstate);
    void ShowWinMulti();
    void ShowLoseMulti();
    void ShowWin4Multi();
    void ShowLose4Multi();
    void LoseLife() { --endlessLife; }
    int GetLevelBullPlayer() const;
    void CheckAvaiableMini();
    void HideHand();
    void UpdateWinGoldOrCrystal(const PvPGameConfig& config);
    engine::Routine GoldUp(int gold);
    static int GetSumDown(int n);
    // Deaths that may still open the revive screen in this scene.
    int ReviveLimit() const;

    virtual void RegisterGoChat() {}
    virtual void RegisterReplay() {}
    virtual void SendShortChat(int) {}

    // --- Loading ----------------------------------------------------------------------------------
    void InitSpawn();
    void LoadLevel();
    void LoadCampainLevel();
    void LoadSpecialLevel();
    void LoadEventLevel();
    void LoadBossLevel();
    void LoadBossWorld();
    engine::Routine LoadEndlessLevel(float delay);
    engine::Routine EndTrial();
    // The templates warmed in the pool at the start of a play scene, in order.
    static const std::vector<std::string>& PooledTemplates();

    // --- Results ----------------------------------------------------------------------------------
    void ShowWin();
    void RewardGold(bool secondTime);
    void ShowLose();
    void ShowEndLess();
    void ShowEndLessStageWin();
    void RewardGoldEndless();
    void DropCrystal();
    bool CheckDropCrystal();
    void SendEndGameTournament();
    engine::Routine ShowGold(int goldUp, CollectGold collectGold);
    // The tournament's time text: "mm:ss", minutes with a leading 0 below ten.
    static std::string TournamentTimeText(int seconds);
    // The preference key of the crystal-drop counter the drop test reads (empty when none).
    std::string CrystalDropKey() const;

    // --- Endless save -----------------------------------------------------------------------------
    void SaveEndless();
    void SaveLife();
    void UpdateSaveEndlessState();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    UIGameplay* Ui() const;
    TimeController* Timer() const;
    static int CurrentWave();
    static int CapOfBoss(int index);
    static void ClearRunBoosters();
    engine::Routine MultiResult();

    static inline engine::Ref<GameManager> instance_;
    static inline engine::StaticReset statics_{state, levelScene, difficultLevelBoss, difficultLevelCampaign,
            relifeInlevel, countSave, timeGameOver, goldMake, goldBossMake, countMove, instance_};
};
