#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Rigidbody2D;
template <class T>
class TypeBuilder;

/// Stands in for a hinge: pulls a kinematic body that turns about its own origin back towards
/// hanging straight down, as a pendulum of the given length under gravity would be. Put it
/// beside a SwingBlade, whose pushes keep the swing going.
class PendulumHinge final : public Behaviour {
public:
    float gravity = 9.81f;  ///< world units per second squared, 0 or more
    float length = 3;       ///< world units from the hinge to the blade's centre, above 0

    static void Describe(TypeBuilder<PendulumHinge>& t);
    void OnStart() override;
    void OnFixedStep() override;

private:
    Ref<Rigidbody2D> body_;
};

}  // namespace ember
