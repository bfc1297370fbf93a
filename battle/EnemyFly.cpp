/*
 * Flies an enemy along its path and then picks what it does at the end: a special attack run by
 * Enemy, a repeated chase of the ship, or jumps at the ship and back. StartFly resets the state of
 * the last life and starts the path tween, whose completion leads to EndMove. Jumps run as a chain
 * of tween callbacks, Jump to EndJump to EndMoveLocal, which arms the next one. Bullet contacts
 * can trigger a jump, a stun or a freeze; the last two pause the running tweens and resume them
 * through a delayed call.
 */
#include "battle/EnemyFly.h"

#include "battle/BulletController.h"
#include "battle/ContactTag.h"
#include "battle/Enemy.h"
#include "battle/GameManager.h"
#include "battle/ChaseMove.h"
#include "battle/PlayerController.h"
#include "bosses/framework/BossMove.h"
#include "core/PoolUtils.h"
#include "state/ItemManager.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

using engine::Tweens;
using engine::Vec3;

NR_COMPONENT(EnemyFly) {
    type.Field("enemy", &EnemyFly::enemy)
        .Method("Move", &EnemyFly::Move)
        .Method("EndMove", &EnemyFly::EndMove)
        .Method("MoveToChar", &EnemyFly::MoveToChar)
        .Method("Jump", &EnemyFly::Jump)
        .Method("EndJump", &EnemyFly::EndJump)
        .Method("EndMoveLocal", &EnemyFly::EndMoveLocal)
        .Method("Stun", &EnemyFly::Stun)
        .Method("CancelStun", &EnemyFly::CancelStun)
        .Method("BeFrozen", &EnemyFly::BeFrozen)
        .Method("CancelFrozen", &EnemyFly::CancelFrozen)
        .Method("TakeDmg", &EnemyFly::TakeDmg);
}

namespace {
constexpr const char* FX_FREEZE = "EffHitBull8Skin1";
constexpr const char* FX_THAW = "EffHitBull7";
} // namespace

float EnemyFly::SnowSlow(int cardLevel) {
    switch (cardLevel) {
    case 1: return 0.1f;
    case 2: return 0.15f;
    case 3: return 0.2f;
    case 4: return 0.25f;
    default: return 0.0f;
    }
}

float EnemyFly::StunSeconds(int skin7) {
    if (skin7 == 2) return 1.5f;
    if (skin7 == 1) return 1.0f;
    return 0.5f;
}

void EnemyFly::OnCreate() {
    mTransform = transform();
    if (!enemy) enemy = GetComponent<Enemy>();
    // Read once at creation and cached; Jump uses this copy for the whole life of the component.
    speedEnemySlow = SnowSlow(engine::Prefs::GetInt("CardSnowEnemy", 0));
}

Enemy* EnemyFly::Owner() {
    if (!enemy) enemy = GetComponent<Enemy>();
    return enemy.Get();
}

void EnemyFly::StartFly(const std::vector<Vec3>& paths_, bool loopPath_, bool isCuver_, float durationMove_,
                        bool hitTofly_, float durationHit_, bool jumpToChar_, float delayJump_, bool moveToChar_,
                        float durationMoveToChar_, bool newType_, float delayTimeStart_, float flyEndless_,
                        float timedelayFlyEndless) {
    if (!mTransform) mTransform = transform();
    // A reused enemy must not be pulled by its last life's tweens or delayed calls.
    Tweens::Kill(mTransform);
    CancelCalls();
    EnemyFlyObject::StartFly(paths_, loopPath_, isCuver_, durationMove_, hitTofly_, durationHit_, jumpToChar_, delayJump_,
                             moveToChar_, durationMoveToChar_, newType_, delayTimeStart_, flyEndless_);
    delayFlyEndless = timedelayFlyEndless;
    // The flags must be cleared together with the cancelled calls: a checkStun left true with its
    // CancelStun gone would make Stun return early for good. While startCheckStun is false,
    // stunning bullets have no effect on the flight in.
    checkHit = false;
    startCheckStun = false;
    isHaveFire = false;
    checkStun = false;
    if (!paths.empty()) mTransform->SetPosition(paths[0]);
    Move();
}

