/*
 * Moves a shot in a straight line and deals its hit. The frame step turns direction and speed into
 * a velocity, the fixed step moves the object by it, and trigger contacts either hurt the player
 * or remove the shot.
 */
#include "enemies/fireball_boss2.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void FireballBoss2::Describe(TypeBuilder<FireballBoss2>& t) {
    t.Field("direction", &FireballBoss2::direction)
        .Field("speed", &FireballBoss2::speed)
        .Field("velocity", &FireballBoss2::velocity)
        .Field("damage", &FireballBoss2::damage);
}

void FireballBoss2::OnStart() {
    GetWorld().Destroy(GetObject(), kLifetime);
}

void FireballBoss2::OnFrame() {
    // Worked out anew each frame so that a direction set after copying takes effect: direction
    // (-1, 0) at speed 2 gives (-2, 0).
    velocity = direction * speed;
}

void FireballBoss2::OnFixedStep() {
    const Vector3 at = GetTransform().Position();
    const Vector2 step = velocity * GetWorld().Clock().FrameTime();
    GetTransform().SetPosition(Vector3(at.x + step.x, at.y + step.y, 0));
}

void FireballBoss2::OnTriggerEnter(Collider& other) {
    SceneObject& target = other.GetObject();
    if (!target.CompareTag(tags::kPlayer)) {
        GetWorld().Destroy(GetObject());
        return;
    }
    // Tuning found on the fireball itself replaces `damage`; otherwise the field's value stands.
    if (const varValues* values = GetObject().GetComponent<varValues>()) damage = values->damageEnenemy;
    if (Health* health = target.GetComponent<Health>()) health->TakeDamage(damage);
}

EMBER_REGISTER_COMPONENT(FireballBoss2);

}  // namespace ember
