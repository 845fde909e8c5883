/*
 * Turns a trigger contact with the player into a sound and a loss of health. The amount is settled
 * on start, from the shared tuning values if they are set. Derived classes reach the same step
 * through HurtOnContact.
 */
#include "enemies/enemy_damage.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"
#include "player/var_values.hpp"

namespace ember {

void EnemyDamage::Describe(TypeBuilder<EnemyDamage>& t) {
    t.Field("VarsValues", &EnemyDamage::VarsValues).Required()
        .Field("damage", &EnemyDamage::damage)
        .Field("sound", &EnemyDamage::sound);
}

void EnemyDamage::OnStart() {
    if (const varValues* values = VarsValues.Get()) {
        // The tuning value replaces whatever damage held before; without the tuning object that
        // number stays in force and an error is logged.
        damage = values->damageEnenemy;
        return;
    }
    GetWorld().GetLog().Error(GetObject().Path() + ": field " + std::string(TypeName()) +
                              ".VarsValues: not set; damage " + std::to_string(damage) +
                              " from the level data");
}

void EnemyDamage::OnTriggerEnter(Collider& other) {
    HurtOnContact(&other);
}

void EnemyDamage::HurtOnContact(Collider* other) {
    // The null test comes first because the tag is read through the pointer.
    if (!other || !other->GetObject().CompareTag(tags::kPlayer)) return;
    // The sound does not depend on Health: a tagged object without that component still plays it.
    SoundManager::PlayShared(sound);
    if (Health* health = other->GetObject().GetComponent<Health>()) health->TakeDamage(damage);
}

EMBER_REGISTER_COMPONENT(EnemyDamage);

}  // namespace ember
