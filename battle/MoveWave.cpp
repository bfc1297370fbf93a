/*
 * Holds back until the SpawnEnemy on the same object reports startCheckEnd, then runs a chain of
 * linear tweens on the local position. Update acts once and starts the delay routine, Move makes
 * the first leg to min, and its completion callback picks either a one-axis yoyo or the two-axis
 * chain that keeps renewing itself. Without a spawner the wait is skipped and only delayTime
 * applies.
 */
#include "battle/MoveWave.h"

#include "battle/SpawnEnemy.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(MoveWave) {
    type.Field("min", &MoveWave::min)
        .Field("max", &MoveWave::max)
        .Field("delayTime", &MoveWave::delayTime)
        .Field("speed", &MoveWave::speed)
        .Field("moveX", &MoveWave::moveX)
        .Field("moveY", &MoveWave::moveY)
        .Method("Move", &MoveWave::Move)
        .Method("StartMove", &MoveWave::StartMove)
        .Method("AllMove", &MoveWave::AllMove);
}

void MoveWave::OnCreate() { mTransform = transform(); }

void MoveWave::Start() { spe = GetComponent<SpawnEnemy>(); }

void MoveWave::Update() {
    if (checkMove) return;
    SpawnEnemy* spawner = spe.Get();
    if (spawner && !spawner->startCheckEnd) return;
    // Set before the routine starts, so later frames return at the top and the wave gets a single
    // delay.
    checkMove = true;
    StartRoutine(MoveAfterDelay());
}

Routine MoveWave::MoveAfterDelay() {
    co_await Wait(delayTime);
    Move();
}

void MoveWave::Move() {
    if (moveX) Tweens::LocalMoveX(mTransform, min, speed).SetEase(Ease::Linear).OnComplete([this] { StartMove(); });
    if (moveY) Tweens::LocalMoveY(mTransform, min, speed).SetEase(Ease::Linear).OnComplete([this] { StartMove(); });
}

void MoveWave::StartMove() {
    if (moveX && moveY) {
        AllMove();
    } else if (moveX) {
        // With speed 2, the leg to min took 2 seconds and each leg here takes 4.
        Tweens::LocalMoveX(mTransform, max, 2 * speed).SetEase(Ease::Linear).SetLoops(SWAY_LEGS, LoopType::Yoyo);
    } else if (moveY) {
        Tweens::LocalMoveY(mTransform, max, 2 * speed).SetEase(Ease::Linear).SetLoops(SWAY_LEGS, LoopType::Yoyo);
    }
}

void MoveWave::AllMove() {
    // Both axes get a new leg together; only the x leg continues the chain, so each AllMove chain
    // keeps one leg running on each axis.
    float x = Random::Range(0, 2) == 0 ? min : max;
    // Drawn apart from x, so the wave may move along one axis, a diagonal, or aim at the corner
    // where it already is.
    float y = Random::Range(0, 2) == 0 ? min : max;
    Tweens::LocalMoveX(mTransform, x, 2 * speed).SetEase(Ease::Linear).OnComplete([this] { AllMove(); });
    Tweens::LocalMoveY(mTransform, y, 2 * speed).SetEase(Ease::Linear);
}
