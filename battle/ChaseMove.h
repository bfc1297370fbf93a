#pragma once
// One move of an enemy chasing the ship: straight onto the ship, or (the newer kind) with an
// eased glide to a point a little above it and to one side, never above the field's top row.
#include "engine/Math.h"

#include <functional>

namespace engine {
class Transform;
}

struct ChaseAim {
    float xFrom, xTo; // random side offset from the ship's x
    float above;      // height above the ship
};

// Starts the move of `mover` toward the ship at `ship`; `next` runs when it completes.
void StartChaseMove(engine::Transform* mover, engine::Vec3 ship, float duration, bool newType, ChaseAim aim,
                    std::function<void()> next);
