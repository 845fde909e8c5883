/*
 * Heals a player that touches the pickup, then plays its sound and removes the object. Anything
 * without the player tag, or without a Health on the collider's own object, leaves it in place.
 */
#include "player/health_collectible.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "player/health.hpp"
#include "player/sound_manager.hpp"

namespace ember {

void HealthCollectible::Describe(TypeBuilder<HealthCollectible>& t) {
    t.Field("healthValue", &HealthCollectible::healthValue)
        .Field("pickupSound", &HealthCollectible::pickupSound);
}

void HealthCollectible::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    Health* health = other.GetObject().GetComponent<Health>();
    // At full health the pickup stays for later.
    if (!health || health->current()) return;
    SoundManager::PlayShared(pickupSound);
    // AddHealth caps the result, so any excess is lost: 2.5 of 3 plus 1 gives 3.
    health->AddHealth(healthValue);
    GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(HealthCollectible);

}  // namespace ember
