#include "battle/VlyUtil.h"

#include "battle/VlyTimer.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

using namespace engine;

namespace {
// Float sums of frame times fall a hair short of round figures; a wait of 0.2 s must end after
// twelve frames, not thirteen.
constexpr float WAIT_EPSILON = 1e-5f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;
} // namespace

detail::WaitAwaiter VlyUtil::WaitForSeconds(float waitTime) {
    // The count lives in the condition, which the scheduler asks once a frame; a child routine
    // would hand control back one frame late.
    return WaitUntil([elapsed = 0.0f, waitTime]() mutable {
        elapsed += VlyTimer::Instance()->DeltaTime();
        return elapsed + WAIT_EPSILON >= waitTime;
    });
}

Transform* VlyUtil::GetTransformFromTagName(const std::string& tagName) {
    if (tagName.empty()) return nullptr;
    SceneObject* go = SceneObject::FindByTag(tagName);
    return go ? go->transform() : nullptr;
}

float VlyUtil::GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle) {
    if (wayIndex == 0) return baseAngle;
    if (wayIndex % 2 == 0) return baseAngle - static_cast<float>(wayIndex) * betweenAngle / 2;
    return baseAngle + static_cast<float>((wayIndex + 1) / 2) * betweenAngle;
}

float VlyUtil::Get360Angle(float angle) {
    while (angle < 0) angle += 360;
    while (angle > 360) angle -= 360;
    return angle;
}

float VlyUtil::GetAngleFromTwoPosition(const Transform* from, const Transform* to, AXIS axis) {
    switch (axis) {
    case AXIS::X_AND_Y: return GetZangleFromTwoPosition(from, to);
    case AXIS::X_AND_Z: return GetYangleFromTwoPosition(from, to);
    }
    return 0;
}

float VlyUtil::GetZangleFromTwoPosition(const Transform* from, const Transform* to) {
    if (!from || !to) return 0;
    Vec3 a = from->position(), b = to->position();
    return -Get360Angle(std::atan2(b.x - a.x, b.y - a.y) * RAD_TO_DEG);
}

float VlyUtil::GetYangleFromTwoPosition(const Transform* from, const Transform* to) {
    if (!from || !to) return 0;
    Vec3 a = from->position(), b = to->position();
    return -Get360Angle(std::atan2(b.x - a.x, b.z - a.z) * RAD_TO_DEG);
}
