/*
 * Turns a list of points into a textured strip and submits it as one draw item. BuildGeometry
 * flattens the points to 2D world positions, measures the length up to each, and derives width,
 * colour and texture coordinate from it before BuildStrip makes the triangles. Draw rebuilds this
 * on each call, so changes to the fields show without further steps.
 */
#include "engine/anim/LineRenderer.h"

#include "engine/SceneObject.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Transform.h"
#include "engine/anim/StripGeometry.h"

#include <cmath>

namespace engine {

// A negative count empties the line; cast to size_t unclamped, it would ask for an enormous size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::ErrorOnce("LineRenderer on '" + (object() ? object()->name() : std::string()) +
                       "': point " + std::to_string(index) + " is out of range");
        return;
    }
    positions[index] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[index];
}

std::vector<Vertex> LineRenderer::BuildGeometry() const {
    std::vector<Vertex> out;
    if (positions.size() < 2) return out;
    std::vector<Vec2> world;
    world.reserve(positions.size() + 1);
    const Transform* t = transform();
    for (const Vec3& p : positions) world.push_back(useWorldSpace || !t ? p.xy() : t->TransformPoint(p).xy());
    // The repeated first point makes the closing segment count towards the length, so the end
    // width and colour are reached back at the start.
    if (loop) world.push_back(world.front());
    float total = 0;
    std::vector<float> along(world.size(), 0);
    // Running length: segments of 3 and 1 give 0, 3, 4, hence fractions 0, 0.75, 1. Widths from 1
    // to 2 are then 1, 1.75, 2.
    for (size_t i = 1; i < world.size(); ++i) along[i] = total += Vec2::Distance(world[i - 1], world[i]);
    std::vector<StripPoint> pts(world.size());
    for (size_t i = 0; i < world.size(); ++i) {
        // When all points coincide the length is 0, and the whole line takes the start values
        // instead of dividing by zero.
        float f = total > 0 ? along[i] / total : 0;
        float u = textureMode == LineTextureMode::Stretch ? f : along[i];
        pts[i] = {world[i], (startWidth + (endWidth - startWidth) * f) * widthMultiplier,
                  Color::Lerp(startColor, endColor, f), u * textureScale.x + textureOffset.x};
    }
    float v0 = textureOffset.y, v1 = textureScale.y + textureOffset.y;
    // Drops whole texture repeats from both edges alike, keeping their distance: offset 2.25 with
    // scale 1 gives 2.25 to 3.25, submitted as 0.25 to 1.25.
    float vt = std::floor(std::min(v0, v1));
    BuildStrip(pts, !texture.empty(), v0 - vt, v1 - vt, out);
    return out;
}

void LineRenderer::Draw(DrawList& list) {
    if (positions.size() < 2) return;
    DrawItem item;
    item.vertices = BuildGeometry();
    if (item.vertices.empty()) return;
    item.sortingLayer = SortingLayerId();
    item.sortingOrder = sortingOrder;
    // World-space points carry their own depth, and the first one stands for the whole line.
    item.depth = useWorldSpace ? positions.front().z : transform()->position().z;
    item.sprite = texture;
    item.additive = additive;
    list.Add(std::move(item));
}

NR_COMPONENT(LineRenderer) {
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("texture", &LineRenderer::texture)
        .Field("textureMode", &LineRenderer::textureMode)
        .Field("textureOffset", &LineRenderer::textureOffset)
        .Field("textureScale", &LineRenderer::textureScale)
        .Field("additive", &LineRenderer::additive);
}

} // namespace engine
