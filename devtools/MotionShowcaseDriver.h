#pragma once
// Drives the motion showcase scene from data: starts its tweens (a Catmull-Rom path walked out and
// back, a hopping jump, a pulsing scale) and keeps its bodies in view (a falling body put back at
// its start, kinematic bodies turned back at the sides). Every part is optional: an empty target
// leaves it out, so one copy can run the tweens and another the bodies.
//
// After every outward leg of the path it writes pathEndKey := "reached" when the object stands on
// the last waypoint (else "missed"), and raises pathLapsKey.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class LineRenderer;
class Rigidbody2D;
} // namespace engine

namespace devtools {

class MotionShowcaseDriver : public engine::Component {
public:
    // Path: from where the target stands through the waypoints (world space), then back again.
    engine::Ref<engine::SceneObject> pathTarget;
    std::vector<engine::Vec3> pathWaypoints;
    float pathDuration = 2;
    int pathResolution = 10;
    engine::Ref<engine::LineRenderer> pathLine; // when set, shows the curve the target walks
    std::string pathEndKey = "MotionPathEnd";
    std::string pathLapsKey = "MotionPathLaps";

    // Jump: hops to jumpTo and back, for ever.
    engine::Ref<engine::SceneObject> jumpTarget;
    engine::Vec3 jumpTo;
    float jumpPower = 1;
    int jumpHops = 1;
    float jumpDuration = 1;

    // Pulse: scales to pulseScale and back, for ever.
    engine::Ref<engine::SceneObject> pulseTarget;
    float pulseScale = 1.3f;
    float pulseDuration = 0.5f;

    // Bodies.
    engine::Ref<engine::Rigidbody2D> faller; // back to its start, at rest, once below fallerFloorY
    float fallerFloorY = -5;
    std::vector<engine::Ref<engine::Rigidbody2D>> bouncers; // x velocity turned back beyond +-bounceX
    float bounceX = 3;

    void Start() override;
    void Update() override;

private:
    void StartPathLeg(bool outward);
    void FinishPathLeg(bool outward, engine::Vec3 end);

    engine::Vec3 pathStart_;
    engine::Vec2 fallerStart_;
    bool fallerKnown_ = false;
};

} // namespace devtools
