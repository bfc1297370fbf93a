/*
 * Every frame Update scrolls the beam's texture, then looks for something to end the beam on. A
 * hit goes to SetLaserEndToTargetLocation, a miss or ignored collisions to SetDefaultLength, and
 * both finish in LayArc, so line, arc and sparks are laid out afresh each time. HitEvent runs
 * beside this as a routine and uses waitingForTriggerTime to space out the event. SetLaserState
 * switches the whole effect, and while it is off Update does nothing.
 */
#include "battle/LineBasedLaser.h"

#include "battle/PlayerController.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/LayerMask.h"

#include <algorithm>
#include <cmath>

using namespace engine;

NR_COMPONENT(LineBasedLaser) {
    type.Field("laserLineRenderer", &LineBasedLaser::laserLineRenderer)
        .Field("laserArcRenderer", &LineBasedLaser::laserArcRenderer)
        .Field("hitSparkParticleSystem", &LineBasedLaser::hitSparkParticleSystem)
        .Field("laserActive", &LineBasedLaser::laserActive)
        .Field("ignoreCollisions", &LineBasedLaser::ignoreCollisions)
        .Field("useArc", &LineBasedLaser::useArc)
        .Field("maxLaserRaycastDistance", &LineBasedLaser::maxLaserRaycastDistance)
        .Field("laserTexOffsetSpeed", &LineBasedLaser::laserTexOffsetSpeed)
        .Field("startLaserTextureXScale", &LineBasedLaser::startLaserTextureXScale)
        .Field("collisionTriggerInterval", &LineBasedLaser::collisionTriggerInterval)
        .Field("sub1", &LineBasedLaser::sub1)
        .Field("sub2", &LineBasedLaser::sub2)
        .Field("sub3", &LineBasedLaser::sub3)
        .Field("sub4", &LineBasedLaser::sub4);
}

namespace {
// The beam's own space is stretched by two thirds along its length: 1.5 units there make one in
// the world, so the beam ends where its rays met something.
constexpr float LENGTH_IN_OWN_SPACE = 1.5f;

bool ShipFive() { return PlayerController::typeBull == 4; }

void Show(const Ref<SceneObject>& obj, bool show) {
    if (SceneObject* go = obj.Get()) go->SetActive(show);
}
} // namespace

// LayArc hands both bounds to std::clamp, which needs maxYdown to be no greater than maxYup.
void LineBasedLaser::SetArcY(float maxYdown, float maxYup) {
    laserArcMaxYDown = maxYdown;
    laserArcMaxYUp = maxYup;
}

// Levels below 3 show none of the four, 3 to 6 show the first two, 7 to 11 show them all. A level
// above 11 leaves them as they were.
void LineBasedLaser::ActiveSubList(int level) {
    if (level > 11) return;
    const bool inner = level >= 3, outer = level >= 7;
    Show(sub1, inner);
    Show(sub2, inner);
    Show(sub3, outer);
    Show(sub4, outer);
}

void LineBasedLaser::SetLaserState(bool active) {
    laserActive = active;
    if (LineRenderer* line = laserLineRenderer.Get()) line->SetEnabled(active);
    if (LineRenderer* arc = laserArcRenderer.Get()) arc->SetEnabled(active && useArc);
    // Update returns early once the beam is off, so running sparks have to be stopped here.
    if (!active)
        if (ParticleSystem* sparks = hitSparkParticleSystem.Get()) sparks->Stop();
}

