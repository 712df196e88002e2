#pragma once
// The game's one random source. Seeded, it gives the same sequence on every machine (the
// generator and the conversions below are fully specified), so a seeded round replays exactly.

#include <cstdint>
#include <random>

namespace mrv {

class Random {
public:
    /// Seeded from the system's entropy.
    Random();
    explicit Random(std::uint64_t seed)
        : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }
    /// Uniform in [0, 1), 53 random bits.
    double next() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }
    /// Uniform in [0, n) for n > 0; 0 otherwise.
    std::int64_t nextInt(std::int64_t n) {
        if (n <= 0) return 0;
        return static_cast<std::int64_t>(next() * static_cast<double>(n));
    }
    /// Uniform in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    std::uint64_t bits() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

/// The source of an object made outside the app, where none is injected: one, seeded from the system's entropy.
Random& fallbackRandom();

} // namespace mrv
