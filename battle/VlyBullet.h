#pragma once
// A pattern bullet. Shot starts its movement: straight with acceleration and turning, homing on a
// target, swaying on a sine wave, or pausing and resuming, all on the pattern clock. The bullets
// of a scene move together, from one contiguous table that the pattern clock walks every frame,
// so thousands of them cost a loop rather than thousands of routines.
#include "battle/VlyUtil.h"

#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace engine {
class Transform;
}

class VlyBullet : public engine::Component {
public:
    engine::Transform* mTransform = nullptr;

    // Moving: from Shot until it is switched off.
    bool _Shooting() const { return slot_ >= 0; }

    // Starts the movement, unless the bullet is already moving.
    void Shot(float speed, float angle, float accelSpeed, float accelTurn, bool homing, engine::Transform* homingTarget,
              float homingAngleSpeed, bool wave, float waveSpeed, float waveRangeSize, bool pauseAndResume,
              float pauseTime, float resumeTime, VlyUtil::AXIS axisMove);
    // Switches the bullet off after this many pattern seconds (counted while it stays on).
    void AutoRelease(float seconds);

    // One step of every moving bullet by t pattern seconds (the pattern clock calls it).
    static void MoveAll(float t);
    static int MovingCount();
    // The moving bullets; in the order they were fired until one is switched off.
    static std::vector<VlyBullet*> Moving();
    // Speed (units per second) and heading (degrees) while moving; 0 otherwise.
    float Speed() const;
    float Heading() const;
    // Turns a moving bullet (a bounce off a reflector); it flies on along the new heading.
    void SetHeading(float degrees);

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
    static constexpr bool HANDLES_NO_CONTACTS = true;

private:
    friend struct VlyBulletTable;
    int slot_ = -1;
};
