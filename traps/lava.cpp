/*
 * Starts the object's own sound once, then plays a hurt sound and deals damage on each entry of
 * the player.
 */
#include "traps/lava.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void lava::Describe(TypeBuilder<lava>& t) {
    t.Field("damage", &lava::damage).Field("lavaSfx", &lava::lavaSfx).Field("hurtSfx", &lava::hurtSfx);
}

void lava::OnStart() {
    // Replaces any source set in the level data, with nothing if the object has none.
    lavaSfx.Reset(GetObject().GetComponent<AudioSource>());
    if (lavaSfx) lavaSfx->Play();
}

void lava::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    SoundManager::PlayShared(hurtSfx);
    // Health is looked up on the collider's own object; without one there, the sound plays but no
    // damage is dealt.
    if (Health* health = other.GetObject().GetComponent<Health>()) health->TakeDamage(damage);
}

EMBER_REGISTER_COMPONENT(lava);

}  // namespace ember
