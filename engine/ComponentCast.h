#pragma once
// Whether a component is a T, and the T it is, without dynamic_cast on the way. A failed
// dynamic_cast walks the class tree comparing type names, and the game asks for components by
// type many times a frame. The answer depends on the component's own class alone: each component
// holds the id of its class (given when it joins an object), and each T keeps, by class id, the
// offset from the component to its T, or none. Components live on the main thread, as these
// tables do.
#include "engine/Component.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

namespace component_cast {
constexpr std::ptrdiff_t NOT_ASKED = std::numeric_limits<std::ptrdiff_t>::max();
constexpr std::ptrdiff_t NOT_A_T = std::numeric_limits<std::ptrdiff_t>::min();
// By class id: the offset from a component of that class to its T.
template <typename T> inline std::vector<std::ptrdiff_t> offsets;

// Met once per class and T: kept out of the lookups' loops.
template <typename T> [[gnu::cold, gnu::noinline]] std::ptrdiff_t Learn(Component* c) {
    std::vector<std::ptrdiff_t>& table = offsets<T>;
    uint32_t id = c->ClassId();
    if (id >= table.size()) table.resize(id + 1, NOT_ASKED);
    T* cast = dynamic_cast<T*>(c);
    table[id] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(c) : NOT_A_T;
    return table[id];
}
// The offset from a component of class `id` to its T, NOT_A_T, or NOT_ASKED while not yet learnt.
template <typename T> std::ptrdiff_t KnownOffsetOf(uint32_t id) {
    const std::vector<std::ptrdiff_t>& table = offsets<T>;
    return id < table.size() ? table[id] : NOT_ASKED;
}
// The offset from a component of class `id` (c is one) to its T, or NOT_A_T.
template <typename T> std::ptrdiff_t OffsetOf(uint32_t id, Component* c) {
    const std::ptrdiff_t offset = KnownOffsetOf<T>(id);
    return offset == NOT_ASKED ? Learn<T>(c) : offset;
}
} // namespace component_cast

template <typename T> T* ComponentCast(Component* c) {
    static_assert(!std::is_const_v<T>);
    if constexpr (std::is_base_of_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        uint32_t id = c->ClassId();
        if (id == 0) return dynamic_cast<T*>(c); // not on an object yet
        std::ptrdiff_t offset = component_cast::OffsetOf<T>(id, c);
        if (offset == component_cast::NOT_A_T) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <typename T> const T* ComponentCast(const Component* c) { return ComponentCast<T>(const_cast<Component*>(c)); }

} // namespace engine
