#pragma once
// Small scripted components of boss templates: fixed cycles that switch a boss's animation states
// or weapons, reactions to the boss's health, the end-of-boss hook of the boss modes, and
// decoration. Methods without callers are bound to the animation events of the boss templates.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

#include <vector>

namespace engine {
class Animator;
class SceneObject;
class Transform;
} // namespace engine

class Enemy;
class VlyShotCtrl;

// Grows into its second stage, once, at half health.
class Boss120Controller : public engine::Component {
public:
    engine::Ref<Enemy> enemy;
    engine::Ref<engine::Transform> bossTrans;
    engine::Ref<engine::Animator> animBoss;
    bool isChangeState = false;
    engine::Vec3 scaleBoss;

    void Start() override;
    void Update() override;

private:
    engine::Routine GrowLater();
};

// Cycles the animator's "State" through its weapon stages; the clips switch the guns.
class Boss128controller : public engine::Component {
public:
    engine::Ref<engine::Animator> animBoss;
    engine::Ref<engine::SceneObject> Gun1, Gun2, Gun3;
    engine::Ref<VlyShotCtrl> vlyGUn1, vlyGUn2, vlyGUn3;

    void Start() override;
    bool WantsUpdate() const override { return false; }

    void SetActivceGun1();
    void SetActivceGun2();
    void SetActivceGun3();
    void SetinActivceGun1();
    void SetinActivceGun2();
    void SetinActivceGun3();

private:
    engine::Routine StateCycle();
};

// A laser that warns, fires for a while and waits, turn after turn.
class BossLaserControl : public engine::Component {
public:
    static constexpr float WARNING_SECONDS = 2;

    engine::Ref<engine::SceneObject> obNotiLaser, obLaser;
    float timeDelayStart = 0, timeNextTurn = 0, timeLife = 0;

    void Start() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Turns();
};

// The boss of a boss-mode or world-boss level: its going away is the win.
class BossCampain : public engine::Component {
public:
    static constexpr float SOUND_GAP = 5;

    float waitSound = 0;

    void OnCreate() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Sound();
    void EndBoss();
};

// Shows the half-health guns below half the starting health.
class ctrl_gun : public engine::Component {
public:
    engine::Ref<Enemy> currentBoss;
    std::vector<engine::Ref<engine::SceneObject>> Gun50, Gun100;
    float hp = 0, maxhp = 0;

    void Start() override;
    void Update() override;
};

class tazo_rotate : public engine::Component {
public:
    float rotate_x = 0, rotate_y = 0, rotate_z = 0;

    void Update() override;
};

class StartAnimBoss : public engine::Component {
public:
    engine::Ref<engine::Animator> mAnimatior;

    void OnEnable() override;
    bool WantsUpdate() const override { return false; }
};

// A marker with no behaviour.
class Nightmare : public engine::Component {
public:
    bool WantsUpdate() const override { return false; }
};
