/*
 * Moves an object along waypoints stored as offsets from its start position, either by steps in
 * Update or through one path tween. Start fixes originalPosition, which both ways build on. The
 * end of a path can lead to a jump at the ship or a chase, and completion callbacks carry the
 * sequence on. checkHit ties this to contacts: a finished path tween or jump raises it when
 * hitToFly is set, and a bullet hit spends it on a new jump.
 */
#include "battle/PathMovement.h"

#include "battle/ChaseMove.h"
#include "battle/PlayerController.h"

#include "engine/SceneObject.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

using engine::Tweens;
using engine::Vec3;

NR_COMPONENT(PathMovement) {
    type.Field("dynamicStartPoint", &PathMovement::dynamicStartPoint)
        .Field("cuverPath", &PathMovement::cuverPath)
        .Field("LoopPath", &PathMovement::LoopPath)
        .Field("paths", &PathMovement::paths)
        .Field("pm", &PathMovement::pm)
        .Field("pt", &PathMovement::pt)
        .Field("durationMove", &PathMovement::durationMove)
        .Field("speed", &PathMovement::speed)
        .Field("stopEnd", &PathMovement::stopEnd)
        .Field("delayTimeStart", &PathMovement::delayTimeStart)
        .Field("jumpToChar", &PathMovement::jumpToChar)
        .Field("delayJump", &PathMovement::delayJump)
        .Field("loopJump", &PathMovement::loopJump)
        .Field("jumpDuration", &PathMovement::jumpDuration)
        .Field("hitToFly", &PathMovement::hitToFly)
        .Field("moveToChar", &PathMovement::moveToChar)
        .Field("timeMoveToChar", &PathMovement::timeMoveToChar)
        .Field("newType", &PathMovement::newType)
        .Field("homing", &PathMovement::homing)
        .Method("MoveCuverPath", &PathMovement::MoveCuverPath)
        .Method("Jump", &PathMovement::Jump)
        .Method("MoveToChar", &PathMovement::MoveToChar);
}

namespace {
} // namespace

Vec3 PathMovement::GetPoint(const std::vector<Vec3>& pts, float t) {
    int n = static_cast<int>(pts.size());
    if (n == 0) return {};
    if (n < 4) {
        // Too few points for the spline (it would read past the end): walk the segments instead.
        if (n == 1) return pts[0];
        // Spreads t over n - 1 segments: three points and t = 0.75 give f = 1.5, so k = 1 and the
        // result is halfway between points 1 and 2. The cap at n - 2 keeps pts[k + 1] valid at t =
        // 1.
        float f = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n - 1);
        int k = std::min(static_cast<int>(std::floor(f)), n - 2);
        return Vec3::Lerp(pts[k], pts[k + 1], f - static_cast<float>(k));
    }
    int sections = n - 3;
    // Six points make 3 sections: t = 0.5 scales to 1.5, so cur = 1 and u = 0.5. At t = 1 the cap
    // holds cur at 2 with u = 1, which lands exactly on point 4, the last but one.
    int cur = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), sections - 1);
    cur = std::max(cur, 0);
    float u = t * static_cast<float>(sections) - static_cast<float>(cur);
    const Vec3& a = pts[cur];
    const Vec3& b = pts[cur + 1];
    const Vec3& c = pts[cur + 2];
    const Vec3& d = pts[cur + 3];
    return ((a * -1 + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (c - a) * u + b * 2) *
           0.5f;
}

void PathMovement::OnCreate() { mTransform = transform(); }

void PathMovement::Start() {
    _active = true;
    if (paths.empty()) return;
    // A base that is already set is kept, so the waypoints do not shift to wherever the object
    // stands now.
    if (!originalPositionSet) {
        originalPosition = mTransform->position();
        originalPositionSet = true;
    }
    int k = std::clamp(i, 0, static_cast<int>(paths.size()) - 1);
    // With dynamicStartPoint the object stays where it is and travels to the waypoint instead of
    // starting on it.
    if (!dynamicStartPoint) mTransform->SetPosition(originalPosition + paths[k]);
    if (cuverPath) {
        pathCuvers.clear();
        // The tween gets absolute points: base (2, 5, 0) and offset (1, -3, 0) give (3, 2, 0).
        for (const Vec3& p : paths) pathCuvers.push_back(p + originalPosition);
        CallLater(&PathMovement::MoveCuverPath, delayTimeStart);
    }
}

