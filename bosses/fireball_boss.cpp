/*
 * Handles the contacts of a homing ball's damaging part. OnStart reports missing tuning once,
 * which lets OnTriggerEnter skip the damage without logging at every hit. A touch of the player or
 * of the tiles ends in PutOut, which works on the parent where there is one.
 */
#include "bosses/fireball_boss.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"
#include "player/var_values.hpp"

namespace ember {

void FireballBoss::Describe(TypeBuilder<FireballBoss>& t) {
    t.Field("VarsValues", &FireballBoss::VarsValues).Required().Field("spiketrap", &FireballBoss::spiketrap);
}

void FireballBoss::OnStart() {
    if (!VarsValues) {
        GetWorld().GetLog().Error(GetObject().Path() +
                                  ": field FireballBoss.VarsValues: not set; the homing ball deals no damage");
    }
}

void FireballBoss::OnTriggerEnter(Collider& other) {
    SceneObject& target = other.GetObject();
    if (target.CompareTag(tags::kPlayer)) {
        SoundManager::PlayShared(spiketrap);
        // Damage needs both the player's Health and the tuning; the sound before and the PutOut
        // after need neither.
        if (Health* health = target.GetComponent<Health>(); health && VarsValues) {
            health->TakeDamage(VarsValues->damageEnenemy);
        }
        PutOut();
    } else if (target.CompareTag(tags::kTileMap)) {
        PutOut();
    }
}

// The ball is the body's parent; a body placed without one puts out only itself.
void FireballBoss::PutOut() {
    // The ball is switched off rather than destroyed, so the same object can be switched on again
    // for another flight.
    SceneObject* ball = GetObject().Parent();
    (ball ? *ball : GetObject()).SetActive(false);
}

EMBER_REGISTER_COMPONENT(FireballBoss);

}  // namespace ember
