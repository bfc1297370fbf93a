#pragma once
// What gets drawn this frame: renderers submit items, the backend sorts them by sorting layer,
// order and depth and draws them. Items are triangles with a texture (an art sprite's name, or
// none for flat colour), so sprites, particles, lines, trails and shapes share one path.
#include "engine/Art.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/TextStyle.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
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
    // Or the sprite itself, as a drawer that found it gives it (its name is then not copied); it
    // holds until the art is read again, which never happens between a frame's collect and draw.
    const SpriteInfo* art = nullptr;
    const std::string& SpriteName() const { return art ? art->name : sprite; }
    std::vector<Vertex> vertices; // triangles (3 per triangle)
    // Or one textured quad (a plain sprite's), kept as its corners instead of six vertices: lower
    // left, lower right, upper right, upper left, in one colour over the image's uv box. It draws
    // as the triangles (0, 1, 2) and (0, 2, 3), which is what the six vertices would make.
    bool quad = false;
    Vec2 corners[4];
    Color quadColor;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // A text item (drawn by the text layer) instead of triangles.
    std::shared_ptr<TextBlock> text;
    int sequence = 0;         // submission order, the last tie-breaker
    uint64_t source = 0;      // set by the list: the renderer that submitted it and its part there
    // Screen-space clipping (scroll views, masks): only pixels inside clipRect (view pixels, origin
    // lower-left) are drawn.
    bool clip = false;
    Rect clipRect;
    bool additive = false;    // adds light instead of covering (glows, sparks)
};

// The list is kept from frame to frame: its items' storage is used again (fill one in place with
// Next(), or hand one over with Add()), so a frame of sprites allocates nothing, and the sort starts
// from the last frame's order, which a running game changes little.
class DrawList {
public:
    // The items in drawing order once sorted, in submission order before.
    class ItemView {
    public:
        class iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = DrawItem;
            using difference_type = std::ptrdiff_t;
            using pointer = DrawItem*;
            using reference = DrawItem&;
            iterator() = default;
            iterator(DrawItem* items, const uint32_t* at) : items_(items), at_(at) {}
            DrawItem& operator*() const { return items_[*at_]; }
            DrawItem* operator->() const { return &items_[*at_]; }
            iterator& operator++() {
                ++at_;
                return *this;
            }
            iterator operator++(int) {
                iterator was = *this;
                ++at_;
                return was;
            }
            bool operator==(const iterator& o) const { return at_ == o.at_; }

        private:
            DrawItem* items_ = nullptr;
            const uint32_t* at_ = nullptr;
        };
        ItemView(DrawItem* items, const uint32_t* order, size_t count) : items_(items), order_(order), count_(count) {}
        size_t size() const { return count_; }
        bool empty() const { return count_ == 0; }
        DrawItem& operator[](size_t i) const { return items_[order_[i]]; }
        iterator begin() const { return {items_, order_}; }
        iterator end() const { return {items_, order_ + count_}; }

    private:
        DrawItem* items_;
        const uint32_t* order_;
        size_t count_;
    };

    static DrawList& Current();
    void Clear();
    // A fresh item at the end of the list, its storage kept from earlier frames: fill it in place.
    // Its vertices are cleared, or with a count given, that many whose values are left to be
    // written (a sprite's quad, which the same slot most often held in the last frame as well).
    // Written out in each drawer: it is called for every item of a frame.
    [[gnu::always_inline]] DrawItem& Next(size_t vertexCount = 0) {
        if (count_ == items_.size()) [[unlikely]]
            Grow();
        DrawItem& item = items_[count_];
        item.sortingLayer = 0;
        item.sortingOrder = 0;
        item.depth = 0;
        item.screenSpace = false;
        if (!item.sprite.empty()) item.sprite.clear();
        item.art = nullptr;
        if (vertexCount == 0) item.vertices.clear();
        else if (item.vertices.size() != vertexCount) [[unlikely]]
            Resize(item.vertices, vertexCount);
        if (item.text) item.text.reset();
        item.sequence = static_cast<int>(count_);
        item.clip = false;
        item.clipRect = {};
        item.additive = false;
        item.quad = false;
        item.source = static_cast<uint64_t>(source_) << 32 | part_++;
        ++count_;
        return item;
    }
    DrawItem& Add(DrawItem item);
    // Takes back the last item given by Next(), when it turned out to have nothing to draw.
    void TakeBackLast();
    // The next items come from this source (World::DrawAll names each renderer by a number it keeps
    // while it stays enabled), so that the sort finds them where they stood in the last frame.
    void BeginSource(uint32_t source) {
        source_ = source;
        part_ = 0;
    }
    ItemView Items();
    size_t size() const { return count_; }
    // Asked once a frame, not of every sprite: the art library's and the sorting layers' generations
    // as they stand when the frame's first drawer asks (the first may read the art).
    uint64_t ArtGeneration() {
        if (artGeneration_ == 0) artGeneration_ = Art::Generation();
        return artGeneration_;
    }
    uint64_t LayersGeneration() {
        if (layersGeneration_ == 0) layersGeneration_ = CurrentLayersGeneration();
        return layersGeneration_;
    }
    // Sorts into drawing order: interface over world, then layer, order, far to near, submission.
    void Sort();

