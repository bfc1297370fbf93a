#include "engine/ComponentMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

using engine::component_memory::Runs;

namespace {

TEST(ComponentMemory, BlockSizesFollowTheGrainAndTheAlignment) {
    struct Case {
        std::size_t size, align, block;
    };
    const Case cases[] = {
        {0, 16, 16},     {1, 16, 16},    {16, 16, 16},    {17, 16, 32},    {328, 16, 336},
        {192, 64, 192},  {100, 64, 128}, {24, 8, 32},     {4096, 16, 4096}, {4097, 16, 0},
        {4090, 64, 4096}, {8, 128, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Runs::BlockFor(c.size, c.align), c.block) << "size " << c.size << ", alignment " << c.align;
}

TEST(ComponentMemory, BlocksOfOneSizeLieSideBySideAndNeverOverlap) {
    Runs runs;
    constexpr std::size_t BLOCK = 336;
    // Enough for the runs to grow to their longest several times over.
    std::vector<char*> blocks;
    for (int i = 0; i < 2000; ++i) blocks.push_back(static_cast<char*>(runs.Take(BLOCK)));
    // The first run's blocks follow one another, from a cache line.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[0]) % 64, 0u);
    for (int i = 1; i < 8; ++i) EXPECT_EQ(blocks[i], blocks[i - 1] + BLOCK);
    // Every block is whole: what is written to one is still there after all were written.
    for (std::size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i], static_cast<int>(i % 251), BLOCK);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        ASSERT_EQ(blocks[i][0], static_cast<char>(i % 251)) << i;
        ASSERT_EQ(blocks[i][BLOCK - 1], static_cast<char>(i % 251)) << i;
    }
    EXPECT_EQ(std::set<char*>(blocks.begin(), blocks.end()).size(), blocks.size());
}

TEST(ComponentMemory, AGivenBackBlockIsTheNextOfItsSizeOnly) {
    Runs runs;
    void* a = runs.Take(64);
    void* b = runs.Take(64);
    void* other = runs.Take(192);
    runs.Give(a, 64);
    runs.Give(b, 64);
    // The last given back first; another size does not take them.
    EXPECT_NE(runs.Take(192), a);
    EXPECT_EQ(runs.Take(64), b);
    EXPECT_EQ(runs.Take(64), a);
    EXPECT_NE(runs.Take(64), other);
    // Blocks of a multiple of the line start on one.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(runs.Take(192)) % 64, 0u);
}

TEST(ComponentMemory, TheSharedRunsServeEveryRequest) {
    // Whatever the build hands them to (the runs, or the watched general heap), blocks come
    // aligned, writable and back.
    struct Request {
        std::size_t size, align;
    };
    const Request requests[] = {{24, 16}, {336, 16}, {192, 64}, {5000, 16}, {64, 128}};
    for (const Request& r : requests) {
        void* at = engine::component_memory::Take(r.size, r.align);
        ASSERT_NE(at, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % r.align, 0u) << r.size;
        std::memset(at, 0xab, r.size);
        engine::component_memory::Give(at, r.size, r.align);
    }
}

} // namespace
