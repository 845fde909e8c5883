#include "platform/render/camera_noise.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/system/random.hpp"

namespace ember {

namespace {

std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A gradient in -1..1 for lattice point `i` of channel `seed`.
float Gradient(std::int64_t i, std::uint32_t seed) {
    std::uint32_t h = Mix(static_cast<std::uint32_t>(i) ^ Mix(seed ^ static_cast<std::uint32_t>(i >> 32)));
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// Two octaves read as a hand-held wobble rather than a single wave.
float Wander(double phase, std::uint32_t seed) {
    return (CameraNoise::Noise(phase, seed) + 0.5f * CameraNoise::Noise(phase * 2.17 + 31.0, seed + 1)) / 1.5f;
}

}  // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& t) {
    t.Field("amplitudeGain", &CameraNoise::amplitudeGain)
        .Field("frequencyGain", &CameraNoise::frequencyGain)
        .Field("positionAmplitude", &CameraNoise::positionAmplitude)
        .Field("rotationAmplitude", &CameraNoise::rotationAmplitude)
        .Field("frequency", &CameraNoise::frequency);
}
EMBER_REGISTER_COMPONENT(CameraNoise);

float CameraNoise::Noise(double x, std::uint32_t seed) {
    double cell = std::floor(x);
    auto i = static_cast<std::int64_t>(cell);
    auto f = static_cast<float>(x - cell);
    float a = Gradient(i, seed) * f;
    float b = Gradient(i + 1, seed) * (f - 1);
    // The 1D gradient noise peaks at +-0.5; doubling fills -1..1.
    return 2 * (a + (b - a) * Fade(f));
}

void CameraNoise::OnCreate() {
    // A copy, so the shake never shifts the numbers gameplay draws; the object's path tells two
    // shaking cameras apart the same way in every run.
    Random numbers = GetWorld().Find<Random>() ? *GetWorld().Find<Random>() : Random();
    std::uint32_t path = 2166136261u;
    for (char c : GetObject().Path()) path = (path ^ static_cast<unsigned char>(c)) * 16777619u;
    for (std::uint32_t& seed : seeds_) seed = numbers.NextUInt32() ^ Mix(path);
}

void CameraNoise::Advance(float seconds) {
    if (seconds > 0) phase_ += static_cast<double>(seconds) * frequency * frequencyGain;
}

Vector2 CameraNoise::PositionOffset() const {
    return {positionAmplitude.x * amplitudeGain * Wander(phase_, seeds_[0]),
            positionAmplitude.y * amplitudeGain * Wander(phase_, seeds_[1])};
}

float CameraNoise::RotationOffset() const { return rotationAmplitude * amplitudeGain * Wander(phase_, seeds_[2]); }

}  // namespace ember