void PathMovement::Update() {
    if (dontMove || paths.empty()) return;
    // The field itself is the countdown, so it no longer holds the configured delay once Update
    // has run.
    delayTimeStart -= engine::Time::deltaTime();
    if (delayTimeStart > 0) return;
    int n = static_cast<int>(paths.size());
    if (i < 0 || i >= n) return; // past the last waypoint with neither loop nor stop: stays put
    Vec3 target = originalPosition + paths[i];
    Vec3 pos = mTransform->position();
    // The limit is 0.05 squared, so 0.05 units away is close enough.
    if ((pos - target).SqrLength() < REACHED_SQR) {
        ++i;
        if (i >= n) {
            if (LoopPath) i = 0;
            // Wins over LoopPath: i is back at 0, but the next Update returns at the top.
            if (stopEnd) dontMove = true;
            if (jumpToChar) CallLater(&PathMovement::Jump, delayJump);
        }
        return;
    }
    // The tween owns the position here; Update only counts the waypoints it sees reached.
    if (cuverPath) return;
    Vec3 delta = target - pos;
    float step = speed * engine::Time::deltaTime();
    float len = delta.Length();
    // Lands on the target rather than overshooting: with a step of 0.1, a target 0.08 away is
    // reached at once, while one 0.4 away is approached by a quarter of the distance.
    mTransform->SetPosition(len <= step || len == 0 ? target : pos + delta * (step / len));
}

void PathMovement::MoveCuverPath() {
    engine::PathOptions o;
    o.type = pt;
    o.mode = pm;
    o.resolution = 10;
    engine::Tween t = Tweens::Path(mTransform, pathCuvers, durationMove, o).SetEase(engine::Ease::Linear);
    if (LoopPath) t.SetLoops(1000, engine::LoopType::Restart);
    t.OnComplete([this] { Jump2(); });
}

void PathMovement::Jump2() {
    if (moveToChar) MoveToChar();
    if (hitToFly) checkHit = true;
}

void PathMovement::Jump() {
    if (!jumpToChar) return;
    // Where EndJump returns to. It is kept in local space, so the return still fits if the parent
    // moves during the jump.
    localPos = mTransform->localPosition();
    PlayerController* ship = PlayerController::Instance();
    if (!ship) return;
    Tweens::Jump(mTransform, ship->transform()->position(), mTransform->position().y + 1, 1, jumpDuration)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] { EndJump(); });
}

void PathMovement::EndJump() {
    Tweens::LocalMove(mTransform, localPos, 1).OnComplete([this] { EndMoveLocal(); });
    // Counted from the landing, alongside the one-second return: a delayJump of 3 leaves about 2
    // seconds at rest.
    if (loopJump) CallLater(&PathMovement::Jump, delayJump);
}

void PathMovement::EndMoveLocal() {
    if (hitToFly) checkHit = true;
}

void PathMovement::MoveToChar() {
    PlayerController* ship = PlayerController::Instance();
    if (!ship) {
        CallLater(&PathMovement::MoveToChar, CHASE_RETRY);
        return;
    }
    // Varies the time by up to half a second, never below zero: 0.3 gives 0 to 0.8. The callback
    // re-enters MoveToChar, which looks up the ship's position afresh.
    float duration = std::max(0.0f, timeMoveToChar + engine::Random::Range(-0.5f, 0.5f));
    StartChaseMove(mTransform, ship->transform()->position(), duration, newType, {-0.8f, 0.4f, 0.2f},
                   [this] { MoveToChar(); });
}

void PathMovement::OnContactEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("bull") || !checkHit) return;
    // Jump returns at once without this flag, so a hit sets it even on an object that was not set
    // up to jump.
    jumpToChar = true;
    Jump();
    checkHit = false;
}
