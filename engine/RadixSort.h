#pragma once
// A stable sort by an unsigned integer key, least significant byte first, skipping the bytes every
// key shares: a few passes over lists whose keys differ in few bytes (the contact pairs of a
// step, the items of a frame). The key of an item is keyOf(item).
#include <cstdint>
#include <vector>

namespace engine {

template <typename Key, typename T, typename KeyOf>
void RadixSort(std::vector<T>& items, std::vector<T>& scratch, KeyOf keyOf) {
    Key all = ~Key{0}, any = 0;
    for (const T& item : items) {
        const Key k = keyOf(item);
        all &= k;
        any |= k;
    }
    const Key varying = all ^ any;
    scratch.resize(items.size());
    for (int shift = 0; shift < static_cast<int>(sizeof(Key) * 8); shift += 8) {
        if (!static_cast<uint32_t>((varying >> shift) & 0xff)) continue;
        uint32_t count[257] = {};
        for (const T& item : items) ++count[static_cast<uint32_t>((keyOf(item) >> shift) & 0xff) + 1];
        for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
        for (const T& item : items) scratch[count[static_cast<uint32_t>((keyOf(item) >> shift) & 0xff)]++] = item;
        items.swap(scratch);
    }
}

} // namespace engine
