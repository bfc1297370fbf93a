#pragma once
// A run of consecutive indices [first, last), walked like a list of them. The standard library's
// own counting view does not compile with clang 14 over gcc 12's library, which the fuzz build uses.
#include <cstddef>
#include <cstdint>

namespace engine {

struct IndexRange {
    uint32_t first = 0;
    uint32_t last = 0;

    struct Iterator {
        uint32_t at;
        uint32_t operator*() const { return at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    constexpr IndexRange() = default;
    constexpr IndexRange(uint32_t from, uint32_t to) : first(from), last(to < from ? from : to) {}

    Iterator begin() const { return {first}; }
    Iterator end() const { return {last}; }
    size_t size() const { return last - first; }
    bool empty() const { return first == last; }
    uint32_t operator[](size_t k) const { return first + static_cast<uint32_t>(k); }
};

} // namespace engine
