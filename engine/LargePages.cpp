#include "engine/LargePages.h"

#include "engine/Log.h"

#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#define NR_LARGE_PAGES 1
#endif

namespace engine {

bool BackTheHeapWithLargePages() {
#if defined(NR_LARGE_PAGES) && defined(MADV_HUGEPAGE)
    static bool done = false;
    if (done) return false;
    done = true;
    constexpr size_t STEP = size_t{128} << 20;
    constexpr uintptr_t LARGE = uintptr_t{2} << 20;
    // The heap grows by a large step at a time and keeps what it took, so what is made after this
    // lies in the range advised below.
    if (!mallopt(M_TOP_PAD, static_cast<int>(STEP)) || !mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * STEP)))
        return false;
    char* before = static_cast<char*>(sbrk(0));
    // Small blocks come from the heap (large ones are mapped on their own): take some until it grows.
    void* blocks[64];
    int taken = 0;
    while (taken < 64 && static_cast<char*>(sbrk(0)) == before) blocks[taken++] = std::malloc(size_t{64} << 10);
    for (int i = 0; i < taken; ++i) std::free(blocks[i]);
    char* end = static_cast<char*>(sbrk(0));
    const uintptr_t from = (reinterpret_cast<uintptr_t>(before) + LARGE - 1) & ~(LARGE - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(end) & ~(LARGE - 1);
    if (to <= from || madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) != 0) {
        Log::Debug("large pages: not offered here");
        return false;
    }
    Log::Debug("large pages: {} MB of the heap", (to - from) >> 20);
    return true;
#else
    return false;
#endif
}

} // namespace engine
