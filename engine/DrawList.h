#pragma once
// What gets drawn this frame: renderers submit items, the backend sorts them by sorting layer,
// order and depth and draws them. Items are triangles with a texture (an art sprite's name, or
// none for flat colour), so sprites, particles, lines, trails and shapes share one path.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TextStyle.h"

#include <memory>

#include <string>
#include <vector>

namespace engine {

struct Vertex {
    Vec2 position; // world units (or canvas pixels for screen-space items)
    Color color;
    Vec2 uv;       // 0..1 across the sprite's image, (0,0) at its lower-left corner (y up like positions)
};

struct DrawItem {
    int sortingLayer = 0;
    int sortingOrder = 0;
    float depth = 0;          // larger z is further away: drawn first
    bool screenSpace = false; // canvas items: positions are screen pixels of the logical 720x1280 view
    std::string sprite;       // art name; empty = untextured
    std::vector<Vertex> vertices; // triangles (3 per triangle)
    // A text item (drawn by the text layer) instead of triangles.
    std::shared_ptr<TextBlock> text;
    int sequence = 0;         // submission order, the last tie-breaker
    // Screen-space clipping (scroll views, masks): only pixels inside clipRect (view pixels, origin
    // lower-left) are drawn.
    bool clip = false;
    Rect clipRect;
    bool additive = false;    // adds light instead of covering (glows, sparks)
};

class DrawList {
public:
    static DrawList& Current();
    void Clear() { items_.clear(); }
    DrawItem& Add(DrawItem item) {
        item.sequence = static_cast<int>(items_.size());
        items_.push_back(std::move(item));
        return items_.back();
    }
    std::vector<DrawItem>& Items() { return items_; }
    // Sorts into drawing order: layer, order, then far to near, then submission.
    void Sort();

private:
    std::vector<DrawItem> items_;
};

// A component that draws. The render phase calls Draw on every active, enabled renderer
// (World::Renderers()), in the order they were enabled; the list is sorted afterwards.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool WantsUpdate() const override { return false; }
    bool WantsDraw() const override { return true; }
    int SortingLayerId() const;
};

// Sorting layers by name, in drawing order ("Default" first unless set otherwise).
namespace SortingLayers {
void Set(const std::vector<std::string>& namesInOrder);
int IdOf(const std::string& name);
} // namespace SortingLayers

} // namespace engine
