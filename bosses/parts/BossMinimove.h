#pragma once
// A boss part that keeps turning its face (its local down side) toward the ship: smoothly, or at
// a fixed rate for small corrections. The boss scales its turn speeds by its animation speed, an
// animation event sets speedMult, and the boss's movement can hold it upright.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SceneObject;
}

class BossMinimove : public engine::Component {
public:
    engine::Ref<engine::SceneObject> player;
    float rote = 0;
    bool useLerp = true;
    float rotSpeed = 3.5f;
    float nonLerpDegPerSec = 720;
    float lerpSwitchThreshold = 45;
    float speedMult = 1;
    bool keepStraight = false;

    void Start() override;
    void Update() override;
};
