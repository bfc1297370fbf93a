#include "battle/EffectRelease.h"

#include "core/PoolUtils.h"

#include "engine/GameObject.h"
#include "engine/Pool.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

NR_COMPONENT(EffectRelease) { type.Field("time", &EffectRelease::time); }

void EffectRelease::Awake() {
    mTransform = transform();
    waitHide = time;
}

void EffectRelease::OnEnable() { StartRoutine(Release()); }

engine::Routine EffectRelease::Release() {
    co_await engine::Wait(waitHide);
    engine::GameObject* go = gameObject();
    // A copy made outside the pool (a scene object) just switches off.
    if (engine::Pool* owner = engine::Pool::Owner(go)) owner->Despawn(go);
    else go->SetActive(false);
}
