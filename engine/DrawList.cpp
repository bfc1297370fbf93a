#include "engine/DrawList.h"

#include "engine/EngineContext.h"
#include "engine/RadixSort.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {
// Counted across restarts of the engine too, so that a generation of the layers is never met twice.
uint64_t layerSettings = 0;

struct Drawing {
    std::vector<std::string> layerOrder = {"Default"};
    uint64_t layersGeneration = ++layerSettings;
    DrawList current;
};
EngineState<Drawing> drawing;
} // namespace

DrawList& DrawList::Current() { return drawing->current; }

void DrawList::Clear() {
    // A text is not kept alive by a slot waiting to be used again.
    for (size_t i = 0; i < count_; ++i)
        if (items_[i].text) items_[i].text.reset();
    count_ = 0;
    order_.clear();
    source_ = part_ = 0;
    artGeneration_ = layersGeneration_ = 0;
}

uint64_t DrawList::LayersGeneration() {
    if (layersGeneration_ == 0) layersGeneration_ = SortingLayers::Generation();
    return layersGeneration_;
}

DrawList::ItemView DrawList::Items() {
    // Items given after the sort come last, as they were given; one taken back leaves its place.
    if (order_.size() > count_) std::erase_if(order_, [this](uint32_t at) { return at >= count_; });
    for (size_t i = order_.size(); i < count_; ++i) order_.push_back(static_cast<uint32_t>(i));
    return {items_.data(), order_.data(), count_};
}

DrawItem& DrawList::Next(size_t vertexCount) {
    if (count_ == items_.size()) items_.emplace_back();
    DrawItem& item = items_[count_];
    item.sortingLayer = 0;
    item.sortingOrder = 0;
    item.depth = 0;
    item.screenSpace = false;
    if (!item.sprite.empty()) item.sprite.clear();
    item.art = nullptr;
    if (vertexCount == 0) item.vertices.clear();
    else if (item.vertices.size() != vertexCount) item.vertices.resize(vertexCount);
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

void DrawList::TakeBackLast() {
    if (count_ == 0) return;
    --count_;
    if (part_ > 0) --part_;
}

DrawItem& DrawList::Add(DrawItem item) {
    DrawItem& slot = Next();
    const int sequence = slot.sequence;
    const uint64_t source = slot.source;
    slot = std::move(item);
    slot.sequence = sequence;
    slot.source = source;
    return slot;
}

namespace {
constexpr uint64_t PLACE_MASK = 0xffffffffu;
constexpr int LAYER_BIAS = 1 << 30;
} // namespace

DrawList::Key DrawList::KeyOf(const DrawItem& item, uint32_t place) {
    const auto layer = static_cast<uint32_t>(std::clamp(item.sortingLayer, -LAYER_BIAS, LAYER_BIAS - 1) + LAYER_BIAS);
    const uint32_t order = static_cast<uint32_t>(item.sortingOrder) ^ 0x80000000u;
    // Depth as bits that sort as the number does (minus nought with nought), then turned round:
    // the farthest first.
    const float depth = item.depth + 0.0f;
    uint32_t bits;
    std::memcpy(&bits, &depth, sizeof bits);
    const uint32_t rising = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    const uint64_t high = static_cast<uint64_t>(item.screenSpace) << 63 | static_cast<uint64_t>(layer) << 32 | order;
    const uint64_t low = static_cast<uint64_t>(~rising) << 32 | place;
    return static_cast<Key>(high) << 64 | low;
}

void DrawList::Sort() {
    const size_t n = count_;
    keys_.resize(n);
    sources_.resize(n);
    // Rising while every item came through a named source in turn.
    bool rise = true;
    uint64_t last = 0;
    for (size_t i = 0; i < n; ++i) {
        const DrawItem& item = items_[i];
        keys_[i] = KeyOf(item, static_cast<uint32_t>(i));
        if (i > 0 && item.source <= last) rise = false;
        last = sources_[i] = item.source;
    }
    sourcesRise_ = rise;
    if (!SortFromLastFrame()) RadixSort();
    order_.resize(n);
    lastRank_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        const auto place = static_cast<uint32_t>(static_cast<uint64_t>(keys_[k]) & PLACE_MASK);
        order_[k] = place;
        lastRank_[place] = static_cast<uint32_t>(k);
    }
    sources_.swap(lastSources_);
    lastUsable_ = sourcesRise_;
    // A list filled again without a Clear asks anew for what the art and the layers are then.
    artGeneration_ = layersGeneration_ = 0;
}

bool DrawList::SortFromLastFrame() {
    const size_t n = count_, m = lastSources_.size();
    if (!sourcesRise_ || !lastUsable_ || m == 0 || n == 0) return false;
    constexpr Key EMPTY = ~Key{0};
    // Every item of a source seen in the last frame takes the place it was drawn at then; the
    // others are put in afterwards. Both lists of sources rise, so one walk pairs them.
    scratch_.assign(m, EMPTY);
    fresh_.clear();
    size_t i = 0;
    for (size_t j = 0; j < n; ++j) {
        const uint64_t source = sources_[j];
        while (i < m && lastSources_[i] < source) ++i;
        if (i < m && lastSources_[i] == source) scratch_[lastRank_[i++]] = keys_[j];
        else fresh_.push_back(keys_[j]);
    }
    if (fresh_.size() > n / 2) return false;
    // The carried items, closed up and mended by insertion: a few out of place cost a few moves;
    // past a few moves an item, the list has changed too much for this to pay.
    const size_t budget = 4 * n + 64;
    size_t sorted = 0, moves = 0;
    for (size_t k = 0; k < m; ++k) {
        const Key key = scratch_[k];
        if (key == EMPTY) continue;
        size_t at = sorted++;
        while (at > 0 && scratch_[at - 1] > key) {
            scratch_[at] = scratch_[at - 1];
            --at;
            if (++moves > budget) return false;
        }
        scratch_[at] = key;
    }
    std::sort(fresh_.begin(), fresh_.end());
    std::merge(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(sorted), fresh_.begin(), fresh_.end(),
               keys_.begin());
    return true;
}

void DrawList::RadixSort() { engine::RadixSort<Key>(keys_, scratch_, [](Key k) { return k; }); }

// Every drawing component takes its sorting fields from here (Base<Renderer>()).
NR_COMPONENT(Renderer) {
    type.Field("sortingLayerName", &Renderer::sortingLayerName).Field("sortingOrder", &Renderer::sortingOrder);
}

int Renderer::SortingLayerId() const {
    // Found again only when the name or the layers changed, not by name every frame.
    return SortingLayerId(SortingLayers::Generation());
}

int Renderer::FindLayerId(uint64_t layers) const {
    foundLayerId_ = SortingLayers::IdOf(sortingLayerName);
    foundLayerName_ = sortingLayerName;
    foundLayersAt_ = layers;
    return foundLayerId_;
}

namespace SortingLayers {
void Set(const std::vector<std::string>& namesInOrder) {
    drawing->layerOrder = namesInOrder;
    drawing->layersGeneration = ++layerSettings;
}
uint64_t Generation() { return drawing->layersGeneration; }
int IdOf(const std::string& name) {
    const std::vector<std::string>& order = drawing->layerOrder;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == name) return static_cast<int>(i);
    return 0;
}
} // namespace SortingLayers

} // namespace engine
