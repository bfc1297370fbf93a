#pragma once
// Hazards a boss places that hinder the ship rather than hurt it: a spider web that grows, catches
// the ship and pulls it in for a while through its puller (only one web pulls at a time), the
// strands from a web to the ship, a zone that puts a debuff on the ship, a shield part that
// swallows the ship's bullets, and a short-lived black hole mirrored on the right-hand side.
#include "battle/PlayerController.h"

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/StaticReset.h"

#include <vector>

namespace engine {
class Collider;
class LineRenderer;
class SceneObject;
class Transform;
} // namespace engine

class QXPullPlayer : public engine::Component {
public:
    enum class PullType { linear = 0, additive = 1, elastic = 2 };

    float speed = 1;
    float minSpeed = 0.1f, maxSpeed = 12;
    float standardDistance = 4;
    float spd = 0;
    PullType pullType = PullType::linear;

    void Update() override;
    // The pull speed at a distance from the ship, clamped.
    float PullSpeed(float distance);
};

class QXSpiderWeb : public engine::Component {
public:
    // The web pulling the ship now, if any.
    static inline engine::Ref<QXSpiderWeb> pullingWeb;
    static inline engine::StaticReset statics_{pullingWeb};
    static constexpr float GROW_SECONDS = 0.5f;
    static constexpr float SHRINK_SECONDS = 0.3f;

    engine::Ref<engine::SceneObject> objLink;
    float breakDistance = 4;
    float stickDuration = 3;
    float pullForce = 30;
    float curDur = -1;
    engine::Ref<QXPullPlayer> puller;
    float lifeTime = 4.6f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnContactEnter(engine::Collider* other) override;

    void StartPulling();
    void StopPulling();
    bool IsPulling() const { return curDur > -1; }

private:
    engine::Routine ShrinkAfterLife();
    engine::Vec3 unitScale_{1, 1, 1};
    bool scaleTaken_ = false;
};

class QXSpiderWebLink : public engine::Component {
public:
    std::vector<engine::Ref<engine::LineRenderer>> lrs;

    void Update() override;
};

class QXSetPlayerDebuff : public engine::Component {
public:
    PlayerDebuff debuffType = PlayerDebuff::NONE;
    float duration = 3;

    void OnContactEnter(engine::Collider* other) override;
    bool WantsUpdate() const override { return false; }
};

class QXObstructor : public engine::Component {
public:
    bool boss = true;

    void OnContactEnter(engine::Collider* other) override;
    bool WantsUpdate() const override { return false; }
};

class BlackHole : public engine::Component {
public:
    static constexpr float LIFE_SECONDS = 3;

    engine::Ref<engine::Transform> trap;
    float waitHide = 0;
    engine::Ref<engine::Transform> mTrans;

    void OnCreate() override;
    void OnEnable() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Hide();
};
