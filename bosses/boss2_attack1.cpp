/*
 * Carries a projectile straight to a fixed point, one step per frame scaled by frame time, and
 * destroys its object there; trigger contacts go, with the level's tuning, to the contact routine
 * the homing shot also uses.
 */
#include "bosses/boss2_attack1.hpp"

#include "bosses/boss2_shot_contact.hpp"
#include "bosses/move_towards3.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "player/var_values.hpp"

namespace ember {

void Boss2Attack1::Describe(TypeBuilder<Boss2Attack1>& t) {
    t.Field("speed", &Boss2Attack1::speed)
        .Field("targetPosition", &Boss2Attack1::targetPosition)
        .Field("VarsValues", &Boss2Attack1::VarsValues).Required();
}

void Boss2Attack1::OnFrame() {
    Transform& self = GetTransform();
    const Vector3 at = MoveTowards3(self.Position(), targetPosition, speed * GetWorld().Clock().FrameTime());
    self.SetPosition(at);
    // Tested on the position just set, so the shot goes in the same frame it arrives.
    if (glm::length(at - targetPosition) < kArrived) GetWorld().Destroy(GetObject());
}

void Boss2Attack1::OnTriggerEnter(Collider& other) {
    Boss2ShotContact(GetObject(), other, VarsValues.Get(), "Boss2Attack1");
}

EMBER_REGISTER_COMPONENT(Boss2Attack1);

}  // namespace ember
