#pragma once
// The in-level screen hub of every play scene: the interface root and the pause button, the
// result and revive dialogs the run switches on, the run's music, the back key as pause and resume
// (handed over by the scene's back button), the buttons of the result dialogs (next, replay, home, upgrade, help),
// the revive handlers with the boss revive prices, and the offer rotation after a result.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/StaticReset.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine
class Score;
class CameraFollow;
class UIRecommendInGame;
class UIDoubleGold;

class UIGameplay : public engine::Component {
public:
    // The boss revive's prices by boss number 1..35 (entry b - 1).
    static const std::array<int, 35> reviveGoldBoss;
    static const std::array<int, 35> reviveCrystalBoss;

    // The scene's hub, or null.
    static UIGameplay* instance() { return instance_.Get(); }

    // The pause button's object (the run hides it with the interface).
    engine::Ref<engine::SceneObject> btnPause;
    engine::Ref<engine::SceneObject> fxWin;
    engine::Ref<engine::SceneObject> fxLose;
    engine::Ref<engine::SceneObject> dialogWin;
    engine::Ref<engine::SceneObject> dialogLose;
    engine::Ref<engine::SceneObject> dialogOutOfTime;
    engine::Ref<engine::SceneObject> dialogEndless;
    engine::Ref<engine::SceneObject> dialogSaveMe;
    engine::Ref<engine::SceneObject> dialogSpecialResult;
    engine::Ref<Score> scoreController;
    engine::Ref<engine::SceneObject> uiObj;
    engine::Ref<engine::SceneObject> bgDark;
    engine::Ref<UIRecommendInGame> uiRecommend;
    engine::Ref<UIDoubleGold> uiDoubleGold;
    engine::Ref<engine::SceneObject> uiQuest;
    bool isShowReviveBoss = false;
    engine::Ref<engine::Button> btnHomeWin, btnHome, btnReplayWin, btnNext, btnUpgrade, btnHomeLose, btnHomeTournament,
        btnReplayLose, btnHelp, btnReplayPVPWin, btnRefindWin, btnReplayPVPLose, btnRefindLose;
    // The crystal revive's price label.
    engine::Ref<engine::Text> txtRelifeCrystal;
    bool isEvent = false;
    bool endless = false;
    // The shop tab a failed gold revive offers; 81 also picks help entry 81.
    int indexShow = 0;
    // Crystal revives paid in this level.
    int countRelife = 0;
    engine::Ref<CameraFollow> mCamera;
    int lastBgMusic = 0;
    bool isEnable = true;
    // Times the revive dialog was opened in this process (read by tests).
    static inline int saveMeShown = 0;

    // --- Called by the run ----------------------------------------------------------------------
    void PlayMusicBackground();
    void HideUiObj();
    void ShowUiObj();
    void ShowSaveMe();
    void HideSaveMe();

    // A dialog counts as shown while its object is switched on.
    static bool IsShown(const engine::Ref<engine::SceneObject>& dialog);
    static void Show(const engine::Ref<engine::SceneObject>& dialog);

    // --- Result buttons ---------------------------------------------------------------------------
    void ClickPause();
    void ClickHome();
    void ClickHomeWin();
    void ClickHomeLose();
    void ClickHomeTournament();
    void ClickNextLevel();
    void ClickReplayWin();
    void ClickReplayLose();
    void ClickUpgrade();
    void ClickHelp();
    void EndReplay();
    void LoadHomeOrEvent();
    void CheckShowAdClickHome() { LoadHomeOrEvent(); }
    void CheckShowAd(const std::function<void()>& callback);
    void CheckShowInapp(int uiAfterShowSale);
    void CheckClickClose(int typeClick);
    void BoxEnable();
    void ClickReplay() {}
    void CheckGoldOrCrystal(int) {}
    void ClickRefind() {}
    // The help link of this level: entry 80 for the help of indexShow 81, else the level's own.
    std::string HelpLink() const;

    // --- Revive -----------------------------------------------------------------------------------
    void ClickRelifeFree();
    void ClickRelifeGold();
    void ClickRelifeCrystal();
    void ClickRelifeVideo();
    void OnReward();
    void OnClose();
    engine::Routine RelifeDone();
    // The crystal price of the next paid crystal revive (the first of a level costs one anyway).
    int CtystalRelifeCost() const;
    // The crystals the crystal button charges now; its labels show the same.
    int CrystalReviveCharge() const;
    // The gold the gold button charges now.
    int GoldReviveCost() const;
    // The boss revive's number (0: none).
    static int BossRevive();
    // The steps every paid or free revive ends with: the resume popup comes up.
    void ReviveStep(bool keepEndlessSave);

    // The run's share of a back key press, after the scene's back button has dealt with what lies
    // above the run (popups, the revive offer, a result): pause while playing, resume while paused.
    // False when the press means nothing to the run now.
    bool HandleBackKey();

    void OnCreate() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    void ResetRunBoosters();
    bool RateRuleHolds() const;
    bool videoRewarded_ = false;
    static inline engine::Ref<UIGameplay> instance_;
    static inline engine::StaticReset statics_{saveMeShown, instance_};
};
