#pragma once
// A path through waypoints, straight or curved (uniform Catmull-Rom), walked at constant speed:
// its length is measured in `resolution` steps per segment and progress maps to distance.
#include "engine/FieldCodec.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class PathType : uint8_t { Linear, CatmullRom };
// How a path turns the object when it is oriented to the path. The world is 2D, so every mode
// but Ignore turns about z; the modes exist so templates can name them.
enum class PathMode : uint8_t { Ignore, Full3D, TopDown2D, Sidescroller2D };

template <> struct EnumNames<PathType> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names();
};
template <> struct EnumNames<PathMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names();
};

class TweenPath {
public:
    // Points are passed through in order; a closed path runs on from the last back to the first.
    void Build(std::vector<Vec3> points, PathType type, bool closed, int resolution);
    // Position at progress 0..1 of the length.
    Vec3 Evaluate(float progress) const;
    // Direction of travel at that progress (zero on a path without length).
    Vec3 Direction(float progress) const;
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    const std::vector<Vec3>& Points() const { return points_; }
    bool empty() const { return points_.empty(); }

private:
    Vec3 Segment(int segment, float u) const;
    const Vec3& At(int i) const;

    std::vector<Vec3> points_;
    std::vector<float> cumulative_; // length walked at each sample
    PathType type_ = PathType::Linear;
    bool closed_ = false;
    int resolution_ = 1;
    int segments_ = 0;
};

} // namespace engine
