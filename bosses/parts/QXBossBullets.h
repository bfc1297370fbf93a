#pragma once
// Boss bullets with behaviours the pattern family does not have: a bullet that bursts into a new
// pattern after a random delay (with its reusable burst object), a bullet that bounces off boxes
// marked for it, and the stone a mini boss throws. All of them travel through the object pools.
#include "engine/Component.h"
#include "engine/FieldCodec.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"
#include "engine/physics/Physics2D.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

class QXEBullExplosion;
class VlyBaseShot;
class VlyShotCtrl;

class QXEBull : public engine::Component {
public:
    std::vector<float> explodeDelayRange{0, 0};
    engine::TemplateRef prefabExplosion;
    engine::Ref<QXEBullExplosion> explosion;
    float speedMult = 1;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
    void Explode();
    void Destroy();

private:
    engine::Routine DelayExplode(float seconds);
};

class QXEBullExplosion : public engine::Component {
public:
    // The last angle of every group of bursts, kept for the whole program.
    static inline std::map<std::string, float> currentRotation;
    static inline engine::StaticReset statics_{currentRotation};

    float explosionRotateStep = 0;
    std::string explosionId;
    engine::Ref<engine::ParticleSystem> ps;
    engine::Ref<engine::AudioSource> aSrc;
    engine::Ref<VlyShotCtrl> ctrl;
    engine::Ref<VlyBaseShot> shot;
    float disableDelay = 0;
    engine::Ref<QXEBull> owner;
    float shotOriSpeed = 0;

    bool WantsUpdate() const override { return false; }
    void Explode();

private:
    engine::Routine DisableLater(float seconds);
};

class QXBouncingBullet : public engine::Component {
public:
    // A point this close to (0, 0) stands for no hit.
    static constexpr float NO_POINT = 0.00001f;

    std::string nameFilter = "BoxReflect";
    int layer = engine::Physics2D::ALL_LAYERS;
    float bounceDistance = 0.1f;
    float rayLength = 1;
    float lastDistance = 0;
    float bounceCooldown = 0.1f;
    float curBounceCooldown = -1;
    engine::Vec2 lastHitPoint{0, 0};
    engine::Vec2 lastResult{0, 0};

    void OnEnable() override;
    void Update() override;

    void Init();
    void CastRay();
    void CheckBounce(const engine::RaycastHit2D& hit);
    void Bounce(engine::Vec2 direction);
};

class StoneBullet : public engine::Component {
public:
    static constexpr float PLACED_SECONDS = 2;
    static constexpr float FALL_SECONDS = 1.6f;
    static constexpr float THROW_SECONDS = 0.5f;

    engine::Ref<engine::Transform> mTrans;
    float timeWait = 0;
    bool isFire = false;
    engine::Vec3 target;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;

    void StartMove(engine::Vec3 pos);

private:
    engine::Transform* Moved() const;
};
