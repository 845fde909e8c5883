/*
 * Steps its registered particle systems with one shared capacity scale and gravity. Add and Remove
 * keep a system's simulation_ pointer matched to its membership, so it belongs to one simulation
 * at most.
 */
#include "platform/render/particle_simulation.hpp"

#include "platform/render/particle_system.hpp"

namespace ember {

ParticleSimulation::~ParticleSimulation() {
    for (ParticleSystem* system : systems_.Members()) {
        // A system that outlives the simulation would otherwise call Remove on it from its
        // destructor.
        if (system) system->simulation_ = nullptr;
    }
}

void ParticleSimulation::AdvanceAnimators(float seconds) {
    systems_.ForEach([&](ParticleSystem& system) { system.Simulate(seconds, maxParticlesScale_, gravity_); });
}

void ParticleSimulation::SetMaxParticlesScale(float scale) {
    maxParticlesScale_ = scale > 0 ? scale : 0.0f;  // NaN and negatives: no particles
}

void ParticleSimulation::Add(ParticleSystem& system) {
    if (system.simulation_) return;
    system.simulation_ = this;
    systems_.Add(system);
}

void ParticleSimulation::Remove(ParticleSystem& system) {
    if (system.simulation_ != this) return;
    system.simulation_ = nullptr;
    systems_.Remove(system);
}

}  // namespace ember
