/*
 * Chains tweens instead of updating per frame. Each step's end shifts the directions along and
 * starts the next step, until the height check destroys the object. The next direction is drawn a
 * step early because the current ease depends on it.
 */
#include "battle/ChickenHair.h"

#include "engine/Random.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(ChickenHair) {
    type.Field("timeChangeTrend", &ChickenHair::timeChangeTrend)
        .Field("angleTrend", &ChickenHair::angleTrend)
        .Field("speedMove", &ChickenHair::speedMove)
        .Method("AutoMove", &ChickenHair::AutoMove)
        .Method("EndMove", &ChickenHair::EndMove)
        .Method("EndRot", &ChickenHair::EndRot);
}

Ease ChickenHair::StepEase(int previous, int current, int next) {
    bool noTurnNext = current == next;
    bool noTurnBefore = current == previous;
    // Directions 0, 1, 1 only speed up after the turn; 0, 0, 1 only slow down before one.
    if (noTurnNext) return noTurnBefore ? Ease::Linear : Ease::InQuad;
    return noTurnBefore ? Ease::OutQuad : Ease::InOutQuad;
}

void ChickenHair::Start() {
    mTransform = transform();
    AutoMove();
    // Must follow AutoMove, which sets the time used for each swing.
    EndRot();
}

void ChickenHair::AutoMove() {
    if (mTransform->position().y <= BOTTOM_Y) {
        engine::Destroy(object());
        return;
    }
    time = Random::Range(2.0f, 2.5f);
    x2 = Random::Range(0, 2);
    float px = mTransform->position().x;
    // Looks two steps ahead: from x = 2 they could reach 4, past 3.6, so the next goes left.
    if (px + 2 > EDGE_X) x2 = 0;
    if (px - 2 < -EDGE_X) x2 = 1;
    Ref<ChickenHair> self(this);
    Tweens::MoveX(mTransform, px + (x1 == 1 ? 1.0f : -1.0f), time).SetEase(StepEase(x, x1, x2)).OnComplete([self] {
        if (ChickenHair* c = self.Get()) c->EndMove();
    });
    Tweens::MoveY(mTransform, mTransform->position().y + Random::Range(-2.0f, 0.1f), time).SetEase(Ease::Linear);
}

void ChickenHair::EndMove() {
    x = x1;
    x1 = x2;
    AutoMove();
}

void ChickenHair::EndRot() {
    Tweens::LocalRotate(mTransform, -90, time).SetEase(Ease::Linear).SetLoops(1000, LoopType::Yoyo);
}
