/*
 * Gives boss parts small behaviours that run from the component callbacks and the references set
 * on them. The shaker and the follower move transforms, the existence link and the particle
 * starter mirror their own enabling and disabling onto another object, and the rotation helpers
 * write to their own transform. An unset or vanished reference makes the step concerned do
 * nothing. The one piece of state shared between instances is the shaker's static target list,
 * which an entry must leave before another shaker can take that target.
 */
#include "bosses/framework/QXAttach.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"

#include <algorithm>

using namespace engine;

// oriPos is not registered because OnEnable captures it afresh each time the shaker takes its
// target.
NR_COMPONENT(QXAnimShake) {
    type.Field("target", &QXAnimShake::target)
        .Field("gap", &QXAnimShake::gap)
        .Field("distance", &QXAnimShake::distance)
        .Field("isUp", &QXAnimShake::isUp);
}
NR_COMPONENT(QXAttachExistance) {
    type.Field("target", &QXAttachExistance::target)
        .Field("enable", &QXAttachExistance::enable)
        .Field("disable", &QXAttachExistance::disable)
        .Field("destroy", &QXAttachExistance::destroy);
}
NR_COMPONENT(QXAttachTransform) {
    type.Field("target", &QXAttachTransform::target)
        .Field("attacher", &QXAttachTransform::attacher)
        .Field("lerpSpeedPos", &QXAttachTransform::lerpSpeedPos)
        .Field("lerpSpeedRot", &QXAttachTransform::lerpSpeedRot)
        .Field("lerpSpeedScale", &QXAttachTransform::lerpSpeedScale)
        .Field("offsetPos", &QXAttachTransform::offsetPos)
        .Field("position", &QXAttachTransform::position)
        .Field("rotation", &QXAttachTransform::rotation)
        .Field("scale", &QXAttachTransform::scale);
}
NR_COMPONENT(QXAutoClearTrail) { type.Field("tr", &QXAutoClearTrail::tr); }
NR_COMPONENT(QXAutoPlayParticle) { type.Field("ps", &QXAutoPlayParticle::ps); }
NR_COMPONENT(QXKeepRotation) { type.Field("_oriRot", &QXKeepRotation::_oriRot); }
NR_COMPONENT(QXSpin) { type.Field("speed", &QXSpin::speed); }
NR_COMPONENT(QXImpactEffect) { type.Field("iType", &QXImpactEffect::iType); }

// --- Shake ---------------------------------------------------------------------------------------

namespace {
bool Holds(const std::vector<Ref<Transform>>& list, const Transform* t) {
    return std::any_of(list.begin(), list.end(), [t](const Ref<Transform>& r) { return r.Get() == t; });
}
} // namespace

// Claims the target before moving it. If another shaker already holds it, this one stays idle with
// shaking_ false, so two routines never displace the same transform from different rest positions.
// Vanished entries are dropped first.
void QXAnimShake::OnEnable() {
    Transform* t = target.Get();
    if (!t) return;
    std::erase_if(targets, [](const Ref<Transform>& r) { return !r; });
    if (Holds(targets, t)) return;
    targets.emplace_back(t);
    shaking_ = true;
    oriPos = t->localPosition();
    StartRoutine(Shake());
}

// A shaker that never got the target leaves here, so it cannot release another's claim or write
// back a stale oriPos.
void QXAnimShake::OnDisable() {
    if (!shaking_) return;
    shaking_ = false;
    Transform* t = target.Get();
    std::erase_if(targets, [t](const Ref<Transform>& r) { return !r || r.Get() == t; });
    if (t) t->SetLocalPosition(oriPos);
}

// Each step is measured from oriPos and not from the current position, so the offsets do not add
// up. With distance 0.05 and isUp false the part goes to -0.05, then +0.05, changing sides every
// gap seconds.
Routine QXAnimShake::Shake() {
    for (;;) {
        Transform* t = target.Get();
        if (!t) co_return;
        Vec3 up = t->up();
        t->SetLocalPosition(isUp ? oriPos + up * distance : oriPos - up * distance);
        isUp = !isUp;
        co_await Wait(gap);
    }
}

// --- Existence -----------------------------------------------------------------------------------

void QXAttachExistance::OnEnable() {
    if (SceneObject* go = target.Get(); go && enable) go->SetActive(true);
}

void QXAttachExistance::OnDisable() {
    if (SceneObject* go = target.Get(); go && disable) go->SetActive(false);
}

void QXAttachExistance::OnDestroy() {
    if (SceneObject* go = target.Get(); go && destroy) engine::Destroy(go);
}

// --- Following -----------------------------------------------------------------------------------

void QXAttachTransform::OnCreate() {
    if (!attacher) attacher = transform();
}

// A speed of 0 means snap to the goal; otherwise each frame covers a share of what is left. Speed
// 5 at a dt of 0.02 covers a tenth, and the clamp keeps a long frame from overshooting.
void QXAttachTransform::LateUpdate() {
    Transform* t = target.Get();
    Transform* a = attacher.Get();
    if (!t || !a) return;
    float dt = Time::deltaTime();
    if (position) {
        Vec3 goal = t->position() + offsetPos;
        if (!(a->position() == goal))
            a->SetPosition(lerpSpeedPos == 0 ? goal : Vec3::Lerp(a->position(), goal, math::Clamp01(dt * lerpSpeedPos)));
    }
    if (rotation) {
        float goal = t->rotation();
        // DeltaAngle takes the short way round: from 350 to 10 it turns by +20, not back by 340.
        a->SetRotation(lerpSpeedRot == 0 ? goal : a->rotation() + math::DeltaAngle(a->rotation(), goal) * math::Clamp01(dt * lerpSpeedRot));
    }
    if (scale) {
        Vec3 goal = t->localScale();
        a->SetLocalScale(lerpSpeedScale == 0 ? goal : Vec3::Lerp(a->localScale(), goal, math::Clamp01(dt * lerpSpeedScale)));
    }
}

// --- Effects, rotation ---------------------------------------------------------------------------

void QXAutoClearTrail::OnEnable() {
    if (TrailRenderer* t = tr.Get()) t->Clear();
}

void QXAutoPlayParticle::OnEnable() {
    if (ParticleSystem* p = ps.Get()) p->Play(true);
}

void QXAutoPlayParticle::OnDisable() {
    if (ParticleSystem* p = ps.Get()) p->Stop(true);
}

void QXKeepRotation::Start() { transform()->SetRotation(_oriRot); }

// Written again every frame, so a turn inherited from a parent does not last.
void QXKeepRotation::LateUpdate() { transform()->SetRotation(_oriRot); }

void QXSpin::Update() {
    if (speed != 0) transform()->Rotate(Time::deltaTime() * speed);
}
