#pragma once
#include <cstdint>

namespace ember {

/// The game's one random-number generator (xoshiro128** seeded through splitmix64).
/// Written out here rather than taken from <random> so a seed gives the same numbers on every
/// standard library, compiler and machine: replays, input scripts and tests depend on it.
/// The runtime owns one and passes it to whoever draws; copying it snapshots the sequence.
class Random final {
  public:
    /// The seed of a headless run unless `--seed` says otherwise.
    static constexpr std::uint64_t kDefaultSeed = 1;

    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    /// Restarts the sequence; the same seed always gives the same draws.
    void Seed(std::uint64_t seed);

    /// A whole number in [a, b): b itself is never returned. Returns a (drawing nothing) when b <= a.
    int Range(int a, int b);
    /// A float in [a, b], both ends included. With b < a the result lies in [b, a].
    float Range(float a, float b);
    /// A float in [0, 1], both ends included.
    float Value01();

    /// The next raw 32 bits of the sequence; every other draw is built on this.
    std::uint32_t NextUInt32();

  private:
    std::uint32_t state_[4] = {};
};

}  // namespace ember
