#pragma once
// Small helpers of the bullet-pattern family: the plane bullets move in, the pattern clock's wait,
// and the angle arithmetic every pattern uses. Angles are degrees about z: 0 points up and
// positive angles turn counter-clockwise.
#include "engine/FieldCodec.h"
#include "engine/Routine.h"

#include <string>

namespace engine {
class Transform;
}

class VlyUtil {
public:
    enum class AXIS { X_AND_Y = 0, X_AND_Z = 1 };

    static bool IsMobilePlatform() { return true; }

    // Waits until the pattern clock has counted waitTime seconds; stands still while it is paused:
    // co_await VlyUtil::WaitForSeconds(t).
    static engine::detail::WaitAwaiter WaitForSeconds(float waitTime);

    // The first object with the tag, or null (also for an empty tag).
    static engine::Transform* GetTransformFromTagName(const std::string& tagName);

    // Way 0 at the base, then one side and the other: base, +b, -b, +2b, -2b, ...
    static float GetShiftedAngle(int wayIndex, float baseAngle, float betweenAngle);
    // Wrapped into 0 .. 360.
    static float Get360Angle(float angle);
    // The heading from one to the other in the plane of the axis (0 for an unknown axis).
    static float GetAngleFromTwoPosition(const engine::Transform* from, const engine::Transform* to, AXIS axis);
    // The rotation about z that turns "up" toward the target, in -360 .. 0; 0 when either is missing.
    static float GetZangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);
    // The same in the x-z plane.
    static float GetYangleFromTwoPosition(const engine::Transform* from, const engine::Transform* to);
};

namespace engine {
template <> struct EnumNames<VlyUtil::AXIS> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names{"X_AND_Y", "X_AND_Z"};
        return names;
    }
};
} // namespace engine
