#pragma once
// The in-level power label: "Power:" and the ship's power level, "Max" at the ship's cap and
// "SMax" in super mode.
#include "core/Singleton.h"

#include "engine/Object.h"

namespace engine {
class Text;
}

class PlayerController;

class PowerController : public SingletonGame<PowerController> {
public:
    engine::Ref<engine::Text> txtPower;
    engine::Ref<engine::Text> mesh;
    engine::Ref<PlayerController> playerCtrl;
    int levelPower = 0;

    void UpdateText();
    // Refreshes the scene's label when it has one; the battle calls this on every power change.
    static void Refresh();

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    bool WantsUpdate() const override { return false; }
};
