#pragma once
// Sways a whole wave sideways or up and down once all its enemies are on their way: first to `min`
// in `speed` seconds, then between `min` and `max` in legs twice as long (on both axes together, a
// random end for each leg). The enemies follow through their return markers, which end their
// paths under the wave.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Transform;
}
class SpawnEnemy;

class MoveWave : public engine::Component {
public:
    // A single-axis sway ends after this many legs.
    static constexpr int SWAY_LEGS = 1000;

    float min = 0;
    float max = 0;
    float delayTime = 0;
    float speed = 1;
    bool moveX = false;
    bool moveY = false;
    engine::Ref<SpawnEnemy> spe;
    bool checkMove = false;
    engine::Transform* mTransform = nullptr;

    void Move();
    void StartMove();
    void AllMove();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine MoveAfterDelay();
};
