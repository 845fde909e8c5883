#include "platform/system/random.hpp"

#include <algorithm>

namespace ember {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

/// Maps 32 random bits onto [0, 1] with both ends reachable; double keeps the step exact enough.
double UnitInclusive(std::uint32_t bits) {
    return static_cast<double>(bits) / 4294967295.0;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t mix = seed;
    const std::uint64_t first = SplitMix64(mix);
    const std::uint64_t second = SplitMix64(mix);
    state_[0] = static_cast<std::uint32_t>(first);
    state_[1] = static_cast<std::uint32_t>(first >> 32);
    state_[2] = static_cast<std::uint32_t>(second);
    state_[3] = static_cast<std::uint32_t>(second >> 32);
    // An all-zero state would emit zeros forever; splitmix practically never gives one, but be sure.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

std::uint32_t Random::NextUInt32() {
    const std::uint32_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The span can exceed INT_MAX (e.g. INT_MIN..INT_MAX), so work unsigned and 64-bit.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-and-shift with rejection of the few biased low products (Lemire): uniform, no modulo bias.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt32()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold) {
            product = static_cast<std::uint64_t>(NextUInt32()) * span;
        }
    }
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float a, float b) {
    const double value = a + (static_cast<double>(b) - a) * UnitInclusive(NextUInt32());
    // Rounding to float could step just past an end; the ends are promised.
    return std::clamp(static_cast<float>(value), std::min(a, b), std::max(a, b));
}

float Random::Value01() {
    return static_cast<float>(UnitInclusive(NextUInt32()));
}

}  // namespace ember
