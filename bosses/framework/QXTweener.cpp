/*
 * Registers the tween components and plays a part's local slide, ending a run still in progress
 * before a fresh one starts.
 */
#include "bosses/framework/QXTweener.h"

#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

using namespace engine;

NR_COMPONENT(QXTweener) { type.Field("duration", &QXTweener::duration); }

NR_COMPONENT(QXTweenPosition) {
    type.Base<QXTweener>()
        .Field("isPingPong", &QXTweenPosition::isPingPong)
        .Field("to", &QXTweenPosition::to)
        .Field("from", &QXTweenPosition::from)
        .Field("delay", &QXTweenPosition::delay)
        .Field("isFromSet", &QXTweenPosition::isFromSet);
}

void QXTweenPosition::PlayForward(bool reset) {
    // The start point is taken on the first play unless it was set beforehand. Reading it again
    // later could pick up a spot the slide itself had moved the part to.
    if (!isFromSet) {
        from = transform()->localPosition();
        isFromSet = true;
    }
    twn.Kill();
    if (reset) transform()->SetLocalPosition(from);
    twn = Tweens::LocalMove(transform(), to, duration).SetDelay(delay);
    if (isPingPong) twn.SetLoops(2, LoopType::Yoyo);
}
