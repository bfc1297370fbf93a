#pragma once
// Places in a list that are handed out, given back and handed out again; and lists kept in no
// order, where an entry leaves by the last one taking its place.
#include <vector>

namespace engine {

// A place given back earlier when there is one, else a new one at the end of `items` (made by its
// default constructor).
template <typename Index, typename T> Index TakePlace(std::vector<Index>& given, std::vector<T>& items) {
    if (!given.empty()) {
        Index at = given.back();
        given.pop_back();
        return at;
    }
    items.emplace_back();
    return static_cast<Index>(items.size() - 1);
}

// The entry at `at` leaves: the last one moves into its place.
template <typename T> void TakeOut(std::vector<T>& items, size_t at) {
    if (at + 1 != items.size()) items[at] = std::move(items.back());
    items.pop_back();
}

} // namespace engine
