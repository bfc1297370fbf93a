#include "bosses/framework/QXBossMove.h"

#include "battle/PlayerController.h"
#include "bosses/framework/QXBossController.h"
#include "bosses/parts/BossMinimove.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>

using namespace engine;

NR_COMPONENT(QXBossMove) {
    type.Base<BossMove>()
        .Field("minMainToJump", &QXBossMove::minMainToJump)
        .Field("miniMove", &QXBossMove::miniMove)
        .Field("oriPoint", &QXBossMove::oriPoint)
        .Field("jumpDuration", &QXBossMove::jumpDuration)
        .Field("safeJumpOffsetToEdge", &QXBossMove::safeJumpOffsetToEdge)
        .Field("isMoveEnabled", &QXBossMove::isMoveEnabled)
        .Field("hasJumpPre", &QXBossMove::hasJumpPre)
        .Method("ActualJump", &QXBossMove::ActualJump)
        .Method("ReturnToStart", &QXBossMove::ReturnToStart)
        .Method("KeepStraight", &QXBossMove::KeepStraight);
}

void QXBossMove::OnCreate() {
    BossMove::OnCreate();
    bottomVector = {1, -6.4f, 0};
}

void QXBossMove::Update() {
    if (isJumpQueued || isMoveQueued) OnCompleteMove();
}

std::string QXBossMove::PhaseState(const char* suffix) const {
    QXBossController* boss = owner.Get();
    return fmt::format("P{}{}", boss ? boss->currentPhase : 0, suffix);
}

void QXBossMove::OnCompleteMove() {
    try {
        Decide();
    } catch (const std::exception& e) {
        Log::Error("QXBossMove: movement decision failed: {}", e.what());
    }
}

void QXBossMove::Decide() {
    QXBossController* boss = owner.Get();
    float r = 0;
    if (boss && boss->currentPhase >= 0 && boss->currentPhase < static_cast<int>(boss->jumpRate.size()))
        r = boss->jumpRate[boss->currentPhase];
    bool jump = false;
    if (!isMoveQueued) {
        if (isJumpQueued) {
            jump = true;
        } else if (PlayerController* ship = PlayerController::Instance()) {
            float tilt = boss ? math::DeltaAngle(0, boss->transform()->localRotation()) : 0;
            bool below = ship->transform()->position().y < transform()->position().y - 1;
            jump = below && tilt > -MAX_JUMP_TILT && tilt < MAX_JUMP_TILT && r >= Random::Value();
        }
    }
    if (jump) {
        bool mainShot = boss && boss->currentClipName().find("_S0") != std::string::npos;
        if (mainShot && boss->mainShotCount >= minMainToJump) Jump();
        else isJumpQueued = true;
        return;
    }
    if (isMoveEnabled && !(boss && boss->isUsingBeam)) {
        isMoveQueued = false;
        NewMove();
    } else {
        isMoveQueued = true;
    }
}

void QXBossMove::Jump() {
    QXBossController* boss = owner.Get();
    Animator* a = boss ? boss->anim.Get() : nullptr;
    if (hasJumpPre && a) a->Play(PhaseState("_JumpPre"));
    else ActualJump();
}

void QXBossMove::ActualJump() {
    isJumpQueued = false;
    Transform* t = mTransform.Get();
    preJumpPos = t->localPosition();
    if (!PlayerController::Instance()) return;
    Vec3 up = t->up();
    Vec3 c = Vec3::Cross(up, bottomVector);
    jumpDistance = (c - t->position()).Length() - safeJumpOffsetToEdge;
    Vec3 to = t->position() - up * jumpDistance;
    currentMove = Tweens::Jump(t, to, t->position().y + 1, 1, std::max(jumpDuration, MIN_MOVE_SECONDS))
                      .SetEase(Ease::OutSine)
                      .OnComplete([self = Ref<QXBossMove>(this)] {
                          if (QXBossMove* m = self.Get(); m && m->isActiveAndEnabled()) m->EndJump();
                      });
    if (QXBossController* boss = owner.Get())
        if (Animator* a = boss->anim.Get()) a->Play(PhaseState("_Jump"));
}

void QXBossMove::EndJump() {
    currentMove = Tweens::LocalMove(mTransform.Get(), preJumpPos, RETURN_SECONDS).OnComplete([self = Ref<QXBossMove>(this)] {
        if (QXBossMove* m = self.Get(); m && m->isActiveAndEnabled()) m->OnCompleteJump();
    });
}

void QXBossMove::OnCompleteJump() { NewMove(); }

void QXBossMove::ReturnToStart() {
    StopMoving();
    CurrrentPoint = 0;
    Transform* home = oriPoint.Get();
    if (!home) return;
    currentMove = Tweens::Move(mTransform.Get(), home->position(), Duration(speed))
                      .SetEase(Ease::OutQuint)
                      .OnComplete([self = Ref<QXBossMove>(this)] {
                          if (QXBossMove* m = self.Get(); m && m->isActiveAndEnabled()) m->OnComplete_ReturnToStart();
                      });
}

void QXBossMove::OnComplete_ReturnToStart() { OnCompleteMove(); }

void QXBossMove::StopMoving() {
    if (currentMove.IsPlaying()) {
        currentMove.Kill();
        currentMove = {};
    }
}

void QXBossMove::KeepStraight(bool isOn) {
    if (BossMinimove* mini = miniMove.Get()) mini->keepStraight = isOn;
}
