/*
 * Makes a body swing without a physical hinge by turning gravity into a change of its angular
 * velocity on each fixed step.
 */
#include "traps/pendulum_hinge.hpp"

#include <cmath>
#include <numbers>

#include "platform/core/scene_object.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/rigidbody_2d.hpp"

namespace ember {

void PendulumHinge::Describe(TypeBuilder<PendulumHinge>& t) {
    t.Field("gravity", &PendulumHinge::gravity).Field("length", &PendulumHinge::length);
}

void PendulumHinge::OnStart() { body_.Reset(GetObject().GetComponent<Rigidbody2D>()); }

// The angular acceleration of a pendulum, -(g / L) sin(angle), in degrees per second squared.
void PendulumHinge::OnFixedStep() {
    // The length divides below, so zero or less leaves the body alone.
    if (!body_ || length <= 0) return;
    constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
    const float angle = body_->Rotation() / kDegrees;
    // With the defaults at 30 degrees: -(9.81 / 3) * 0.5 * 57.3, about -93.7, against the lean.
    const float pull = -(gravity / length) * std::sin(angle) * kDegrees;
    body_->SetAngularVelocity(body_->AngularVelocity() + pull * GetWorld().Clock().FrameTime());
}

EMBER_REGISTER_COMPONENT(PendulumHinge);

}  // namespace ember
