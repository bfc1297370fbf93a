#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

using engine::Random;
using engine::RandomGenerator;
using engine::RandomState;

namespace {

// A state whose next 32-bit output is all ones (found by inverting the output function).
constexpr uint32_t S1_FOR_ALL_ONES = 0x831c71c7u;

TEST(Random, CoreMatchesTheReferenceAlgorithm) {
    // xoshiro128** from state {1, 2, 3, 4}, computed with an independent implementation.
    RandomGenerator g;
    g.SetState(RandomState{{1, 2, 3, 4}});
    const uint32_t expected[] = {11520u, 0u, 5927040u, 70819200u, 2031721883u, 1637235492u};
    for (uint32_t e : expected) EXPECT_EQ(g.NextUInt(), e);
}

TEST(Random, IntegerRangeIncludesLowExcludesHigh) {
    RandomGenerator g(123);
    std::vector<int> counts(10);
    for (int i = 0; i < 100000; ++i) {
        int v = g.Range(0, 10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        ++counts[v];
    }
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);

    int lowest = INT_MAX, highest = INT_MIN;
    for (int i = 0; i < 10000; ++i) {
        int v = g.Range(-3, 3);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, -3);
    EXPECT_EQ(highest, 2);

    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(g.Range(0, 1), 0);
        int wide = g.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    EXPECT_EQ(g.Range(5, 5), 5);
    EXPECT_EQ(g.Range(5, 2), 5);

    // The largest draw lands on hi - 1, never hi.
    g.SetState(RandomState{{7, S1_FOR_ALL_ONES, 9, 11}});
    EXPECT_EQ(g.Range(0, 10), 9);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    RandomGenerator g(99);
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 200000; ++i) {
        float v = g.Range(-2.5f, 7.5f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 7.5f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = g.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lowest, -2.499f);
    EXPECT_GT(highest, 7.499f);

    // The extreme raw outputs map exactly onto the ends.
    g.SetState(RandomState{{7, S1_FOR_ALL_ONES, 9, 11}});
    EXPECT_EQ(g.Range(0.1f, 0.7f), 0.7f);
    g.SetState(RandomState{{7, S1_FOR_ALL_ONES, 9, 11}});
    EXPECT_EQ(g.Value(), 1.0f);
    g.SetState(RandomState{{7, 0, 9, 11}});
    EXPECT_EQ(g.Range(0.1f, 0.7f), 0.1f);
    g.SetState(RandomState{{7, 0, 9, 11}});
    EXPECT_EQ(g.Value(), 0.0f);

    EXPECT_EQ(g.Range(3.0f, 3.0f), 3.0f);
    for (int i = 0; i < 1000; ++i) {
        float v = g.Range(5.0f, -5.0f);
        ASSERT_GE(v, -5.0f);
        ASSERT_LE(v, 5.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    auto draw = [](RandomGenerator& g) {
        std::vector<float> out;
        for (int i = 0; i < 500; ++i) {
            out.push_back(static_cast<float>(g.Range(-100, 100)));
            out.push_back(g.Range(-1.0f, 1.0f));
            out.push_back(g.Value());
            auto p = g.InsideUnitCircle();
            out.push_back(p.x);
            out.push_back(p.y);
        }
        return out;
    };
    RandomGenerator a(42), b(42), c(43);
    auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));

    Random::InitState(42);
    EXPECT_EQ(Random::Range(-100, 100), static_cast<int>(first[0]));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), first[1]);

    // Re-seeding restarts the sequence.
    a.InitState(42);
    EXPECT_EQ(first, draw(a));
}

TEST(Random, SequenceIsPinnedAcrossBuilds) {
    // Replays and saved runs depend on these exact draws; a change here breaks them.
    RandomGenerator fresh;
    EXPECT_EQ(fresh.GetState(), RandomGenerator(RandomGenerator::DEFAULT_SEED).GetState());
    // The default seed's first draws, checked against an independent implementation of the
    // seeding (SplitMix64), the generator and the range mapping.
    std::vector<int> pinned;
    for (int i = 0; i < 6; ++i) pinned.push_back(fresh.Range(0, 100));
    EXPECT_EQ(pinned, (std::vector<int>{23, 75, 97, 7, 38, 40}));
}

TEST(Random, StateSaveAndRestore) {
    RandomGenerator g(5);
    for (int i = 0; i < 10; ++i) g.NextUInt();
    RandomState saved = g.GetState();
    std::vector<uint32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(g.NextUInt());
    g.SetState(saved);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(g.NextUInt(), first[i]);

    Random::InitState(77);
    RandomState shared = Random::GetState();
    float x = Random::Value();
    int n = Random::Range(0, 1 << 30);
    Random::SetState(shared);
    EXPECT_EQ(Random::Value(), x);
    EXPECT_EQ(Random::Range(0, 1 << 30), n);

    // A zero state would make the generator return 0 forever; it is refused.
    g.SetState(RandomState{});
    EXPECT_NE(g.GetState(), RandomState{});
    EXPECT_NE(g.NextUInt() | g.NextUInt() | g.NextUInt(), 0u);
}

TEST(Random, CirclePoints) {
    RandomGenerator g(11);
    int inner = 0;
    double sumX = 0, sumY = 0;
    bool quadrant[4] = {};
    const int N = 40000;
    for (int i = 0; i < N; ++i) {
        auto p = g.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        if (p.x * p.x + p.y * p.y <= 0.25f) ++inner;
        sumX += p.x;
        sumY += p.y;
        auto q = g.OnUnitCircle();
        ASSERT_NEAR(std::sqrt(q.x * q.x + q.y * q.y), 1.0f, 1e-6f);
        quadrant[(q.x >= 0 ? 0 : 1) + (q.y >= 0 ? 0 : 2)] = true;
    }
    // Uniform over the area: a quarter of the points fall within radius 0.5.
    EXPECT_NEAR(static_cast<double>(inner) / N, 0.25, 0.015);
    EXPECT_NEAR(sumX / N, 0.0, 0.02);
    EXPECT_NEAR(sumY / N, 0.0, 0.02);
    for (bool q : quadrant) EXPECT_TRUE(q);
}

} // namespace
