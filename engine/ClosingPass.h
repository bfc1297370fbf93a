#pragma once
// A walk over a list of pointers with holes (null where an entry left) that closes the holes as it
// goes, while each entry's memory is at hand anyway: every entry moves down to the next free place,
// and learns it, before it is visited, so one that leaves the list during the walk (by its own
// visit or another's) clears the place it holds now. Entries that join during the walk are not
// visited; they follow, in the order they joined. The first BYTES of the entry AHEAD places on are
// asked for ahead, and askNear asks for what the entry half as far on leads to.
#include <cstddef>
#include <vector>

namespace engine {

struct AskNothing {
    template <typename T> void operator()(const T*) const {}
};

template <size_t BYTES, size_t AHEAD, typename T, typename SetSlot, typename Visit, typename AskNear = AskNothing>
void VisitClosingHoles(std::vector<T*>& list, SetSlot setSlot, Visit visit, AskNear askNear = {}) {
    size_t w = 0;
    auto place = [&](size_t r) {
        T* item = list[r];
        if (!item) return item;
        if (w != r) {
            list[w] = item;
            list[r] = nullptr;
            setSlot(item, static_cast<int>(w));
        }
        ++w;
        return item;
    };
    const size_t count = list.size();
    for (size_t r = 0; r < count; ++r) {
        if (r + AHEAD < count)
            if (const auto* ahead = reinterpret_cast<const char*>(list[r + AHEAD])) {
                for (size_t b = 0; b < BYTES; b += 64) __builtin_prefetch(ahead + b);
                if (BYTES > 64) __builtin_prefetch(ahead + BYTES - 1);
            }
        // Half as far on, the entry itself has come: what it leads to can be asked for.
        if (r + AHEAD / 2 < count)
            if (const T* near = list[r + AHEAD / 2]) askNear(near);
        if (T* item = place(r)) visit(item);
    }
    for (size_t r = count; r < list.size(); ++r) place(r);
    list.resize(w);
}

} // namespace engine
