#pragma once

#include <cstddef>
#include <cstdint>

namespace mkgame {

// SplitMix64 with integer-only helpers. The standard distributions are not used because their output
// differs between standard libraries, and a world must come out byte for byte the same everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}

    uint64_t next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 to n - 1 (0 when n is 0).
    uint32_t below(uint32_t n) { return static_cast<uint32_t>(((next() >> 32) * n) >> 32); }

    // lo to hi, both included.
    int32_t between(int32_t lo, int32_t hi) {
        return lo + static_cast<int32_t>(below(static_cast<uint32_t>(int64_t{hi} - lo + 1)));
    }

    bool percent(uint32_t percent) { return below(100) < percent; }
    bool perMille(uint32_t perMille) { return below(1000) < perMille; }

    // Roughly bell-shaped around mean with a standard deviation of about spread: the sum of three
    // uniform draws.
    int32_t bell(int32_t mean, int32_t spread) {
        return mean + between(-spread, spread) + between(-spread, spread) + between(-spread, spread);
    }

    template <class T, size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<uint32_t>(N))];
    }

private:
    uint64_t m_state;
};

// One choice of a weighted pick.
struct WeightedValue {
    int value;
    int weight;
};

template <size_t N>
int pickWeighted(Random& random, const WeightedValue (&values)[N]) {
    int total = 0;
    for (const WeightedValue& v : values) total += v.weight;
    int roll = static_cast<int>(random.below(static_cast<uint32_t>(total)));
    for (const WeightedValue& v : values) {
        if (roll < v.weight) return v.value;
        roll -= v.weight;
    }
    return values[0].value;
}

// A value kept inside lo to hi.
inline int32_t clamp(int32_t value, int32_t lo, int32_t hi) {
    return value < lo ? lo : value > hi ? hi : value;
}

}  // namespace mkgame
