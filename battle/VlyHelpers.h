#pragma once
// Small helpers of the bullet-pattern family: an area whose edges end what leaves the play field,
// a bullet flown by its body, a particle effect that removes itself when spent, an explosion that
// removes itself when its animation ends, and a body made kinematic at creation.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class BoxCollider2D;
class Collider;
class SceneObject;
} // namespace engine

class VlyDestroyArea : public engine::Component {
public:
    bool _UseCenterCollider = false;
    engine::Ref<engine::BoxCollider2D> _ColCenter, _ColTop, _ColBottom, _ColRight, _ColLeft;

    // Ends what crossed the area's border: a bullet goes back to its pool, anything else not of the
    // ship is destroyed.
    static void CheckObject(engine::SceneObject* go);

    void Start() override;
    void OnContactEnter(engine::Collider* other) override;
    void OnContactExit(engine::Collider* other) override;
    bool WantsUpdate() const override { return false; }
};

class VlySimpleBullet : public engine::Component {
public:
    int _Power = 1;
    float _Speed = 10;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

class VlyAutoDespawnParticle : public engine::Component {
public:
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine CheckAlive();
};

class VlyExplosion : public engine::Component {
public:
    // Animation event at the end of the explosion.
    void OnAnimationFinish();
    bool WantsUpdate() const override { return false; }
};

class VlyNonKinematic2D : public engine::Component {
public:
    engine::Transform* _Transform = nullptr;
    void OnCreate() override;
    bool WantsUpdate() const override { return false; }
};
