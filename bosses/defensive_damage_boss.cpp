/*
 * Turns a ball's trigger contact with the player into a single hit. OnStart fetches the tuning
 * from the ball's own object, and OnTriggerEnter reads it on contact, then removes the ball
 * whatever came of the damage.
 */
#include "bosses/defensive_damage_boss.hpp"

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

void DefensiveDamageBoss::Describe(TypeBuilder<DefensiveDamageBoss>& t) {
    t.Field("VarsValues", &DefensiveDamageBoss::VarsValues)
        .Field("damage", &DefensiveDamageBoss::damage)
        .Field("sound", &DefensiveDamageBoss::sound);
}

void DefensiveDamageBoss::OnStart() {
    // Replaces whatever the data put in the field, so tuning set there from another object is not
    // used.
    VarsValues.Reset(GetObject().GetComponent<varValues>());
}

void DefensiveDamageBoss::OnTriggerEnter(Collider& other) {
    SceneObject& target = other.GetObject();
    if (!target.CompareTag(tags::kPlayer)) return;
    SoundManager::PlayShared(sound);
    if (!VarsValues) {
        GetWorld().GetLog().Error(GetObject().Path() + ": DefensiveDamageBoss: no varValues on the ball; the hit deals no damage");
    } else if (Health* health = target.GetComponent<Health>()) {
        health->TakeDamage(VarsValues->damageEnenemy);
    }
    // Comes last because the sound, the path in the log and the tuning above are all reached
    // through the ball.
    GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(DefensiveDamageBoss);

}  // namespace ember
