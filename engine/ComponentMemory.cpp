#include "engine/ComponentMemory.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace engine::component_memory {
namespace {

constexpr std::size_t FIRST_RUN_BLOCKS = 8;
constexpr std::size_t LONGEST_RUN_BYTES = std::size_t{64} << 10;

std::align_val_t HeapAlignment(std::size_t align) { return std::align_val_t{std::max(align, alignof(std::max_align_t))}; }

struct Shared {
    std::mutex lock;
    Runs runs;
};

Shared& shared() {
    // Never destroyed: a static's components may be given back after the end of main.
    static Shared* s = new Shared;
    return *s;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool USE_RUNS = false;
#else
constexpr bool USE_RUNS = true;
#endif

// The block a request takes from the shared runs, or 0 for the general heap.
std::size_t SharedBlockFor(std::size_t size, std::size_t align) { return USE_RUNS ? Runs::BlockFor(size, align) : 0; }

} // namespace

std::size_t Runs::BlockFor(std::size_t size, std::size_t align) {
    if (align > MOST_ALIGNED || size > LARGEST) return 0;
    const std::size_t step = std::max(GRAIN, align);
    // The step divides LARGEST, so a size up to it rounds up to at most LARGEST.
    return (std::max<std::size_t>(size, 1) + step - 1) / step * step;
}

Runs::~Runs() {
    for (void* run : runs_) ::operator delete(run, std::align_val_t{MOST_ALIGNED});
}

void* Runs::Take(std::size_t block) {
    SizeClass& c = classes_[block / GRAIN];
    if (FreeBlock* f = c.free) {
        c.free = f->next;
        return f;
    }
    if (static_cast<std::size_t>(c.end - c.next) < block) {
        // A sparse size takes little; a busy one soon gets long runs. Each starts on a cache line.
        c.runBlocks = c.runBlocks == 0 ? FIRST_RUN_BLOCKS
                                       : std::min(c.runBlocks * 2, std::max(LONGEST_RUN_BYTES / block, std::size_t{1}));
        const std::size_t length = c.runBlocks * block;
        // Its place in the list first, so that no run is lost if the list cannot grow.
        runs_.push_back(nullptr);
        c.next = static_cast<char*>(::operator new(length, std::align_val_t{MOST_ALIGNED}));
        c.end = c.next + length;
        runs_.back() = c.next;
    }
    void* taken = c.next;
    c.next += block;
    return taken;
}

void Runs::Give(void* at, std::size_t block) noexcept {
    SizeClass& c = classes_[block / GRAIN];
    auto* f = static_cast<FreeBlock*>(at);
    f->next = c.free;
    c.free = f;
}

void* Take(std::size_t size, std::size_t align) {
    const std::size_t block = SharedBlockFor(size, align);
    if (block == 0) return ::operator new(size, HeapAlignment(align));
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    return s.runs.Take(block);
}

void Give(void* at, std::size_t size, std::size_t align) noexcept {
    if (!at) return;
    const std::size_t block = SharedBlockFor(size, align);
    if (block == 0) {
        ::operator delete(at, HeapAlignment(align));
        return;
    }
    Shared& s = shared();
    std::lock_guard guard(s.lock);
    s.runs.Give(at, block);
}

} // namespace engine::component_memory