void EnemyFly::Move() {
    if (paths.empty()) {
        // No path to fly: the row ends where the enemy stands.
        engine::Log::ErrorOnce("enemy flight without path points");
        EndMove();
        return;
    }
    engine::PathOptions o;
    o.type = isCuver ? engine::PathType::CatmullRom : engine::PathType::Linear;
    o.mode = engine::PathMode::Full3D;
    o.resolution = 10;
    o.orientToPath = false;
    engine::Tween t = Tweens::Path(mTransform, paths, durationMove, o).SetEase(engine::Ease::Linear);
    // Completion comes only after the last loop, so a looping path holds EndMove back for 1000
    // passes; at a durationMove of 4 that is 4000 seconds.
    if (loopPath) t.SetLoops(1000, engine::LoopType::Restart);
    t.OnComplete([this] { EndMove(); });
}

bool EnemyFly::InAttackWindow() const {
    float x = mTransform->position().x;
    return x >= -ATTACK_WINDOW_X && x <= ATTACK_WINDOW_X;
}

void EnemyFly::LeaveReturnMarker() {
    // The marker stays where the path ended; the attack glides back to it.
    Enemy* e = enemy.Get();
    if (engine::Transform* marker = e ? e->posReturn.Get() : nullptr) marker->SetParent(mTransform->parent(), true);
}

// The order of the tests is the priority: aimed fire, which ignores the window, then dive,
// teleport and fly path. An enemy with both isFast and isFlyAttack inside the window dives; a
// shielded one skips teleport but can still take the fly path. Each of these returns early, so
// neither the stun flag nor the chase and jump below are set up.
void EnemyFly::EndMove() {
    Enemy* e = Owner();
    if (e) {
        if (e->typeEnemy == Enemy::KIND_AIM) {
            e->FireAimAttack();
            return;
        }
        bool window = InAttackWindow();
        if (e->isFast && window) {
            LeaveReturnMarker();
            e->StartFastAttack();
            return;
        }
        if (!e->isShield && e->isTeleAttack && window) {
            LeaveReturnMarker();
            e->StartTeleAttack();
            return;
        }
        if (e->isFlyAttack && window) {
            LeaveReturnMarker();
            e->StartFlyAttack();
            return;
        }
    }
    startCheckStun = true;
    // A chase excludes the other two reactions, and waiting for a hit excludes the timed jump. The
    // flyEndless jump is independent of them: with flyEndless 2 the first comes after 3 seconds,
    // and later ones follow delayFlyEndless.
    if (moveToChar) MoveToChar();
    else if (hitTofly) checkHit = true;
    else if (jumpToChar) CallLater(&EnemyFly::Jump, delayJump);
    if (flyEndless > 0) CallLater(&EnemyFly::Jump, flyEndless + 1);
}

// Each finished chase calls this again, so the enemy aims anew at where the ship is then. With no
// ship present it polls every CHASE_RETRY seconds.
void EnemyFly::MoveToChar() {
    PlayerController* ship = PlayerController::Instance();
    if (!ship) {
        CallLater(&EnemyFly::MoveToChar, CHASE_RETRY);
        return;
    }
    // The random offset can push a short duration below zero: 0.5 with an offset of -1 gives -0.5,
    // which is clamped to 0.
    float duration = std::max(0.0f, durationMoveToChar + static_cast<float>(engine::Random::Range(-1, 1)));
    StartChaseMove(mTransform, ship->transform()->position(), duration, newType, {-0.8f, 0.8f, 3},
                   [this] { MoveToChar(); });
}

void EnemyFly::Jump() {
    // Saved in local space before leaving, so EndJump brings the enemy back to its place relative
    // to its parent even if the parent has moved.
    localPos = mTransform->localPosition();
    PlayerController* ship = PlayerController::Instance();
    if (!ship) return;
    // The snow card lengthens the jump and difficulty shortens it. Card level 4 at difficulty 1
    // gives 1 + 0.25 - 0.2 = 1.05, so a durationHit of 2 becomes 2.1 seconds.
    float duration = durationHit * (1 + speedEnemySlow - 0.2f * static_cast<float>(GameManager::difficultLevelCampaign));
    Tweens::Jump(mTransform, ship->transform()->position(), mTransform->position().y + 1, 1, duration)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([this] { EndJump(); });
}

