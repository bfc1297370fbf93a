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

uint64_t DrawList::CurrentLayersGeneration() { return SortingLayers::Generation(); }

void DrawList::Grow() { items_.emplace_back(); }

void DrawList::Resize(std::vector<Vertex>& vertices, size_t count) { vertices.resize(count); }

DrawList::ItemView DrawList::Items() {
    // Items given after the sort come last, as they were given; one taken back leaves its place.
    if (order_.size() > count_) std::erase_if(order_, [this](uint32_t at) { return at >= count_; });
    for (size_t i = order_.size(); i < count_; ++i) order_.push_back(static_cast<uint32_t>(i));
    return {items_.data(), order_.data(), count_};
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
    order_.resize(n);
    if (!SortByGroups() && !SortFromLastFrame()) RadixSort();
    lastRank_.resize(n);
    for (size_t k = 0; k < n; ++k) lastRank_[order_[k]] = static_cast<uint32_t>(k);
    sources_.swap(lastSources_);
    lastUsable_ = sourcesRise_;
    // A list filled again without a Clear asks anew for what the art and the layers are then.
    artGeneration_ = layersGeneration_ = 0;
}

bool DrawList::SortByGroups() {
    constexpr size_t MAX_GROUPS = 32, SLOTS = 64;
    const size_t n = count_;
    // Read and written through plain pointers: the group numbers are bytes, which may alias
    // anything, and would otherwise make every pass of the loop load the lists again.
    groups_.resize(MAX_GROUPS);
    groupOf_.resize(n);
    Group* groups = groups_.data();
    uint8_t* groupOf = groupOf_.data();
    const Key* keys = keys_.data();
    size_t count = 0;
    // Each key's group found by a small table of its hash (open, at most half full), so that a frame
    // whose items take turns among a few keys finds each with one compare, not a search.
    constexpr uint8_t NONE = 0xff;
    uint8_t slot[SLOTS];
    std::memset(slot, NONE, sizeof slot);
    for (size_t j = 0; j < n; ++j) {
        // The key without the place in submission, which the groups keep as they are filled.
        const Key key = keys[j] >> 32;
        const auto high = static_cast<uint64_t>(key >> 32), low = static_cast<uint64_t>(key);
        size_t hashed = static_cast<size_t>((high * 0x9e3779b97f4a7c15ull ^ low * 0xc2b2ae3d27d4eb4full) >> 58);
        size_t at;
        for (;;) {
            at = slot[hashed];
            if (at == NONE) [[unlikely]] {
                if (count == MAX_GROUPS) return false;
                groups[count] = {key, 0};
                at = count++;
                slot[hashed] = static_cast<uint8_t>(at);
                break;
            }
            if (groups[at].key == key) [[likely]]
                break;
            hashed = (hashed + 1) % SLOTS;
        }
        ++groups[at].count;
        groupOf[j] = static_cast<uint8_t>(at);
    }
    // The groups in drawing order (a few, so by insertion), each starting where the ones before end.
    uint8_t byKey[MAX_GROUPS];
    for (size_t g = 0; g < count; ++g) {
        size_t k = g;
        while (k > 0 && groups[byKey[k - 1]].key > groups[g].key) {
            byKey[k] = byKey[k - 1];
            --k;
        }
        byKey[k] = static_cast<uint8_t>(g);
    }
    uint32_t start[MAX_GROUPS];
    uint32_t next = 0;
    for (size_t k = 0; k < count; ++k) {
        start[byKey[k]] = next;
        next += groups[byKey[k]].count;
    }
    uint32_t* order = order_.data();
    for (size_t j = 0; j < n; ++j) order[start[groupOf[j]]++] = static_cast<uint32_t>(j);
    return true;
}

bool DrawList::SortFromLastFrame() {
    const size_t n = count_, m = lastSources_.size();
    if (!sourcesRise_ || !lastUsable_ || m == 0 || n == 0) return false;
    constexpr uint32_t EMPTY = ~0u;
    // Every item of a source seen in the last frame takes the place it was drawn at then; the
    // others are put in afterwards. Both lists of sources rise, so one walk pairs them. The places
    // in submission are moved, not the keys, which the comparisons read where they lie.
    carried_.assign(m, EMPTY);
    fresh_.clear();
    size_t i = 0;
    for (size_t j = 0; j < n; ++j) {
        const uint64_t source = sources_[j];
        while (i < m && lastSources_[i] < source) ++i;
        if (i < m && lastSources_[i] == source) carried_[lastRank_[i++]] = static_cast<uint32_t>(j);
        else fresh_.push_back(static_cast<uint32_t>(j));
    }
    if (fresh_.size() > n / 2) return false;
    // The carried items, closed up and mended by insertion: a few out of place cost a few moves;
    // past a few moves an item, the list has changed too much for this to pay.
    const size_t budget = 4 * n + 64;
    size_t sorted = 0, moves = 0;
    for (size_t k = 0; k < m; ++k) {
        const uint32_t place = carried_[k];
        if (place == EMPTY) continue;
        const Key key = keys_[place];
        size_t at = sorted++;
        while (at > 0 && keys_[carried_[at - 1]] > key) {
            carried_[at] = carried_[at - 1];
            --at;
            if (++moves > budget) return false;
        }
        carried_[at] = place;
    }
    std::sort(fresh_.begin(), fresh_.end(), [this](uint32_t a, uint32_t b) { return Before(a, b); });
    std::merge(carried_.begin(), carried_.begin() + static_cast<std::ptrdiff_t>(sorted), fresh_.begin(), fresh_.end(),
               order_.begin(), [this](uint32_t a, uint32_t b) { return Before(a, b); });
    return true;
}

void DrawList::RadixSort() {
    sorted_.assign(keys_.begin(), keys_.end());
    engine::RadixSort<Key>(sorted_, scratch_, [](Key k) { return k; });
    for (size_t k = 0; k < sorted_.size(); ++k)
        order_[k] = static_cast<uint32_t>(static_cast<uint64_t>(sorted_[k]) & PLACE_MASK);
}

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