void LineBasedLaser::Update() {
    if (!laserActive) return;
    LineRenderer* line = laserLineRenderer.Get();
    if (line) line->textureOffset = {laserTextureOffset, 0};
    // Scaled by the frame time, so the scroll keeps its pace at any frame rate: speed 2 over 0.02
    // seconds moves the texture by 0.04.
    laserTextureOffset -= laserTexOffsetSpeed * Time::deltaTime();
    if (ignoreCollisions) {
        SetDefaultLength();
        return;
    }
    Transform* t = transform();
    Vec2 from = t->position().xy();
    Vec2 along = t->right().xy();
    // Half the spread of the rays grows with the level: at level 5 the outer two start 0.2 to
    // either side.
    float side = 0.1f + 0.02f * static_cast<float>(PlayerController::levelBull);
    int mask = LayerMask::GetMask("Enemy");
    // The order decides: the middle ray wins even when a side ray would meet something nearer. The
    // side origins are shifted along the world's x, whatever way the beam points.
    for (Vec2 origin : {from, Vec2{from.x - side, from.y}, Vec2{from.x + side, from.y}}) {
        if (RaycastHit2D hit = Physics2D::Raycast(origin, along, maxLaserRaycastDistance, mask)) {
            SetLaserEndToTargetLocation(hit);
            if (!waitingForTriggerTime) StartRoutine(HitEvent(hit));
            return;
        }
    }
    SetDefaultLength();
}

// The hit is taken by value because the routine outlives the loop variable in Update that it was
// made from.
Routine LineBasedLaser::HitEvent(RaycastHit2D hit) {
    waitingForTriggerTime = true;
    OnLaserHitTriggered.Invoke(hit);
    co_await Wait(collisionTriggerInterval);
    waitingForTriggerTime = false;
}

void LineBasedLaser::SetDefaultLength() {
    float D = maxLaserRaycastDistance;
    if (LineRenderer* line = laserLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, {0, 0, 0});
        line->SetPosition(1, {LENGTH_IN_OWN_SPACE * D, 0, 0});
        // The texture scale grows with the length, so the pattern repeats at the same density
        // instead of stretching.
        laserTextureXScale = D * startLaserTextureXScale;
        line->textureScale = {laserTextureXScale, 1};
    }
    LayArc(D);
    if (ParticleSystem* sparks = hitSparkParticleSystem.Get(); sparks && sparks->isPlaying()) sparks->Stop();
}

void LineBasedLaser::SetLaserEndToTargetLocation(const RaycastHit2D& hit) {
    Vec2 start = transform()->position().xy();
    float D = Vec2::Distance(start, hit.point);
    const bool five = ShipFive();
    if (LineRenderer* line = laserLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetPosition(0, {0, 0, 0});
        // Other ships' beams reach a little into the target: a distance of 4 ends at 6.2 here, but
        // at 6 when ShipFive holds.
        line->SetPosition(1, {LENGTH_IN_OWN_SPACE * D + (five ? 0.0f : 0.2f), 0, 0});
        laserTextureXScale = (five ? D : D + 0.2f) * startLaserTextureXScale;
        line->textureScale = {laserTextureXScale, 1};
    }
    LayArc(D);
    if (ParticleSystem* sparks = hitSparkParticleSystem.Get()) {
        sparks->transform()->SetPosition({hit.point.x, hit.point.y + (five ? 0.04f : 0.1f), 0});
        // This runs on every frame of contact, so sparks already playing are left to go on.
        if (!sparks->isPlaying()) sparks->Play();
    }
}

void LineBasedLaser::LayArc(float D) {
    LineRenderer* arc = laserArcRenderer.Get();
    if (!arc) return;
    if (!useArc) {
        arc->SetEnabled(false);
        return;
    }
    arc->SetEnabled(true);
    // At least two points are needed, one for the start and one for the end. A length of 12.8
    // gives 12 points: eleven at steps of 1.2, up to 12, and the last at 12.8.
    laserArcSegments = std::max(2, static_cast<int>(D));
    arc->SetPositionCount(laserArcSegments);
    float t = Time::time();
    for (int i = 0; i + 1 < laserArcSegments; ++i) {
        // A new random rate for each point and frame makes the arc flicker. The sine runs from -1
        // to 1, so with the default bounds a value of 0.8 is cut to 0.15.
        float y = std::sin(t * wobble_.Range(0.5f, 1.3f) + static_cast<float>(i));
        arc->SetPosition(i, {1.2f * static_cast<float>(i), std::clamp(y, laserArcMaxYDown, laserArcMaxYUp), 0});
    }
    // The end point gets no wobble, so the arc closes on the beam's axis.
    arc->SetPosition(laserArcSegments - 1, {D, 0, 0});
}
