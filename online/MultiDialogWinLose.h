#pragma once
// The result dialog at the end of a versus match (a win one and a lose one in each play scene):
// the rank points won or lost, the new total, the waves, the stake won or lost, the award icon;
// then the back key may act, and a win can be shared.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class MultiDialogWinLose : public engine::Component {
public:
    engine::Ref<engine::SceneObject> normalGroup;
    engine::Ref<engine::Text> totalPoint;
    engine::Ref<engine::Text> wave;
    engine::Ref<engine::Text> gold;
    engine::Ref<engine::Text> award;
    engine::Ref<engine::Text> bonusPoint;
    engine::Ref<engine::SceneObject> crystal;
    engine::Ref<engine::Image> awardIcon;
    bool isWin = false;

    // "+29" on the win dialog, "-21" on the lose one.
    void ShowBonus();
    void ShowTotal();
    engine::Routine ShowCrystal();
    engine::Routine ShowUI();
    void ShareWin();
    void ClickHome();

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    // The waves reached and the stake won or lost.
    void ShowMatch();
};
