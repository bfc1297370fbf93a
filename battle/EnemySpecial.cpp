/*
 * Runs the bomb enemy as a timed sequence. OnEnable resets it for each spawn, Update steps it
 * through two moves by way of moveStep, and the second move starts WaitDestroy, which sets off the
 * blast and then gives the object back. The shield picture blinks in a loop of its own, beside the
 * sequence. Start copies the two wait times that the routines use.
 */
#include "battle/EnemySpecial.h"

#include "battle/Enemy.h"
#include "battle/VlyShotCtrl.h"
#include "core/PoolUtils.h"

#include "engine/Pool.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(EnemySpecial) {
    type.Field("enemy", &EnemySpecial::enemy)
        .Field("body", &EnemySpecial::body)
        .Field("isShield", &EnemySpecial::isShield)
        .Field("timeDelayShield", &EnemySpecial::timeDelayShield)
        .Field("animBomb", &EnemySpecial::animBomb)
        .Field("posYStart", &EnemySpecial::posYStart)
        .Field("isDestroyAtt", &EnemySpecial::isDestroyAtt)
        .Field("timeDelayDestroy", &EnemySpecial::timeDelayDestroy)
        .Field("timeDelayStartMove", &EnemySpecial::timeDelayStartMove)
        .Field("timeStartMove", &EnemySpecial::timeStartMove)
        .Field("objShield", &EnemySpecial::objShield)
        .Field("gunAttack", &EnemySpecial::gunAttack);
}

void EnemySpecial::OnEnable() {
    // A bomb taken from the pool again starts over: body shown, a new end height, timer at zero.
    time = 0;
    moveStep = 0;
    posYEnd = Random::Range(END_LOW, END_HIGH);
    if (SceneObject* b = body.Get()) b->SetActive(true);
    if (Animator* anim = animBomb.Get()) anim->SetEnabled(false);
    // On the first enable Start has not run yet: the waits are not copied, and Start launches the
    // shield loop itself. Returning here keeps that loop from being started twice. Later spawns
    // need the health refilled, because WaitDestroy left it at 0.
    if (!started_) return;
    if (Enemy* e = enemy.Get()) e->SetHealth(e->maxHp);
    if (isShield) StartRoutine(WaitDelayShield());
}

void EnemySpecial::Start() {
    started_ = true;
    if (!enemy) enemy = GetComponent<Enemy>();
    mTrans = transform();
    waitDelayShield = timeDelayShield;
    waitDelayDestroy = timeDelayDestroy;
    if (isShield) StartRoutine(WaitDelayShield());
}

Routine EnemySpecial::WaitDelayShield() {
    // Only the picture: this shield does not turn bullets away.
    for (;;) {
        co_await Wait(waitDelayShield);
        if (SceneObject* s = objShield.Get()) s->SetActive(true);
        co_await Wait(waitDelayShield);
        if (SceneObject* s = objShield.Get()) s->SetActive(false);
    }
}

void EnemySpecial::Update() {
    if (!isDestroyAtt) return;
    time += Time::deltaTime();
    // The timer restarts at each spawn and again after this step, so timeStartMove counts from the
    // first move and not from the spawn. With timeDelayStartMove 2 and timeStartMove 3, the second
    // move begins about 5 seconds after the spawn.
    if (time >= timeDelayStartMove && moveStep == 0) {
        Tweens::MoveY(mTrans, posYStart, 1);
        time = 0;
        moveStep = 1;
    }
    if (time >= timeStartMove && moveStep == 1) {
        if (Animator* anim = animBomb.Get()) anim->SetEnabled(true);
        Tweens::MoveY(mTrans, posYEnd, timeDelayDestroy);
        StartRoutine(WaitDestroy());
        moveStep = 2;
    }
}

Routine EnemySpecial::WaitDestroy() {
    // This wait is as long as the downward move, so the blast comes as the bomb arrives. It was
    // copied in Start; a later change of timeDelayDestroy alters the move but not this wait.
    co_await Wait(waitDelayDestroy);
    if (SceneObject* b = body.Get()) b->SetActive(false);
    PoolUtils::Spawn("EffHitBull8", mTrans->position(), 0);
    if (VlyShotCtrl* gun = gunAttack.Get()) gun->StartShotRoutine();
    co_await Wait(waitHide);
    // Spent, not killed: no death sequence, no pickup, no change to the wave's count.
    Enemy* e = enemy.Get();
    if (e) e->SetHealth(0);
    if (e && e->enemyOld) {
        engine::Destroy(object());
        co_return;
    }
    // An object that no pool owns is only switched off, so it still exists afterwards.
    if (Pool* owner = Pool::Owner(object())) owner->Despawn(object());
    else object()->SetActive(false);
}
