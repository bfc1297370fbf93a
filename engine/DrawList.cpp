#include "engine/DrawList.h"

#include "engine/EngineContext.h"
#include "engine/Registry.h"
#include "engine/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {
struct Drawing {
    std::vector<std::string> layerOrder = {"Default"};
    DrawList current;
};
EngineState<Drawing> drawing;
} // namespace

DrawList& DrawList::Current() { return drawing->current; }

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.screenSpace != b.screenSpace) return !a.screenSpace; // the interface draws over the world
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.sequence < b.sequence;
    });
}

// Every drawing component takes its sorting fields from here (Base<Renderer>()).
NR_COMPONENT(Renderer) {
    type.Field("sortingLayerName", &Renderer::sortingLayerName).Field("sortingOrder", &Renderer::sortingOrder);
}

int Renderer::SortingLayerId() const { return SortingLayers::IdOf(sortingLayerName); }

namespace SortingLayers {
void Set(const std::vector<std::string>& namesInOrder) { drawing->layerOrder = namesInOrder; }
int IdOf(const std::string& name) {
    for (size_t i = 0; i < drawing->layerOrder.size(); ++i)
        if (drawing->layerOrder[i] == name) return static_cast<int>(i);
    return 0;
}
} // namespace SortingLayers

} // namespace engine
