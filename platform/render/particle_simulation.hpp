#pragma once
#include <cstddef>

#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"
#include "platform/render/detail/member_list.hpp"

namespace ember {

class ParticleSystem;

/// Steps particle systems at frame step 6 (after the animators when added after the
/// AnimationSystem). Provide it to the world before objects are made, and add it to the frame:
///     world.Provide<ParticleSimulation>(particles); world.AddSystem(particles);
/// It may be destroyed before the world: its particle systems then forget it.
class ParticleSimulation final : public FrameSystem {
public:
    ParticleSimulation() = default;
    ~ParticleSimulation() override;
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;

    /// Steps every enabled particle system by `seconds` of game time; with 0 they hold still.
    void AdvanceAnimators(float seconds) override;

    /// Multiplies every system's maxParticles (quality levels); >= 0, 1 by default. Takes
    /// effect at the next step; shrinking drops the particles past the new room.
    void SetMaxParticlesScale(float scale);
    float MaxParticlesScale() const { return maxParticlesScale_; }
    /// Units per second squared that gravityModifier 1 applies; (0, -9.81) by default.
    void SetGravity(Vector2 gravity) { gravity_ = gravity; }
    Vector2 Gravity() const { return gravity_; }

    std::size_t SystemCount() const { return systems_.Count(); }

private:
    friend class ParticleSystem;
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);

    detail::MemberList<ParticleSystem> systems_;
    float maxParticlesScale_ = 1;
    Vector2 gravity_{0, -9.81f};
};

}  // namespace ember
