/*
 * Finds the word boundaries inside a Thai stretch with a libthai breaker that is created on first
 * use and shared by later calls. When it cannot be created the result is empty, the same as for
 * text with no inner boundary.
 */
#include "engine/text/ThaiBreaks.h"

#include "engine/Log.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <memory>

namespace engine::text {
namespace {

struct BreakerDeleter {
    void operator()(ThBrk* brk) const { th_brk_delete(brk); }
};

ThBrk* Breaker() {
    // Made once, with libthai's own dictionary, and kept for the run.
    static std::unique_ptr<ThBrk, BreakerDeleter> breaker = [] {
        std::unique_ptr<ThBrk, BreakerDeleter> made(th_brk_new(nullptr));
        if (!made) Log::ErrorOnce("the Thai word breaker could not load its dictionary; Thai lines break between letters");
        return made;
    }();
    return breaker.get();
}

} // namespace

std::vector<size_t> ThaiWordBreaks(std::u32string_view thai) {
    std::vector<size_t> out;
    if (thai.size() < 2) return out;
    ThBrk* brk = Breaker();
    if (!brk) return out;
    // One wide character per code point, so the positions that come back index the input directly.
    std::wstring wide(thai.begin(), thai.end());
    std::vector<int> pos(thai.size() + 1);
    int n = th_brk_wc_find_breaks(brk, wide.c_str(), pos.data(), pos.size());
    // Keeps inner positions only: with six characters, 3 is kept but 6, the end, is dropped.
    for (int i = 0; i < n; ++i)
        if (pos[static_cast<size_t>(i)] > 0 && static_cast<size_t>(pos[static_cast<size_t>(i)]) < thai.size())
            out.push_back(static_cast<size_t>(pos[static_cast<size_t>(i)]));
    return out;
}

} // namespace engine::text
