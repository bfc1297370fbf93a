#pragma once
// Small components of boss templates: a shaking part, objects that live and die with another, an
// attacher that follows another object, a trail or particle effect restarted when switched on, a
// part held upright or spinning, and the mark of an impact effect's kind.
#include "battle/QXEffectManager.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <vector>

namespace engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
class Transform;
} // namespace engine

class QXAnimShake : public engine::Component {
public:
    // The targets being shaken: at most one shaker moves a target at a time.
    static inline std::vector<engine::Ref<engine::Transform>> targets;
    static inline engine::StaticReset statics_{targets};

    engine::Ref<engine::Transform> target;
    float gap = 0.02f;
    engine::Vec3 oriPos;
    float distance = 0.05f;
    bool isUp = false;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Shake();
    // Only the shaker that took the target gives it back.
    bool shaking_ = false;
};

class QXAttachExistance : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    bool enable = true;
    bool disable = true;
    bool destroy = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }
};

class QXAttachTransform : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> attacher;
    float lerpSpeedPos = 0, lerpSpeedRot = 0, lerpSpeedScale = 0;
    engine::Vec3 offsetPos;
    bool position = false;
    bool rotation = false;
    bool scale = false;

    void OnCreate() override;
    void LateUpdate() override;
};

class QXAutoClearTrail : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> tr;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

class QXAutoPlayParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> ps;

    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }
};

class QXKeepRotation : public engine::Component {
public:
    float _oriRot = 0;

    void Start() override;
    void LateUpdate() override;
};

class QXSpin : public engine::Component {
public:
    float speed = 1;

    void Update() override;
};

class QXImpactEffect : public engine::Component {
public:
    ImpactType iType = ImpactType::BulletImpact;

    bool WantsUpdate() const override { return false; }
};
