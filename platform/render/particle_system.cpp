/*
 * Steps one particle emitter: each Simulate call fits the array to the allowed capacity, ages and
 * moves the live particles, then emits new ones. The first count_ entries of particles_ are the
 * live ones, and the rest is spare room. Emission comes after ageing, so a new particle is first
 * moved in the following step.
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/particle_simulation.hpp"

namespace ember {
namespace {

constexpr float kMinDuration = 0.001f;
// A slip of a digit in maxParticles must not take the machine's memory.
constexpr long long kMaxCapacity = 100000;
// Rates are sums of rate x frame time; 30/s over 60 frames of 1/60 s must make 30, not 29.
constexpr double kCountEpsilon = 1e-6;
constexpr float kPi = 3.14159265358979f;

}  // namespace

ParticleSystem::~ParticleSystem() {
    if (simulation_) simulation_->Remove(*this);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnEnable", &ParticleSystem::playOnEnable)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstTime", &ParticleSystem::burstTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

EMBER_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::OnEnable() {
    if (ParticleSimulation* simulation = GetWorld().Find<ParticleSimulation>()) simulation->Add(*this);
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    if (simulation_) simulation_->Remove(*this);
    // Switched off, an effect vanishes; a pooled object that comes back starts clean.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (playing_) return;
    // Seeded once, so a later Play carries on the random sequence instead of repeating the same
    // directions.
    if (!seeded_) random_.Seed(static_cast<std::uint32_t>(randomSeed));
    seeded_ = true;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Stop() {
    // Clearing this too lets Play start again at once, while earlier particles are still running
    // out their lifetime in Age.
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    count_ = 0;
}

void ParticleSystem::Simulate(float seconds, float capacityScale, Vector2 gravity) {
    // Done before the check for a zero step, so a changed maxParticles or quality scale takes
    // effect even while time stands still.
    Resize(capacityScale);
    if (seconds <= 0) return;
    Age(seconds, gravity);
    if (emitting_) Emit(seconds);
    if (playing_ && !emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::Resize(float capacityScale) {
    const double wanted =
        std::round(static_cast<double>(std::max(maxParticles, 0)) * std::max(capacityScale, 0.0f));
    // Capped while still a double, because converting a value too large for the integer type is
    // undefined.
    const auto capacity = static_cast<std::size_t>(std::min(wanted, static_cast<double>(kMaxCapacity)));
    if (capacity == particles_.size()) return;
    particles_.resize(capacity);
    count_ = std::min(count_, static_cast<int>(capacity));
}

void ParticleSystem::Age(float seconds, Vector2 gravity) {
    const Vector3 pull = ToVector3(gravity * gravityModifier * seconds);
    for (int i = 0; i < count_;) {
        Particle& particle = particles_[static_cast<std::size_t>(i)];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last live particle fills the gap, and i stays put so that the moved one is aged
            // in this step as well. With three alive and the first expired, the third moves to
            // index 0 and count_ becomes 2.
            particle = particles_[static_cast<std::size_t>(--count_)];
            continue;
        }
        // Velocity changes first, so this step's move already includes this step's gravity.
        particle.velocity += pull;
        particle.position += particle.velocity * seconds;
        ++i;
    }
}

void ParticleSystem::Emit(float seconds) {
    const double cycle = std::max(duration, kMinDuration);
    // A looping 5 s cycle at 4.9 given a step of 0.3 covers 4.9 to 5, then 0 to 0.2. The limit of
    // 64 turns bounds the work for tiny cycles; time left over after that is dropped.
    double remaining = seconds;
    // Each turn covers [cycleTime_, end) of one cycle; a long step may wrap several cycles.
    for (int turn = 0; remaining > 0 && emitting_ && turn < 64; ++turn) {
        const double end = std::min(cycleTime_ + remaining, cycle);
        // At 30 per second a step of 1/60 s adds 0.5, so every second step emits one particle.
        rateCarry_ += std::max(rateOverTime, 0.0f) * (end - cycleTime_);
        const double whole = std::floor(rateCarry_ + kCountEpsilon);
        // When the epsilon lifts a sum such as 0.9999999 to 1, the remainder is slightly negative,
        // so it is held at 0.
        rateCarry_ = std::max(rateCarry_ - whole, 0.0);
        Spawn(static_cast<long long>(std::min(whole, static_cast<double>(kMaxCapacity))));
        // The start counts and the end does not, so a burst that falls exactly between two steps
        // fires once, in the later one. A burstTime at or past the cycle's end never fires.
        if (burstCount > 0 && burstTime >= cycleTime_ && burstTime < end) Spawn(burstCount);
        remaining -= end - cycleTime_;
        cycleTime_ = end;
        if (cycleTime_ < cycle) break;
        cycleTime_ = 0;
        emitting_ = looping;
    }
}

void ParticleSystem::Spawn(long long count) {
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.Position();
    const Quaternion rotation = transform.Rotation();
    for (long long n = 0; n < count && count_ < Capacity(); ++n) {
        // A spreadAngle of 90 gives -45 to 45 degrees; angle 0 points along the object's own up
        // axis.
        const float angle = random_.Range(-0.5f, 0.5f) * spreadAngle * kPi / 180.0f;
        const Vector3 direction = rotation * Vector3(-std::sin(angle), std::cos(angle), 0);
        Particle& particle = particles_[static_cast<std::size_t>(count_++)];
        particle = {origin, direction * startSpeed, startColor, startSize, 0, startLifetime};
    }
}

}  // namespace ember
