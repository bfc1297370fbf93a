#pragma once
// A wandering movement for enemies placed by templates: steps of one unit left or right with an
// ease that follows the turns before and after, a drift downward, and a rocking rotation. A
// wanderer that has drifted below the view leaves play.
#include "engine/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

class ChickenHair : public engine::Component {
public:
    // The steps keep this far inside the view's half width.
    static constexpr float EDGE_X = 3.6f;
    // Below this height the wanderer is out of sight for good (where a falling egg ends too).
    static constexpr float BOTTOM_Y = -7;

    float timeChangeTrend = 0;
    float angleTrend = 0;
    float speedMove = 0;
    float time = 0;
    // Directions, 0 left and 1 right: the previous step's, this step's and the next step's.
    int x = 0, x1 = 0, x2 = 0;
    engine::Transform* mTransform = nullptr;

    // The ease of a step: smooth where the direction turns, even where it does not.
    static engine::Ease StepEase(int previous, int current, int next);

    void AutoMove();
    void EndMove();
    void EndRot();

    void Start() override;
    bool WantsUpdate() const override { return false; }
    static constexpr bool HANDLES_NO_CONTACTS = true;
};
