#pragma once
// The run of a level: the run state every battle object reads, and the scene's mode flags.
// So far it carries what the wave spawners read; the run itself (start, win, game over, revive)
// comes with the level's run.
#include "engine/Component.h"
#include "engine/Object.h"
#include "state/PlayModes.h"

class GameManager : public engine::Component {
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

    // Run state shared by the whole battle.
    static inline State state = State::Playing;
    static inline int levelScene = 1;
    static inline int difficultLevelBoss = 1;
    static inline int difficultLevelCampaign = 0;

    // Scene flags.
    bool endless = false;
    bool isCampaign = false;
    bool bossCampaign = false;
    bool multiPlayer = false;
    bool fourPvP = false;
    bool isEvent = false;
    bool isBossWorld = false;
    bool isTournament = false;

    // The scene's manager, or null when the scene has none.
    static GameManager* Instance() { return instance_.Get(); }
    // The play mode from the scene flags, the first that holds deciding.
    GamePlayMode GetGameMode() const;

    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    static inline engine::Ref<GameManager> instance_;
};