private:
    // An item's place in the drawing order as one integer: screen space, layer, order, depth (far
    // first) and its place in submission, which no two items share.
    __extension__ typedef unsigned __int128 Key;
    static Key KeyOf(const DrawItem& item, uint32_t place);
    static uint64_t CurrentLayersGeneration();
    void Grow();
    static void Resize(std::vector<Vertex>& vertices, size_t count);
    // Items that share a few keys, as most frames' do, counted into groups and placed group by
    // group; false when they have too many keys for that.
    bool SortByGroups();
    // The last frame's order, carried over by source, then mended; false when it cannot serve.
    bool SortFromLastFrame();
    void RadixSort();
    bool Before(uint32_t a, uint32_t b) const { return keys_[a] < keys_[b]; }

    std::vector<DrawItem> items_; // the first count_ are this frame's; the rest wait to be used again
    size_t count_ = 0;
    // The drawing order, made by Sort (submission order until then, filled in when asked).
    std::vector<uint32_t> order_;
    uint32_t source_ = 0, part_ = 0;
    uint64_t artGeneration_ = 0, layersGeneration_ = 0;
    // This frame's sources in submission order, and whether they rise.
    std::vector<uint64_t> sources_;
    bool sourcesRise_ = true;
    // The last sorted frame: its items' sources and where each was drawn.
    std::vector<uint64_t> lastSources_;
    std::vector<uint32_t> lastRank_;
    bool lastUsable_ = false;
    // This frame's keys by place in submission, and the places the sort moves about.
    std::vector<Key> keys_, sorted_, scratch_;
    std::vector<uint32_t> carried_, fresh_;
    struct Group {
        Key key;
        uint32_t count;
    };
    std::vector<Group> groups_;
    std::vector<uint8_t> groupOf_;
};

// Whether two names are the same, read a word at a time: drawers ask it of every item each frame,
// where calling the library's compare costs more than comparing a short name.
inline bool SameName(const std::string& a, const std::string& b) {
    const size_t n = a.size();
    if (n != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    auto word = [](const char* at) {
        uint64_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    auto half = [](const char* at) {
        uint32_t w;
        std::memcpy(&w, at, sizeof w);
        return w;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8)
            if (word(p + i) != word(q + i)) return false;
        return word(p + n - 8) == word(q + n - 8);
    }
    if (n >= 4) return half(p) == half(q) && half(p + n - 4) == half(q + n - 4);
    for (size_t i = 0; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

// A component that draws. The render phase calls Draw on every active, enabled renderer
// (World::Renderers()), in the order they were enabled; the list is sorted afterwards.
class Renderer : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool WantsUpdate() const override { return false; }
    bool WantsDraw() const override { return true; }
    int SortingLayerId() const;
    // The same, for a drawer that has the layers' generation of the frame at hand.
    int SortingLayerId(uint64_t layersGeneration) const {
        if (foundLayersAt_ == layersGeneration && SameName(foundLayerName_, sortingLayerName)) [[likely]]
            return foundLayerId_;
        return FindLayerId(layersGeneration);
    }

private:
    int FindLayerId(uint64_t layersGeneration) const;
    // The id last found for the layer's name, while the name and the layers stay the same.
    mutable std::string foundLayerName_;
    mutable uint64_t foundLayersAt_ = 0;
    mutable int foundLayerId_ = 0;
};

// Sorting layers by name, in drawing order ("Default" first unless set otherwise).
namespace SortingLayers {
void Set(const std::vector<std::string>& namesInOrder);
int IdOf(const std::string& name);
// Changes whenever the layers are set (never 0, never met twice): an id found before may be stale.
uint64_t Generation();
} // namespace SortingLayers

} // namespace engine
