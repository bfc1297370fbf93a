#include "engine/Random.h"

#include "engine/EngineContext.h"

#include <cmath>

namespace engine {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// SplitMix64 spreads a 32-bit seed over the 128-bit state, so nearby seeds start far apart.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

void RandomGenerator::InitState(uint32_t seed) {
    uint64_t x = seed;
    uint64_t a = SplitMix64(x), b = SplitMix64(x);
    state.s = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
               static_cast<uint32_t>(b >> 32)};
    if (state == RandomState{}) state.s[0] = 1;
}

void RandomGenerator::SetState(const RandomState& s) {
    if (s == RandomState{}) InitState(DEFAULT_SEED);
    else state = s;
}

uint32_t RandomGenerator::NextUInt() {
    auto& s = state.s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int RandomGenerator::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Lemire's multiply-and-reject: unbiased, and the same on every platform.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(m >> 32));
}

float RandomGenerator::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

float RandomGenerator::Range(float lo, float hi) {
    const float t = Value();
    if (t >= 1.0f) return hi;
    // In double the ends are exact and the result rounds to a float between them.
    const double r = static_cast<double>(lo) + (static_cast<double>(hi) - static_cast<double>(lo)) * t;
    const float f = static_cast<float>(r);
    const float low = lo < hi ? lo : hi, high = lo < hi ? hi : lo;
    return f < low ? low : (f > high ? high : f);
}

RandomPoint RandomGenerator::InsideUnitCircle() {
    // Rejection keeps it to plain arithmetic: no libm calls whose last bits differ by platform.
    for (;;) {
        const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

RandomPoint RandomGenerator::OnUnitCircle() {
    for (;;) {
        RandomPoint p = InsideUnitCircle();
        const float sq = p.x * p.x + p.y * p.y;
        if (sq < 1e-8f) continue;
        const float len = std::sqrt(sq); // correctly rounded everywhere
        return {p.x / len, p.y / len};
    }
}

namespace {
EngineState<RandomGenerator> shared;
}

RandomGenerator& Random::Shared() { return shared.get(); }

} // namespace engine
