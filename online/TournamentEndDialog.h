#pragma once
// The result of a tournament run: the waves reached, the seconds played and the best wave of the
// running tournament, raised when this run went further. It sits on the result dialog of the
// tournament's play scene and acts as the dialog opens and closes.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}
class TimeController;

class DialogEndTour : public engine::Component {
public:
    engine::Ref<engine::Text> txtTime, txtWave, txtHighWave;
    engine::Ref<engine::SceneObject> ui;
    // The run's clock; the play scene's own when unset.
    engine::Ref<TimeController> time;
    int highWave = 0;
    int wave = 0;
    // Carries the high wave's number animation.
    engine::Ref<engine::SceneObject> obHighWave;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine RollHighWave();
};
