/*
 * Moves its object towards a fixed point by a step scaled to the frame time, spins it about the z
 * axis on the way, and destroys it in the frame it arrives.
 */
#include "bosses/boss2_attack2.hpp"

#include "bosses/move_towards3.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"

namespace ember {

void Boss2Attack2::Describe(TypeBuilder<Boss2Attack2>& t) {
    t.Field("speed", &Boss2Attack2::speed)
        .Field("rotationSpeed", &Boss2Attack2::rotationSpeed)
        .Field("targetPosition", &Boss2Attack2::targetPosition);
}

void Boss2Attack2::OnFrame() {
    const float dt = GetWorld().Clock().FrameTime();
    Transform& self = GetTransform();
    const Vector3 at = MoveTowards3(self.Position(), targetPosition, speed * dt);
    self.SetPosition(at);
    // At 200 degrees per second a 0.02 second frame turns it 4 degrees.
    self.Rotate(Vector3(0, 0, 1), rotationSpeed * dt);
    if (glm::length(at - targetPosition) < kArrived) GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(Boss2Attack2);

}  // namespace ember
