#pragma once
// The transform helpers the pattern family uses: set or add one Euler angle, reset a position or
// rotation, and turn an object so its x direction points at a target.
#include "engine/Math.h"
#include "engine/Transform.h"

#include <cmath>

namespace VlyTransformExtention {

// Only the rotation about z exists in this game's plane; a rotation about y keeps it as it is.
inline void SetEulerAnglesZ(engine::Transform* t, float z) { t->SetRotation(z); }
inline void AddEulerAnglesZ(engine::Transform* t, float z) { t->SetRotation(t->rotation() + z); }
inline void ResetPosition(engine::Transform* t, bool worldSpace) {
    if (worldSpace) t->SetPosition({});
    else t->SetLocalPosition({});
}
inline void ResetRotation(engine::Transform* t, bool worldSpace) {
    if (worldSpace) t->SetRotation(0);
    else t->SetLocalRotation(0);
}
// The rotation by atan2(target.y - y, target.x - x) plus the extra angle.
inline void LookAt2D(engine::Transform* t, engine::Vec2 target, float extraAngle = 0) {
    engine::Vec3 p = t->position();
    t->SetRotation(std::atan2(target.y - p.y, target.x - p.x) * engine::RAD2DEG + extraAngle);
}
inline void LookAt2D(engine::Transform* t, const engine::Transform* target, float extraAngle = 0) {
    if (!target) return;
    engine::Vec3 q = target->position();
    LookAt2D(t, engine::Vec2{q.x, q.y}, extraAngle);
}

} // namespace VlyTransformExtention
