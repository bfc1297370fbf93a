#pragma once
// The straight enemy bullet "BullEnemy": flies down along its own axis at the speed its enemy gave
// it and ends on the ship, on a shield, on a clearing object, on the floor (after the template's
// delay), on two kinds of player bullet, or when it leaves the play field.
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

class EBull : public engine::Component {
public:
    // Bounds of the play field, in the bullet's parent's space.
    static constexpr float LIMIT_X = 8;
    static constexpr float LIMIT_Y = 14;

    // What the frame's update reads, first, right after the component's own fields.
    engine::Transform* mTransform = nullptr;
    float speed = 0;
    float x = 0, y = 0;
    float floorDestroyDelay = 0;
    std::vector<std::string> sprites;

    // Ends the bullet: a moving one goes back to the pool, a still one (placed by a template) hides.
    void HitFlore();
    engine::Routine DelayFloorDestroy(float delay);
    void Des() {}
    // Stopped by a shield or by a ship's shot that ends enemy bullets; a spark where it ended.
    void Stop(bool spark);

    void OnCreate() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;
};