void EnemyFly::EndJump() {
    Tweens::LocalMove(mTransform, localPos, 1).OnComplete([this] { EndMoveLocal(); });
}

// Re-arming waits until the enemy is back in place, so a hit during a hit-triggered jump does not
// start another one.
void EnemyFly::EndMoveLocal() {
    if (jumpToChar) CallLater(&EnemyFly::Jump, delayJump);
    if (hitTofly) checkHit = true;
    if (flyEndless > 0) CallLater(&EnemyFly::Jump, delayFlyEndless);
}

// Shares checkHit with OnContactEnter: whichever sees the hit first uses it up, giving one jump
// per arming.
void EnemyFly::TakeDmg() {
    if (!checkHit) return;
    Jump();
    checkHit = false;
}

void EnemyFly::OnContactEnter(engine::Collider* other) {
    if (!other || ContactTag(other) != "bull") return;
    // The enemy's own handling of this contact may have just removed it.
    if (!object()->activeInHierarchy()) return;
    // The jump starts before the bullet kind is looked at, so a freeze or stun from the same
    // bullet pauses the jump as well.
    if (checkHit) {
        Jump();
        checkHit = false;
    }
    BulletController* bullet = other->GetComponentInParent<BulletController>();
    if (!bullet) return;
    int kind = bullet->GetTypeBullet();
    if (kind == BulletController::BULLET_MINISHIP6) {
        Enemy* e = Owner();
        BeFrozen(e && e->boss ? FROZEN_BOSS : FROZEN_ENEMY);
        return;
    }
    if (kind == BULLET_KIND_SHIP7 && startCheckStun) Stun(StunSeconds(ItemManager::indexSkinSpaceship7));
}

void EnemyFly::Stun(float delay) {
    // A second hit does not extend a running stun: with 1.5 seconds, a hit at 1.0 still leaves the
    // end at 1.5.
    if (checkStun) return;
    Tweens::Pause(mTransform);
    checkStun = true;
    CallLater(&EnemyFly::CancelStun, delay);
}

void EnemyFly::CancelStun() {
    Tweens::Play(mTransform);
    checkStun = false;
}

// Does nothing while a freeze is already running, so repeated hits neither prolong it nor
// overwrite the remembered firing state.
void EnemyFly::BeFrozen(float delay) {
    Enemy* e = Owner();
    if (!e || e->checkFrozen) return;
    PoolUtils::Spawn(FX_FREEZE, mTransform->position() + Vec3{0, 0.5f, 0}, 0);
    // Remembers that the enemy was firing, so that CancelFrozen gives fire back only to those that
    // had it.
    if (e->isFire) {
        isHaveFire = true;
        e->isFire = false;
    }
    // A boss is moved by tweens on its BossMove's transform, so those are paused instead of this
    // component's own, and it gets no ice look.
    if (e->boss) {
        BossMove* mover = e->bossMove.Get();
        if (engine::Transform* t = mover ? mover->mTransform.Get() : nullptr) Tweens::Pause(t);
    } else {
        Tweens::Pause(mTransform);
        e->ShowFrozen();
    }
    e->checkFrozen = true;
    CallLater(&EnemyFly::CancelFrozen, delay);
}

void EnemyFly::CancelFrozen() {
    // An enemy already taken out of play must not spawn the thaw effect or start firing again.
    if (!object()->activeInHierarchy()) return;
    Enemy* e = Owner();
    if (!e) return;
    Tweens::Play(mTransform);
    PoolUtils::Spawn(FX_THAW, mTransform->position(), 0);
    if (isHaveFire) {
        // Taken once: a later freeze of an enemy that has stopped firing must not re-arm it.
        isHaveFire = false;
        e->isFire = true;
        // The thaw replaces the repeating fire scheduled before the freeze instead of adding a
        // second one beside it.
        e->CancelCalls(&Enemy::Fire);
        e->ActiveFire();
    }
    if (e->boss) {
        BossMove* mover = e->bossMove.Get();
        if (engine::Transform* t = mover ? mover->mTransform.Get() : nullptr) Tweens::Play(t);
    } else {
        if (engine::SceneObject* ice = e->frozenObj.Get()) ice->SetActive(false);
        e->StartAnim();
    }
    // Cleared last; from here on BeFrozen accepts a new freeze.
    e->checkFrozen = false;
}
