// A small, fast pseudo-random generator whose sequence is fixed by its seed
// on every platform and library version, so that a demo seed always gives
// the same company.
#pragma once

#include <cstdint>

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A whole number from 0 to bound - 1 (bound > 0); the slight bias of the
    // modulo does not matter for demo data.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    // A whole number from low to high, both included.
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return low + std::int64_t(below(std::uint64_t(high - low + 1)));
    }

private:
    std::uint64_t m_state;
};
