#pragma once
// The bomb enemy "EnemyBomb": it drops in to a set height, later swings down to a random one with
// its warning animation, and explodes into a ring of bullets; it may run its own shield cycle.
// Every spawn from the pool plays the sequence again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
} // namespace engine

class Enemy;
class VlyShotCtrl;

class EnemySpecial : public engine::Component {
public:
    static constexpr float END_LOW = -2.5f, END_HIGH = 1.5f;

    engine::Ref<Enemy> enemy;
    engine::Ref<engine::SceneObject> body;
    bool isShield = false;
    float timeDelayShield = 0;
    engine::Ref<engine::Animator> animBomb;
    float posYStart = 0;
    float posYEnd = 0;
    bool isDestroyAtt = false;
    float timeDelayDestroy = 0;
    float timeDelayStartMove = 0;
    float timeStartMove = 0;
    engine::Ref<engine::SceneObject> objShield;
    engine::Ref<VlyShotCtrl> gunAttack;
    float waitDelayShield = 0;
    float waitDelayDestroy = 0;
    float waitHide = 0.1f;
    engine::Transform* mTrans = nullptr;
    float time = 0;
    int moveStep = 0;

    engine::Routine WaitDelayShield();
    engine::Routine WaitDestroy();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    static constexpr bool HANDLES_NO_CONTACTS = true;

private:
    bool started_ = false;
};
