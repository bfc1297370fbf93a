#pragma once
// Triangles for line-like shapes (lines, trails, beams) and the small quads of particles and
// skeleton parts, shared by the motion renderers.
#include "engine/DrawList.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

struct StripPoint {
    Vec2 position;
    float width = 1; // full width at this point
    Color color;
    float u = 0;     // texture coordinate along the strip (tiles repeat past 1)
};

// Appends the triangles of a strip through the points. With wrapTiles, each quad is cut where u
// crosses a whole number and its u brought into 0..1, so a repeating texture needs no wrap mode
// of the backend. Consecutive points at the same place are skipped.
void BuildStrip(const std::vector<StripPoint>& points, bool wrapTiles, float v0, float v1, std::vector<Vertex>& out);

// A quad of the given centre, half size and rotation (degrees), uv over the whole image.
void AddQuad(std::vector<Vertex>& out, Vec2 center, Vec2 halfSize, float rotation, Color color);
// The same with corners given (lower-left, lower-right, upper-right, upper-left).
void AddQuad(std::vector<Vertex>& out, const Vec2 (&corners)[4], Color color);
// A round dot that fades to transparent at its rim (no texture needed).
void AddSoftDot(std::vector<Vertex>& out, Vec2 center, float radius, Color color);

} // namespace engine
