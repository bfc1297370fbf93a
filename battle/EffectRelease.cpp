/*
 * Every enabling starts a routine that waits, then returns the object to its pool or hides it.
 */
#include "battle/EffectRelease.h"

#include "core/PoolUtils.h"

#include "engine/SceneObject.h"
#include "engine/Pool.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

NR_COMPONENT(EffectRelease) { type.Field("time", &EffectRelease::time); }

void EffectRelease::OnCreate() {
    mTransform = transform();
    // Copied once at creation, so changing time later does not alter the wait.
    waitHide = time;
}

void EffectRelease::OnEnable() { StartRoutine(Release()); }

engine::Routine EffectRelease::Release() {
    co_await engine::Wait(waitHide);
    engine::SceneObject* go = object();
    // A copy made outside the pool (a scene object) just switches off.
    if (engine::Pool* owner = engine::Pool::Owner(go)) owner->Despawn(go);
    else go->SetActive(false);
}
