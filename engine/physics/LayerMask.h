#pragma once
// Layer masks by name. Layer names are the ones scenes and templates use (Builder::SetLayerNames);
// a mask has one bit per layer 0..31.
#include "engine/FieldCodec.h"

#include <concepts>
#include <string>
#include <vector>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // The layer's number, or -1 when no layer has that name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    // Bits of the named layers; unknown names are left out (and logged once).
    static int GetMask(const std::vector<std::string>& names);
    template <typename... Names>
        requires(sizeof...(Names) > 0 && (std::convertible_to<const Names&, std::string> && ...))
    static int GetMask(const Names&... names) {
        return GetMask(std::vector<std::string>{std::string(names)...});
    }
};

// In files: a number, a layer name, or a list of layer names.
template <> struct FieldCodec<LayerMask> {
    static void Read(const Json& j, LayerMask& v, BuildContext& ctx);
    static Json Write(const LayerMask& v, WriteContext&) { return v.value; }
};

} // namespace engine
