#pragma once
// A laser beam drawn by a line with a scrolling texture and a wobbling arc along it, ending at the
// first enemy three rays of its own meet, with sparks where it hits. Its arc bounds and four
// sub-effects follow the ship's power. It only draws: the damage comes from the ship's own rays.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class SceneObject;
} // namespace engine

class LineBasedLaser : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> laserLineRenderer;
    engine::Ref<engine::LineRenderer> laserArcRenderer;
    engine::Ref<engine::ParticleSystem> hitSparkParticleSystem;
    bool laserActive = true;
    bool ignoreCollisions = false;
    bool useArc = true;
    float maxLaserRaycastDistance = 12.8f;
    float laserTextureOffset = 0;
    float laserTexOffsetSpeed = 2;
    float startLaserTextureXScale = 1;
    float laserTextureXScale = 1;
    int laserArcSegments = 0;
    float laserArcMaxYDown = -0.15f, laserArcMaxYUp = 0.15f;
    engine::Ref<engine::SceneObject> sub1, sub2, sub3, sub4;
    float collisionTriggerInterval = 0.25f;
    bool waitingForTriggerTime = false;
    // Raised at most once per collisionTriggerInterval while the beam ends on something.
    engine::Event<const engine::RaycastHit2D&> OnLaserHitTriggered;

    void SetArcY(float maxYdown, float maxYup);
    void ActiveSubList(int level);
    void SetLaserState(bool active);
    void SetLaserEndToTargetLocation(const engine::RaycastHit2D& hit);

    void Update() override;

private:
    void SetDefaultLength();
    void LayArc(float length);
    engine::Routine HitEvent(engine::RaycastHit2D hit);
    // The arc's wobble only decorates: it draws from a generator of its own, never the game's.
    engine::RandomGenerator wobble_{0x1A5E7u};
};
