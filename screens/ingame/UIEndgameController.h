#pragma once
// The campaign end screen, on both the win and the lose dialog (told apart by isWin): difficulty,
// level, time and gold, the win or defeat music, quest and achievement progress, the doubled-gold
// count-up, the level's trial ship for the hangar, and the interstitial once the dialog is in.
#include "core/Singleton.h"

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}
class TimeController;

class UIEndgameController : public Singleton<UIEndgameController> {
public:
    // Seconds after opening when the result widgets show.
    static constexpr float UI_DELAY = 0.4f;

    engine::Ref<engine::Text> txtTime, txtGold, txtGoldBoss, txtTotalGold, txtMode, txtLevel;
    engine::Ref<engine::SceneObject> ui;
    engine::Ref<TimeController> time;
    bool isWin = false;
    engine::Ref<engine::SceneObject> loadingPanel;

    // The show animation's last event.
    void OnShowComplete();
    void AutoDoubleGold();
    void ShowTime();
    void ShowGold();
    void ShowGoldBossKill();
    void ShowGoldTotal();
    void DeactiveAll();
    void OnCloseAds() {}
    // The ship the hangar recommends after the trial ship of this level dropped (0: none).
    static int RecommendedShip(int level);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ShowUi();
    void FirstStart();
};
