/*
 * Plays recoil movements that fire a shot as they start, and runs timed sequences of them. A
 * group's coroutine calls Play on each entry in turn; QXAnimFire checks that it may fire, moves
 * its target from one local position to another and passes the shot to the owning QXAnimEvent.
 * Looping recoils restart themselves from the tween's completion, while a looping group repeats
 * its whole list.
 */
#include "bosses/framework/QXAnim.h"

#include "battle/GameManager.h"
#include "battle/VlyBaseShot.h"
#include "bosses/framework/QXAnimEvent.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

using namespace engine;

NR_COMPONENT(QXAnimBase) { type.Field("loop", &QXAnimBase::loop).Field("target", &QXAnimBase::target); }

NR_COMPONENT(QXAnimFire) {
    type.Base<QXAnimBase>()
        .Field("from", &QXAnimFire::from)
        .Field("to", &QXAnimFire::to)
        .Field("duration", &QXAnimFire::duration)
        .Field("targetSub", &QXAnimFire::targetSub)
        .Field("fromSub", &QXAnimFire::fromSub)
        .Field("toSub", &QXAnimFire::toSub)
        .Field("shotDelayMult", &QXAnimFire::shotDelayMult)
        .Field("shot", &QXAnimFire::shot)
        .Field("shotPath", &QXAnimFire::shotPath)
        .Method("Play", &QXAnimFire::Play);
}

NR_COMPONENT(QXAnimGroup) {
    type.Field("shotDelayMult", &QXAnimGroup::shotDelayMult)
        .Field("loop", &QXAnimGroup::loop)
        .Field("stopOnPlay", &QXAnimGroup::stopOnPlay)
        .Field("anims", &QXAnimGroup::anims)
        .Method("Play", &QXAnimGroup::Play)
        .Method("Stop", &QXAnimGroup::Stop);
}

void engine::FieldCodec<QXAnimInfo>::Read(const Json& j, QXAnimInfo& v, BuildContext& ctx) {
    // A value of the wrong shape is reported and leaves v untouched; a missing key keeps that
    // member's present value.
    if (!j.is_object()) {
        ctx.Error("expected {\"anim\": {\"ref\": path}, \"afterDelay\": seconds}");
        return;
    }
    if (j.contains("anim")) FieldCodec<Ref<QXAnimBase>>::Read(j["anim"], v.anim, ctx);
    if (j.contains("afterDelay")) FieldCodec<float>::Read(j["afterDelay"], v.afterDelay, ctx);
}

Json engine::FieldCodec<QXAnimInfo>::Write(const QXAnimInfo& v, WriteContext& ctx) {
    return Json{{"anim", FieldCodec<Ref<QXAnimBase>>::Write(v.anim, ctx)}, {"afterDelay", v.afterDelay}};
}

namespace {

bool BossFiring(const QXAnimEvent* owner) {
    // The owner's gate also refuses while the boss jumps; without an owner only the game state
    // counts.
    if (owner) return owner->FireGateOpen();
    return GameManager::state == GameManager::State::Playing;
}

} // namespace

void QXAnimBase::OnCreate() {
    if (!target) target = transform();
}

// --- Recoil and fire -----------------------------------------------------------------------------

bool QXAnimFire::CanPlay() const {
    Transform* t = target.Get();
    if (!t || !t->object()->activeInHierarchy() || !enabled()) return false;
    if (!BossFiring(owner.Get())) return false;
    // A shot set directly wins over shotPath. With neither, the recoil plays as movement alone; a
    // path that finds no active shot refuses the whole recoil.
    if (VlyBaseShot* s = shot.Get()) return s->object()->activeInHierarchy();
    if (shotPath.empty()) return true;
    QXAnimEvent* bridge = owner.Get();
    VlyBaseShot* found = bridge ? bridge->GetShot(shotPath) : nullptr;
    return found && found->object()->activeInHierarchy();
}

void QXAnimFire::Play() {
    if (!CanPlay()) return;
    // Ends the earlier recoil so that two tweens don't pull at one transform. It clears isPlaying,
    // so the flag is set afterwards.
    Stop(true);
    isPlaying = true;
    float seconds = duration * shotDelayMult;
    Transform* t = target.Get();
    t->SetLocalPosition(from);
    twn = Tweens::LocalMove(t, to, seconds).OnComplete([self = Ref<QXAnimFire>(this)] {
        if (QXAnimFire* f = self.Get()) f->OnCompleteTween();
    });
    if (Transform* sub = targetSub.Get()) {
        sub->SetLocalPosition(fromSub);
        twnSub = Tweens::LocalMove(sub, toSub, seconds);
    }
    QXAnimEvent* bridge = owner.Get();
    if (!bridge) return;
    if (VlyBaseShot* s = shot.Get()) bridge->OnFireShot(s);
    else if (!shotPath.empty()) bridge->OnFirePath(shotPath);
}

void QXAnimFire::OnCompleteTween() {
    // Play runs CanPlay again, so a gate closed at this moment ends the loop.
    if (loop && isPlaying) Play();
}

void QXAnimFire::Stop(bool kill) {
    // Without kill the current movement runs to its end, and the cleared flag only prevents the
    // next loop.
    if (kill && twn.IsPlaying()) {
        twn.Kill();
        if (twnSub.IsPlaying()) twnSub.Kill();
    }
    isPlaying = false;
}

// --- Sequences -----------------------------------------------------------------------------------

void QXAnimGroup::Play() {
    if (!BossFiring(owner.Get())) return;
    // Stop also halts looping members; the other branch restarts just the sequence and leaves them
    // going.
    if (stopOnPlay) Stop();
    else if (sequence_.IsRunning()) StopRoutine(sequence_);
    sequence_ = StartRoutine(StartPlaying());
}

void QXAnimGroup::Stop() {
    if (sequence_.IsRunning()) StopRoutine(sequence_);
    for (const QXAnimInfo& info : anims)
        if (QXAnimBase* a = info.anim.Get()) a->Stop(false);
}

Routine QXAnimGroup::StartPlaying() {
    do {
        for (size_t i = 0; i < anims.size(); ++i) {
            if (QXAnimBase* a = anims[i].anim.Get()) a->Play();
            // The wait runs from the start of the animation, not its end, so a long one overlaps
            // the next. An afterDelay of 0.5 with shotDelayMult 2 waits 1 second.
            co_await Wait(anims[i].afterDelay * shotDelayMult);
        }
        // With no entries there is no wait, and a looping group would spin here forever.
        if (anims.empty()) co_return;
    } while (loop);
}
