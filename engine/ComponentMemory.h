#pragma once
// Where components live. Each size of component has runs of memory of its own, handed out in
// order and taken back for the next one of that size: the transforms of a pool's copies, made one
// after another, lie side by side, and so do their bullets' controllers, rather than each copy's
// parts lying together with its dozen switched-off hit shapes between them. The frame walks the
// transforms and the controllers in about the order they were made, and their memory then comes
// in streams. Memory given back stays for the next component of its size.
#include <array>
#include <cstddef>
#include <vector>

namespace engine::component_memory {

// The runs of every block size, for one caller at a time.
class Runs {
public:
    // Blocks are multiples of GRAIN bytes (of their alignment when that is more), up to LARGEST.
    static constexpr std::size_t GRAIN = 16, LARGEST = 4096, MOST_ALIGNED = 64;
    // The block a request takes here, or 0 when it is not for these runs.
    static std::size_t BlockFor(std::size_t size, std::size_t align);

    Runs() = default;
    Runs(const Runs&) = delete;
    Runs& operator=(const Runs&) = delete;
    ~Runs();

    // A block of a size BlockFor gave: the last given back, else the next of the newest run.
    void* Take(std::size_t block);
    void Give(void* at, std::size_t block) noexcept;

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;
        std::size_t runBlocks = 0; // the newest run's length in blocks: it doubles, to a limit
    };
    std::array<SizeClass, LARGEST / GRAIN + 1> classes_{};
    std::vector<void*> runs_;
};

// A block of at least size bytes aligned to align, from the runs or the general heap; never null.
// The address sanitizer's builds take every block from the general heap, which it watches.
void* Take(std::size_t size, std::size_t align);
// A block from Take, with the size and alignment it was taken with.
void Give(void* at, std::size_t size, std::size_t align) noexcept;

} // namespace engine::component_memory
