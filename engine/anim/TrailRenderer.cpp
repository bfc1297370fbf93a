/*
 * Records where the object has been and draws that history as a strip. AnimationTick alone adds
 * and expires points, while BuildGeometry only reads them, so drawing does not change the trail.
 * The list is kept oldest first, but the geometry is built from the head backwards, with the
 * object's current position in front while emitting. Age, not distance, drives width and colour;
 * distance drives the texture coordinate.
 */
#include "engine/anim/TrailRenderer.h"

#include "engine/SceneObject.h"
#include "engine/Registry.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/StripGeometry.h"

#include <algorithm>

namespace engine {

void TrailRenderer::Clear() { points_.clear(); }

Vec3 TrailRenderer::GetPosition(int index) const {
    // An index outside the list, which on an empty trail is any index, gives a default Vec3.
    if (index < 0 || index >= positionCount()) return {};
    return points_[index].position;
}

void TrailRenderer::OnEnable() { AnimationSystem::Join(this); }
void TrailRenderer::OnDisable() { AnimationSystem::Leave(this); }
void TrailRenderer::OnDestroy() { AnimationSystem::Leave(this); }

void TrailRenderer::AnimationTick() {
    double now = Time::timeAsDouble();
    // Points are appended in time order, so the expired ones form a run at the front and the scan
    // can stop at the first live one.
    size_t drop = 0;
    while (drop < points_.size() && now - points_[drop].time > time) ++drop;
    if (drop > 0) points_.erase(points_.begin(), points_.begin() + static_cast<long>(drop));
    if (emitting) {
        Vec3 p = transform()->position();
        if (points_.empty() || Vec2::Distance(points_.back().position.xy(), p.xy()) >= minVertexDistance) points_.push_back({p, now});
    }
    // hadPoints_ keeps a new object that has not yet left a trail from being destroyed. An
    // emitting tick records a point whenever the list is empty, so the destroying branch is
    // reached only with emitting off.
    if (!points_.empty()) hadPoints_ = true;
    else if (autodestruct && hadPoints_) Destroy(object());
}

std::vector<Vertex> TrailRenderer::BuildGeometry() const {
    std::vector<Vertex> out;
    double now = Time::timeAsDouble();
    // Head first: the object itself while emitting, then the recorded points newest to oldest.
    std::vector<std::pair<Vec2, double>> chain;
    chain.reserve(points_.size() + 1);
    if (emitting) chain.emplace_back(transform()->position().xy(), now);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) chain.emplace_back(it->position.xy(), it->time);
    if (chain.size() < 2) return out;
    std::vector<float> along(chain.size(), 0);
    // Running distance from the head; Stretch divides it by the total to span 0..1, other modes
    // use it directly, one tile per world unit.
    for (size_t i = 1; i < chain.size(); ++i) along[i] = along[i - 1] + Vec2::Distance(chain[i - 1].first, chain[i].first);
    float total = along.back();
    std::vector<StripPoint> pts(chain.size());
    for (size_t i = 0; i < chain.size(); ++i) {
        // The share of its life a point has used: with time 5, a point 2 seconds old gives 0.4,
        // and widths 1 to 0 then give 0.6. A time of zero or less counts as fully aged and avoids
        // the division.
        float f = time > 0 ? math::Clamp01(static_cast<float>((now - chain[i].second) / time)) : 1.0f;
        float u = textureMode == LineTextureMode::Stretch ? (total > 0 ? along[i] / total : 0) : along[i];
        pts[i] = {chain[i].first, (startWidth + (endWidth - startWidth) * f) * widthMultiplier, Color::Lerp(startColor, endColor, f), u};
    }
    // Cutting at whole u only matters when there is a texture to repeat, so an untextured trail
    // keeps one quad per segment.
    BuildStrip(pts, !texture.empty(), 0, 1, out);
    return out;
}

void TrailRenderer::Draw(DrawList& list) {
    DrawItem item;
    item.vertices = BuildGeometry();
    if (item.vertices.empty()) return;
    item.sortingLayer = SortingLayerId();
    item.sortingOrder = sortingOrder;
    item.depth = transform()->position().z;
    item.sprite = texture;
    item.additive = additive;
    list.Add(std::move(item));
}

NR_COMPONENT(TrailRenderer) {
    type.Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("autodestruct", &TrailRenderer::autodestruct)
        .Field("texture", &TrailRenderer::texture)
        .Field("textureMode", &TrailRenderer::textureMode)
        .Field("additive", &TrailRenderer::additive)
        .Method("Clear", &TrailRenderer::Clear);
}

} // namespace engine
