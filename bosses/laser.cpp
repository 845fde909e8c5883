/*
 * Damages what the beam touches and keeps its sound looping. Trigger and solid contacts both lead
 * to Strike, which picks the damage by tag: the player's comes from the tuning that OnStart looks
 * up on the beam itself, an enemy's from a constant. Targets with other tags, or without a Health,
 * are left alone.
 */
#include "bosses/laser.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/system/log.hpp"
#include "player/health.hpp"
#include "player/var_values.hpp"

namespace ember {

void Laser::Describe(TypeBuilder<Laser>& t) {
    t.Field("laserSound", &Laser::laserSound).Field("VarsValues", &Laser::VarsValues);
}

void Laser::OnCreate() {
    StartHum();
}

// The start plays the hum again from its beginning, so a beam made switched off and turned on
// later starts its sound with its light.
void Laser::OnStart() {
    StartHum();
    VarsValues.Reset(GetObject().GetComponent<varValues>());
}

void Laser::StartHum() {
    // Looked up afresh on each call, replacing a source named in the data; a beam without one
    // stays silent.
    laserSound.Reset(GetObject().GetComponent<AudioSource>());
    if (!laserSound) return;
    laserSound->loop = true;
    laserSound->Play();
}

void Laser::OnTriggerEnter(Collider& other) {
    Strike(other.GetObject());
}

void Laser::OnCollisionEnter(const Collision& collision) {
    Strike(collision.GetObject());
}

void Laser::Strike(SceneObject& target) {
    if (target.CompareTag(tags::kPlayer)) {
        // Tested inside the player's branch because an enemy's damage does not depend on the
        // tuning, so a beam without it still hurts enemies.
        if (!VarsValues) {
            GetWorld().GetLog().Error(GetObject().Path() + ": Laser: no varValues on the beam; the hit deals no damage");
            return;
        }
        if (Health* health = target.GetComponent<Health>()) health->TakeDamage(VarsValues->damageEnenemy);
        return;
    }
    if (target.CompareTag(tags::kEnemy)) {
        if (Health* health = target.GetComponent<Health>()) health->TakeDamage(kEnemyDamage);
    }
}

EMBER_REGISTER_COMPONENT(Laser);

}  // namespace ember
