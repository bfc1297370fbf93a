#pragma once
// The game's random numbers: xoshiro128** with our own range mappings (no std distributions),
// so a seed gives the same sequence with every compiler and standard library.
// Conventions: integer ranges include lo and exclude hi; float ranges include both ends.
#include <array>
#include <cstdint>

namespace engine {

struct RandomPoint {
    float x = 0, y = 0;
};

struct RandomState {
    std::array<uint32_t, 4> s{};
    bool operator==(const RandomState&) const = default;
};

// One generator. The game draws from the shared one behind Random; code that needs a stream
// of its own (a shuffle, a background task) makes a RandomGenerator.
class RandomGenerator {
public:
    static constexpr uint32_t DEFAULT_SEED = 0x5EED1234u;

    explicit RandomGenerator(uint32_t seed = DEFAULT_SEED) { InitState(seed); }

    void InitState(uint32_t seed);
    RandomState GetState() const { return state; }
    // An all-zero state (which the algorithm cannot leave) is replaced by the default seed's.
    void SetState(const RandomState& s);

    uint32_t NextUInt();
    // [lo, hi); lo when hi <= lo. Unbiased over the whole int range.
    int Range(int lo, int hi);
    // [lo, hi] with both ends reachable; hi < lo draws from [hi, lo].
    float Range(float lo, float hi);
    // [0, 1] in steps of 2^-24, both ends included.
    float Value();
    // Uniform over the disc of radius 1 (edge included).
    RandomPoint InsideUnitCircle();
    // Uniform on the circle of radius 1.
    RandomPoint OnUnitCircle();

private:
    RandomState state;
};

// The game-wide generator, fixed-seeded until InitState is called.
class Random {
public:
    static void InitState(uint32_t seed) { Shared().InitState(seed); }
    static RandomState GetState() { return Shared().GetState(); }
    static void SetState(const RandomState& s) { Shared().SetState(s); }
    static int Range(int lo, int hi) { return Shared().Range(lo, hi); }
    static float Range(float lo, float hi) { return Shared().Range(lo, hi); }
    static float Value() { return Shared().Value(); }
    static RandomPoint InsideUnitCircle() { return Shared().InsideUnitCircle(); }
    static RandomPoint OnUnitCircle() { return Shared().OnUnitCircle(); }
    static RandomGenerator& Shared();
};

} // namespace engine
