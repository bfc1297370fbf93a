/*
 * Builds a table of the distance walked at each sample along the path, then uses it to turn
 * progress into a position. Build() must run before the path is evaluated; until then it is empty
 * and gives a zero vector. Evaluate() finds the sample interval holding the wanted distance, and
 * Segment() turns that into a point on the line or curve.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

const std::vector<std::string>& EnumNames<PathType>::Names() {
    static const std::vector<std::string> names = {"Linear", "CatmullRom"};
    return names;
}

const std::vector<std::string>& EnumNames<PathMode>::Names() {
    static const std::vector<std::string> names = {"Ignore", "Full3D", "TopDown2D", "Sidescroller2D"};
    return names;
}

void TweenPath::Build(std::vector<Vec3> points, PathType type, bool closed, int resolution) {
    points_ = std::move(points);
    type_ = type;
    int n = static_cast<int>(points_.size());
    // Closing needs at least three points; with two, the way back would run over the same line.
    closed_ = closed && n > 2;
    // A straight segment is measured exactly by one step, while a curve needs several chords.
    resolution_ = type == PathType::Linear ? 1 : std::max(1, resolution);
    // Four points make three segments when open and four when closed.
    segments_ = n < 2 ? 0 : (closed_ ? n : n - 1);
    cumulative_.assign(1, 0.0f);
    cumulative_.reserve(static_cast<size_t>(segments_ * resolution_) + 1);
    Vec3 prev = n > 0 ? points_[0] : Vec3{};
    for (int s = 0; s < segments_; ++s)
        for (int k = 1; k <= resolution_; ++k) {
            Vec3 p = Segment(s, static_cast<float>(k) / resolution_);
            cumulative_.push_back(cumulative_.back() + Vec3::Distance(prev, p));
            prev = p;
        }
}

// Neighbour lookup that accepts indices off either end, as long as there is a point. With four
// points, At(-1) is point 3 on a closed path and point 0 on an open one.
const Vec3& TweenPath::At(int i) const {
    int n = static_cast<int>(points_.size());
    if (closed_) return points_[((i % n) + n) % n];
    return points_[std::clamp(i, 0, n - 1)];
}

Vec3 TweenPath::Segment(int s, float u) const {
    const Vec3& p1 = At(s);
    const Vec3& p2 = At(s + 1);
    if (type_ == PathType::Linear) return Vec3::Lerp(p1, p2, u);
    const Vec3& p0 = At(s - 1);
    const Vec3& p3 = At(s + 2);
    float u2 = u * u, u3 = u2 * u;
    // Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents.
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vec3 TweenPath::Evaluate(float progress) const {
    if (points_.empty()) return {};
    float total = Length();
    if (segments_ == 0 || total <= 0) return points_[0];
    float d = std::clamp(progress, 0.0f, 1.0f) * total;
    // Straight points at x = 0, 1 and 4 give the table 0, 1, 4. Progress 0.5 means distance 2, so
    // k = 1, f = 1/3 and the result is x = 2.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    int k = static_cast<int>(it - cumulative_.begin()) - 1;
    // At progress 1 the search runs off the end; stepping back to the last interval gives f = 1,
    // the end point.
    k = std::clamp(k, 0, static_cast<int>(cumulative_.size()) - 2);
    float span = cumulative_[k + 1] - cumulative_[k];
    float f = span > 0 ? (d - cumulative_[k]) / span : 0.0f;
    int segment = k / resolution_;
    float u = (static_cast<float>(k % resolution_) + f) / resolution_;
    return Segment(segment, u);
}

Vec3 TweenPath::Direction(float progress) const {
    constexpr float LOOK = 0.002f;
    // Looks a little to both sides, and to one side only at the ends, where the other sample is
    // clamped.
    float a = std::clamp(progress - LOOK, 0.0f, 1.0f), b = std::clamp(progress + LOOK, 0.0f, 1.0f);
    return (Evaluate(b) - Evaluate(a)).Normalized();
}

} // namespace engine
