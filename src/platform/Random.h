// The one seeded random generator of the engine (xoshiro256**), so that a run
// with the same seed and input is reproducible on every machine.
#pragma once
#include <cstdint>

class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t Next();
    // Uniform in [lo, hi); lo when hi <= lo.
    int RangeInt(int lo, int hi);
    // Uniform in [lo, hi], both ends included.
    float RangeFloat(float lo, float hi);

private:
    uint64_t state_[4] = {};
};

class Random {
public:
    // Whole numbers: `hi` excluded.
    static int Range(int lo, int hi);
    // Real numbers: both ends included.
    static float Range(float lo, float hi);
    // In [0, 1].
    static float value();
    static void InitState(uint64_t seed);
};
