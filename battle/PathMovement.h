#pragma once
// A waypoint mover for object templates: point to point at a speed, or a curved path tween,
// relative to the start position; with a jump at the ship and a chase.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/TweenPath.h"

#include <vector>

namespace engine {
class Collider;
class Transform;
} // namespace engine

class PathMovement : public engine::Component {
public:
    // Within this squared distance a waypoint counts as reached.
    static constexpr float REACHED_SQR = 0.0025f;
    static constexpr float CHASE_RETRY = 3;

    bool dynamicStartPoint = false;
    bool cuverPath = false;
    bool LoopPath = true;
    std::vector<engine::Vec3> paths;
    std::vector<engine::Vec3> pathCuvers;
    engine::PathMode pm = engine::PathMode::Full3D;
    engine::PathType pt = engine::PathType::Linear;
    float durationMove = 0;
    float speed = 1;
    engine::Vec3 originalPosition;
    bool originalPositionSet = false;
    bool _active = false;
    int i = 0;
    bool stopEnd = false;
    bool dontMove = false;
    float delayTimeStart = 0;
    bool jumpToChar = false;
    float delayJump = 0;
    bool loopJump = false;
    float jumpDuration = 3;
    bool hitToFly = false;
    bool checkHit = false;
    bool moveToChar = false;
    float timeMoveToChar = 0;
    bool newType = false;
    bool homing = false;
    engine::Vec3 localPos;
    engine::Transform* mTransform = nullptr;

    // The point at t (0..1) of a uniform Catmull-Rom spline through the points (the first and last
    // only steer it). Fewer than four points: along the straight segments.
    static engine::Vec3 GetPoint(const std::vector<engine::Vec3>& gizmoPoints, float t);

    void MoveCuverPath();
    void Jump2();
    void Jump();
    void EndJump();
    void EndMoveLocal();
    void MoveToChar();

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;
};
