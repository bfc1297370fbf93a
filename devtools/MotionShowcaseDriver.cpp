/*
 * Starts tweens in Start and watches physics bodies in Update. Jump and pulse loop by themselves,
 * while the path is a chain of single tweens: StartPathLeg launches one, its completion calls
 * FinishPathLeg, and that starts the leg in the other direction. Start has to record the target's
 * and the faller's first positions before anything moves them, because the way back and the reset
 * both return to those points.
 */
#include "devtools/MotionShowcaseDriver.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace devtools {
using namespace engine;

namespace {
// Close enough to call the path's end reached: far below a pixel (0.01 units).
constexpr float END_TOLERANCE = 1e-3f;
}

void MotionShowcaseDriver::Start() {
    if (SceneObject* target = pathTarget.Get(); target && !pathWaypoints.empty()) {
        pathStart_ = target->transform()->position();
        if (LineRenderer* line = pathLine.Get()) {
            std::vector<Vec3> points{pathStart_};
            points.insert(points.end(), pathWaypoints.begin(), pathWaypoints.end());
            TweenPath curve;
            // The tween gets the same curve type and resolution, so the drawn line matches the
            // walk. The start point is added in front because the waypoints do not contain it.
            curve.Build(points, PathType::CatmullRom, false, pathResolution);
            // Eight samples per point: a start and two waypoints give 24 steps, so 25 positions
            // with both ends included.
            const int samples = 8 * static_cast<int>(points.size());
            std::vector<Vec3> drawn;
            for (int i = 0; i <= samples; ++i) drawn.push_back(curve.Evaluate(static_cast<float>(i) / samples));
            line->useWorldSpace = true;
            line->SetPositions(drawn);
        }
        StartPathLeg(true);
    }
    if (SceneObject* target = jumpTarget.Get()) {
        Tweens::Jump(target->transform(), jumpTo, jumpPower, jumpHops, jumpDuration)
            .SetEase(Ease::Linear)
            .SetLoops(-1, LoopType::Yoyo);
    }
    if (SceneObject* target = pulseTarget.Get()) {
        // The goal is relative to the scale the target has now: 2 with a pulseScale of 1.3 swings
        // between 2 and 2.6.
        Tweens::Scale(target->transform(), target->transform()->localScale() * pulseScale, pulseDuration)
            .SetEase(Ease::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    if (Rigidbody2D* body = faller.Get()) {
        fallerStart_ = body->position();
        fallerKnown_ = true;
    }
}

void MotionShowcaseDriver::StartPathLeg(bool outward) {
    SceneObject* target = pathTarget.Get();
    if (!target) return;
    // The way back runs through the same points in reverse, ending where the target began.
    std::vector<Vec3> points = pathWaypoints;
    if (!outward) {
        // With waypoints A, B, C the target stands on C, so the list becomes B, A, start. A single
        // waypoint leaves just the start. The +1 needs at least one waypoint, which Start checks
        // before the first leg.
        points.assign(pathWaypoints.rbegin() + 1, pathWaypoints.rend());
        points.push_back(pathStart_);
    }
    Vec3 end = points.back();
    Tweens::Path(target->transform(), points, pathDuration, PathType::CatmullRom, PathMode::Ignore, pathResolution)
        .SetEase(Ease::InOutQuad)
        .OnComplete([self = Ref<MotionShowcaseDriver>(this), outward, end] {
            // The tween belongs to the target, which may outlive this driver.
            MotionShowcaseDriver* driver = self.Get();
            if (!driver) return;
            driver->FinishPathLeg(outward, end);
        });
}

void MotionShowcaseDriver::FinishPathLeg(bool outward, Vec3 end) {
    // Only outward legs are measured and counted, so one lap stands for one arrival at the last
    // waypoint.
    if (outward) {
        Vec3 at = pathTarget ? pathTarget->transform()->position() : Vec3{};
        float miss = std::hypot(at.x - end.x, at.y - end.y, at.z - end.z);
        Prefs::SetString(pathEndKey, miss <= END_TOLERANCE ? "reached" : "missed");
        Prefs::SetInt(pathLapsKey, Prefs::GetInt(pathLapsKey, 0) + 1);
        if (miss > END_TOLERANCE) Log::Warn("showcase path ended {} units from its last waypoint", miss);
    }
    StartPathLeg(!outward);
}

void MotionShowcaseDriver::Update() {
    // fallerKnown_ keeps a body assigned after Start from being sent to a position that was never
    // recorded.
    if (Rigidbody2D* body = faller.Get(); body && fallerKnown_ && body->position().y < fallerFloorY) {
        body->SetPosition(fallerStart_);
        // Moving the body alone would let it keep its fall speed and spin, so both are cleared
        // with the position.
        body->SetVelocity(Vec2{});
        body->SetAngularVelocity(0);
    }
    for (auto& ref : bouncers) {
        Rigidbody2D* body = ref.Get();
        if (!body) continue;
        float x = body->position().x;
        Vec2 v = body->velocity();
        // The sign test turns a body once per crossing. With bounceX 3, a body at 3.2 moving at +2
        // gets -2; if it is still at 3.1 a frame later, it already heads inward and is left alone.
        if ((x > bounceX && v.x > 0) || (x < -bounceX && v.x < 0)) body->SetVelocity({-v.x, v.y});
    }
}

NR_COMPONENT(MotionShowcaseDriver) {
    type.Field("pathTarget", &MotionShowcaseDriver::pathTarget)
        .Field("pathWaypoints", &MotionShowcaseDriver::pathWaypoints)
        .Field("pathDuration", &MotionShowcaseDriver::pathDuration)
        .Field("pathResolution", &MotionShowcaseDriver::pathResolution)
        .Field("pathLine", &MotionShowcaseDriver::pathLine)
        .Field("pathEndKey", &MotionShowcaseDriver::pathEndKey)
        .Field("pathLapsKey", &MotionShowcaseDriver::pathLapsKey)
        .Field("jumpTarget", &MotionShowcaseDriver::jumpTarget)
        .Field("jumpTo", &MotionShowcaseDriver::jumpTo)
        .Field("jumpPower", &MotionShowcaseDriver::jumpPower)
        .Field("jumpHops", &MotionShowcaseDriver::jumpHops)
        .Field("jumpDuration", &MotionShowcaseDriver::jumpDuration)
        .Field("pulseTarget", &MotionShowcaseDriver::pulseTarget)
        .Field("pulseScale", &MotionShowcaseDriver::pulseScale)
        .Field("pulseDuration", &MotionShowcaseDriver::pulseDuration)
        .Field("faller", &MotionShowcaseDriver::faller)
        .Field("fallerFloorY", &MotionShowcaseDriver::fallerFloorY)
        .Field("bouncers", &MotionShowcaseDriver::bouncers)
        .Field("bounceX", &MotionShowcaseDriver::bounceX);
}

} // namespace devtools
