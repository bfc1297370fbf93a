/*
 * Drives a boss along an endless chain of tweens, each one's completion starting the next. Start
 * flies the boss in and picks the chain: random hops between waypoints, or Move, which runs either
 * a square or a sweep between x1 and x2. Each chain goes through Then, which keeps the running
 * tween in currentMove. Targets are worked out when a step starts, so a changed moveOffset shows
 * from the next step on.
 */
#include "bosses/framework/BossMove.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(BossMove) {
    type.Field("bossSkeleton", &BossMove::bossSkeleton)
        .Field("moveDurMult", &BossMove::moveDurMult)
        .Field("startPoint", &BossMove::startPoint)
        .Field("speed", &BossMove::speed)
        .Field("coutMove", &BossMove::coutMove)
        .Field("miniboss", &BossMove::miniboss)
        .Field("NewBossMove", &BossMove::NewBossMove)
        .Field("listtranform", &BossMove::listtranform)
        .Field("mTransform", &BossMove::mTransform)
        .Field("moveOffset", &BossMove::moveOffset)
        .Field("isNotMove", &BossMove::isNotMove)
        .Method("NewMove", &BossMove::NewMove)
        .Method("OnCompleteMove", &BossMove::OnCompleteMove);
}

void BossMove::OnCreate() {
    CountPoint = static_cast<int>(listtranform.size());
    listvector.clear();
    // Positions are taken once, so waypoints that move later are not followed. An empty entry
    // keeps its slot as the zero vector.
    for (const Ref<Transform>& t : listtranform) listvector.push_back(t ? t->position() : Vec3{});
    mTransform = transform();
    _instance = this;
}

// With moveDurMult 0.01, a 2 second move comes to 0.02 and is raised to 0.05.
float BossMove::Duration(float seconds) const { return std::max(seconds * moveDurMult, MIN_MOVE_SECONDS); }

void BossMove::Then(Tween tween, void (BossMove::*step)()) {
    // The callback holds a Ref and looks the mover up again, as it may be gone by then. A step
    // skipped because the component is off ends the chain.
    currentMove = tween.OnComplete([self = Ref<BossMove>(this), step] {
        BossMove* move = self.Get();
        if (move && move->isActiveAndEnabled()) (move->*step)();
    });
}

void BossMove::Start() {
    Transform* start = startPoint.Get();
    if (!start) return;
    // Despite its name, speed is the fly-in time in seconds.
    if (speed == 0) speed = DEFAULT_FLY_IN;
    Tween flyIn = Tweens::Move(mTransform.Get(), start->position(), Duration(speed)).SetEase(Ease::OutQuint);
    if (NewBossMove) {
        Then(flyIn, &BossMove::OnCompleteMove);
    } else {
        // A start x of 2 with coutMove 3 sweeps between 5 and -1.
        x1 = start->position().x + coutMove;
        x2 = start->position().x - coutMove;
        Then(flyIn, &BossMove::Move);
    }
    if (SkeletonAnimation* skeleton = bossSkeleton.Get()) skeleton->PlayLoop("idle");
}

void BossMove::OnCompleteMove() { NewMove(); }

void BossMove::NewMove() {
    // A hop needs somewhere else to go: with one waypoint the boss holds it, with none it stays.
    if (CountPoint <= 0 || listvector.empty()) return;
    int count = std::min(CountPoint, static_cast<int>(listvector.size()));
    int next = 0;
    if (count > 1) {
        // Draws again until the waypoint differs from the last one. BeforePoint starts at 0, so
        // with several waypoints the first hop never picks waypoint 0.
        do next = Random::Range(0, count);
        while (next == BeforePoint);
    }
    CurrrentPoint = BeforePoint = next;
    Then(Tweens::Move(mTransform.Get(), listvector[next] + moveOffset, Duration(2)).SetEase(Ease::OutCubic),
         &BossMove::OnCompleteMove);
}

void BossMove::Move() {
    Transform* t = mTransform.Get();
    if (miniboss) {
        // Each lap of the square starts from where the boss now stands. With no offset, (2, 3)
        // leads to (3, 3), (3, 4), (2, 4) and back.
        after_x = t->position().x;
        after_y = t->position().y;
        move2_1();
    } else if (!isNotMove) {
        // Half the span takes 3 seconds and the full span 6, so the pace stays even.
        Then(Tweens::MoveX(t, x1 + moveOffset.x, Duration(3)).SetEase(Ease::Linear), &BossMove::Move2);
    }
}

void BossMove::Move2() {
    Then(Tweens::MoveX(mTransform.Get(), x2 + moveOffset.x, Duration(6)).SetEase(Ease::Linear), &BossMove::Move3);
}

void BossMove::Move3() {
    Then(Tweens::MoveX(mTransform.Get(), x1 + moveOffset.x, Duration(6)).SetEase(Ease::Linear), &BossMove::Move2);
}

void BossMove::move2_1() {
    Then(Tweens::MoveX(mTransform.Get(), after_x + 1 + moveOffset.x, Duration(1.5f)).SetEase(Ease::Linear),
         &BossMove::move2_2);
}

void BossMove::move2_2() {
    Then(Tweens::MoveY(mTransform.Get(), after_y + 1 + moveOffset.y, Duration(1.5f)).SetEase(Ease::Linear),
         &BossMove::move2_3);
}

void BossMove::move2_3() {
    Then(Tweens::MoveX(mTransform.Get(), after_x + moveOffset.x, Duration(1.5f)).SetEase(Ease::Linear),
         &BossMove::move2_4);
}

void BossMove::move2_4() {
    Then(Tweens::MoveY(mTransform.Get(), after_y + moveOffset.y, Duration(1.5f)).SetEase(Ease::Linear),
         &BossMove::Move);
}
