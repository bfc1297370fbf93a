#pragma once
// A line through points, drawn as a strip whose width and colour run from start to end. The
// texture (an art sprite) stretches once along the line or tiles once per world unit, and its
// offset and scale move it along (scrolling laser beams).
#include "engine/DrawList.h"
#include "engine/FieldCodec.h"

#include <string>
#include <vector>

namespace engine {

enum class LineTextureMode { Stretch, Tile };
template <> struct EnumNames<LineTextureMode> {
    static constexpr bool available = true;
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> n = {"Stretch", "Tile"};
        return n;
    }
};

class LineRenderer : public Renderer {
public:
    // Fields.
    std::vector<Vec3> positions;
    bool useWorldSpace = true; // else the points are in the object's space
    bool loop = false;         // joins the last point to the first
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::string texture;       // art sprite name; empty = flat colour
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vec2 textureOffset{0, 0};
    Vec2 textureScale{1, 1};
    bool additive = false;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; points past the count are dropped.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position); // out of range: logged once, ignored
    Vec3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vec3>& points) { positions = points; }
    void SetWidth(float start, float end) { startWidth = start; endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start; endColor = end; }

    // The strip's triangles in world units (what Draw submits).
    std::vector<Vertex> BuildGeometry() const;
    void Draw(DrawList& list) override;
};

} // namespace engine
