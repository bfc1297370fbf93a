#pragma once
// Wingman 7's wings: a pair that opens below the ship for a while and patrols from side to side,
// stopping what its collider meets.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Transform;
} // namespace engine

class DroneWings : public engine::Component {
public:
    static constexpr float PATROL_X = 2.2f;
    static constexpr float PATROL_SECONDS = 3;
    // Seconds the wings rest after closing before they could open on their own again.
    static constexpr float REST_SECONDS = 20;

    engine::Ref<engine::BoxCollider2D> box;
    engine::Ref<engine::Animator> anim;
    float randomX = 0;
    engine::Transform* mTrans = nullptr;
    engine::Vec3 newPos;
    float timeCooldown = 0;
    float sec = 1;
    float waitHide = 1.2f;
    bool firstMove = false;

    // Opens the wings for `time` seconds (closing and reopening them when they are open).
    void SetInfo(float time);
    bool Open() const;

    void OnCreate() override;
    void Update() override;

private:
    void Close();
    void MoveTo(float x);
    engine::Routine HideAfterClose();
    // The end of the patrol the wings head for (+1 right, -1 left, 0 none yet).
    int heading_ = 0;
    bool closing_ = false;
};
