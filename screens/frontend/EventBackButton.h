#pragma once
// The back key (Escape) of every scene: a press first closes what lies on top of everything (the
// shared reward panels), then runs the back action of the screen the scene holds, chosen by its
// type, and most paths end by asking the ad facade for the end-of-game interstitial. Result
// screens tell it whether a run has ended.
#include "core/Singleton.h"
#include "core/SoundFollow.h"

#include "engine/Object.h"
#include "engine/StaticReset.h"

#include <vector>

class UIGameplay;

class EventBackButton : public Singleton<EventBackButton> {
public:
    // The screen the scene holds: 0 home, 1 and 4 screens that lead home, 2 hangar, 3 play scenes,
    // 5 none, 6 screens with a chat panel, 7..9 tournament and endless choosers, 10 event screen,
    // 11 event level, 12 world-boss lobby, 13 world-boss battle, 14 endless chooser, 15 play scenes
    // that pause, 16 popup screens, 17 multiplayer rooms, 18 arena screens.
    int type = 0;
    std::vector<engine::Ref<engine::SceneObject>> listObj;
    engine::Ref<SoundFollow> sound;
    // A run's result screen is up: set by the result screens, cleared by every revive and when a
    // scene's back button is made.
    static inline bool endGameSuccess = false;
    static inline engine::StaticReset statics_{endGameSuccess};

    // The back step (also bindable to a visible back control).
    void HandlerClick();
    // Switches off the first object of listObj that is active itself; false when none is.
    bool CloseObjInList();
    void OnCloseAds() {}

    void OnCreate() override;
    void Update() override;

private:
    enum class Next { End, Stop };
    Next BackAction();
    Next HomeAction();
    // Hides the chat panel when it is shown over the screen; false when there is none to hide.
    static bool HideChat();
    Next HangarAction();
    Next LevelAction();
    Next EventLevelAction();
    // The top popup's own step: the resume popup of a revive resumes, any other popup hides.
    static void TopPopupRule();
    // One of the hub's result dialogs is up.
    static bool ResultShowing(const UIGameplay& hud);
};
