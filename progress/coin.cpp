/*
 * Lets the player collect a coin by touch: the pickup goes through CountCoin with this coin's
 * sound and counter, and the coin's object is then destroyed.
 */
#include "progress/coin.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "progress/coin_pickup.hpp"
#include "progress/controller_chests_count.hpp"

namespace ember {

void coin::Describe(TypeBuilder<coin>& t) {
    t.Field("pickupSound", &coin::pickupSound).Field("chest", &coin::chest).Required();
}

void coin::OnTriggerEnter(Collider& other) {
    // A coin already reported as taken leaves here, before it could be counted twice.
    if (!other.GetObject().CompareTag(tags::kPlayer) || CoinAlreadyTaken(GetObject())) return;
    CountCoin(*this, "coin", pickupSound, chest);
    GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(coin);

}  // namespace ember
