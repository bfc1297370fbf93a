/*
 * Turns layer names into numbers and bit masks, and reads a mask from JSON given as a number, a
 * name or a list. Unknown names are warned about and skipped, while wrong JSON types are reported
 * to the build context.
 */
#include "engine/physics/LayerMask.h"

#include "engine/Instantiate.h"
#include "engine/Log.h"

namespace engine {

int LayerMask::NameToLayer(const std::string& name) {
    // Keeps an empty name from matching a layer whose own name is empty.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i)
        if (Builder::LayerName(i) == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return Builder::LayerName(layer); }

int LayerMask::GetMask(const std::vector<std::string>& names) {
    unsigned mask = 0;
    for (const std::string& n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) Log::WarnOnce("layer mask: no layer named '" + n + "'");
        else mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void FieldCodec<LayerMask>::Read(const Json& j, LayerMask& v, BuildContext& ctx) {
    if (j.is_number_integer()) {
        // A mask of all 32 layers may be written as the unsigned 4294967295.
        auto bits = NumberAs<int64_t>(j);
        if (!bits || *bits < INT32_MIN || *bits > int64_t{UINT32_MAX}) {
            // On an error the mask keeps its earlier value.
            ctx.Error("a layer mask number holds 32 bits");
            return;
        }
        // Both 4294967295 and -1 end up as -1, all 32 bits set.
        v.value = static_cast<int>(static_cast<uint32_t>(*bits));
    } else if (j.is_string()) {
        v.value = LayerMask::GetMask(j.get<std::string>());
    } else if (j.is_array()) {
        std::vector<std::string> names;
        for (const Json& e : j) {
            if (e.is_string()) names.push_back(e.get<std::string>());
            else ctx.Error("expected layer names in the mask");
        }
        v.value = LayerMask::GetMask(names);
    } else {
        ctx.Error("expected a layer mask (a number, a layer name or a list of names)");
    }
}

} // namespace engine
