/*
 * Keeps the most recently created boss mover reachable through a static reference and fills a
 * missing transform with its own.
 */
#include "bosses/BossMove.h"

#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/SkeletonAnimation.h"

NR_COMPONENT(BossMove) {
    type.Field("mTransform", &BossMove::mTransform).Field("bossSkeleton", &BossMove::bossSkeleton);
}

void BossMove::OnCreate() {
    _instance = this;
    if (!mTransform) mTransform = transform();
}
