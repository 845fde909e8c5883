/*
 * Plays a sound and switches its own object off when the player touches it; other colliders are
 * ignored.
 */
#include "traps/key_pickup.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void KeyPickup::Describe(TypeBuilder<KeyPickup>& t) { t.Field("pickupSound", &KeyPickup::pickupSound); }

void KeyPickup::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // Goes through the shared manager because this object is switched off right after.
    SoundManager::PlayShared(pickupSound);
    GetObject().SetActive(false);
}

EMBER_REGISTER_COMPONENT(KeyPickup);

}  // namespace ember
