#pragma once
// A background strip that slides down with game time and jumps back up by `offSet` each period.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

class MovingBackground : public engine::Component {
public:
    float moveSpeed = 1;
    float offSet = 0;
    engine::Ref<engine::Transform> spawnObjectParent;
    engine::Vec2 startPosition;
    float newYPosition = 0;

    // The slide at game time `time`, wrapped into [0, offSet); 0 for a strip without a period.
    static float Slide(double time, float moveSpeed, float offSet);

    void Start() override;
    void Update() override;
};
