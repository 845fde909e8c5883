#pragma once
#include <span>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/system/random.hpp"

namespace ember {

class ParticleSimulation;
template <class T>
class TypeBuilder;

/// One live particle, in world space.
struct Particle {
    Vector3 position{0, 0, 0};
    Vector3 velocity{0, 0, 0};  ///< units per second
    Color color;
    float size = 1;      ///< world units
    float age = 0;       ///< seconds since it was emitted
    float lifetime = 1;  ///< seconds it lives
};

/// A simple emitter: a steady rate and one burst per cycle, particles leaving the object's
/// position in a cone around its up direction. The ParticleSimulation (a world service) steps it
/// at frame step 6 with the game time; the windowed front draws Particles(). Particles live in a
/// fixed array sized by maxParticles (times the simulation's quality multiplier); emission past
/// it is dropped. Counts are exact for given frame times; directions come from the system's own
/// random numbers (seeded by randomSeed), never the game's, so effects cannot change gameplay.
class ParticleSystem final : public Component {
public:
    /// Seconds of one emission cycle; values below 0.001 count as 0.001.
    float duration = 5;
    /// Start a new cycle at the end of each one; otherwise emission ends after one.
    bool looping = true;
    /// Play whenever the component is enabled on an active object.
    bool playOnEnable = false;
    /// Particles per second while emitting; fractions carry over between frames.
    float rateOverTime = 10;
    /// Seconds into each cycle, 0 to below `duration`; `burstCount` particles at once.
    float burstTime = 0;
    int burstCount = 0;
    /// Seconds each particle lives.
    float startLifetime = 5;
    /// Units per second.
    float startSpeed = 5;
    /// World units.
    float startSize = 1;
    Color startColor;
    /// Multiplies the simulation's gravity.
    float gravityModifier = 0;
    /// Degrees: the full width of the cone around the object's up direction (0: straight up).
    float spreadAngle = 25;
    /// Most particles alive at once, before the quality multiplier.
    int maxParticles = 1000;
    /// Seeds the directions at the first Play.
    int randomSeed = 1;

    ParticleSystem() = default;
    ~ParticleSystem() override;

    static void Describe(TypeBuilder<ParticleSystem>& t);

    /// Starts emitting from the start of a cycle (a burst at time 0 comes with the next step).
    /// Does nothing while already playing.
    void Play();
    /// Stops emitting; live particles run out their lifetime.
    void Stop();
    /// Removes every live particle (emission goes on if playing).
    void Clear();
    /// From Play until Stop, or until a non-looping system's cycle is over and its last particle gone.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }

    int ParticleCount() const { return count_; }
    /// The live particles, in no particular order.
    std::span<const Particle> Particles() const {
        return {particles_.data(), static_cast<std::size_t>(count_)};
    }
    /// Room for particles: maxParticles times the multiplier at the last step.
    int Capacity() const { return static_cast<int>(particles_.size()); }

    /// One step of `seconds` of game time. Called by the ParticleSimulation.
    void Simulate(float seconds, float capacityScale, Vector2 gravity);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ParticleSimulation;
    void Resize(float capacityScale);
    void Age(float seconds, Vector2 gravity);
    void Emit(float seconds);
    void Spawn(long long count);

    std::vector<Particle> particles_;
    int count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
    double cycleTime_ = 0;
    double rateCarry_ = 0;
    Random random_;
    ParticleSimulation* simulation_ = nullptr;
};

}  // namespace ember
