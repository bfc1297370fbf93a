/*
 * Polls the direct children each frame to decide when the group is finished. With bull set,
 * OnEnable must show the children again first, or a reused group would hide itself at its next
 * update.
 */
#include "battle/BulletAutoRelease.h"

#include "engine/Registry.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/World.h"

NR_COMPONENT(BulletAutoRelease) { type.Field("bull", &BulletAutoRelease::bull); }

void BulletAutoRelease::OnCreate() { mTransform = transform(); }

void BulletAutoRelease::OnEnable() {
    if (!bull) return;
    for (engine::Transform* child : mTransform->Children()) child->object()->SetActive(true);
}

void BulletAutoRelease::Update() {
    if (!bull) {
        if (mTransform->childCount() == 0) engine::Destroy(object());
        return;
    }
    for (engine::Transform* child : mTransform->Children())
        if (child->object()->activeSelf()) return;
    object()->SetActive(false);
}
