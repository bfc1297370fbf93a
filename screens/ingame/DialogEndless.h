#pragma once
// The result of an endless or tournament run that lost its last ship: the run's gold (already
// credited by the run), the boss share and the waves reached.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

class DialogEndless : public engine::Component {
public:
    engine::Ref<engine::Text> txtGold, txtBossGold, txtTotalGold, txtWave;
    engine::Ref<engine::SceneObject> ui;
    // Closing a tournament run: cleared once the tournament answers.
    bool checkUi = false;

    void ShowUI();
    void ShowGoldTotal();
    void DeactiveAll();
    void AutoDoubleGold();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};
