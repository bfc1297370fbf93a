/*
 * Each update projects the target's position plus a world-space offset to the screen and moves
 * this element there.
 */
#include "devtools/QXStickGUItoWorld.h"

#include "engine/Camera.h"
#include "engine/Registry.h"
#include "engine/Transform.h"

using namespace engine;

NR_COMPONENT(QXStickGUItoWorld) {
    type.Field("targetWorldObject", &QXStickGUItoWorld::targetWorldObject).Field("offset", &QXStickGUItoWorld::offset);
}

void QXStickGUItoWorld::Update() {
    Transform* target = targetWorldObject.Get();
    Camera* camera = Camera::main();
    if (!target || !camera) return;
    Vec3 at = target->position();
    Vec3 s = camera->WorldToScreenPoint({at.x + offset.x, at.y + offset.y, at.z + offset.z});
    Vec3 own = transform()->position();
    // Depth stays the element's own, and an unchanged position is not written again.
    if (s.x != own.x || s.y != own.y) transform()->SetPosition({s.x, s.y, own.z});
}
