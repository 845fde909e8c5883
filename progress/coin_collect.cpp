/*
 * Takes a coin when the player touches it, by a solid hit or by a trigger overlap. Both paths
 * first rule out a coin already on its way out, then count it and destroy it, so two contacts in
 * one step pay once.
 */
#include "progress/coin_collect.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "progress/coin_pickup.hpp"
#include "progress/controller_chests_count.hpp"

namespace ember {

void CoinCollect::Describe(TypeBuilder<CoinCollect>& t) {
    t.Field("pickupSound", &CoinCollect::pickupSound)
        .Field("chest", &CoinCollect::chest).Required()
        .Field("rb", &CoinCollect::rb);
}

void CoinCollect::OnCreate() {
    rb.Reset(GetObject().GetComponent<Rigidbody2D>());
}

void CoinCollect::OnCollisionEnter(const Collision& collision) {
    // Without a body of its own the coin ignores solid hits, and the trigger path alone can take
    // it.
    if (!collision.GetObject().CompareTag(tags::kPlayer) || !rb) return;
    if (CoinAlreadyTaken(GetObject())) return;
    CountCoin(*this, "CoinCollect", pickupSound, chest);
    GetWorld().Destroy(GetObject());
}

void CoinCollect::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer) || CoinAlreadyTaken(GetObject())) return;
    CountCoin(*this, "CoinCollect", pickupSound, chest);
    // The star chest goes with every coin still in it; from here on they read as taken.
    SceneObject* parent = GetObject().Parent();
    // A solid hit never gets here: it removes the coin alone, whatever its parent is.
    if (parent && parent->CompareTag(tags::kStarChest)) GetWorld().Destroy(*parent);
    GetWorld().Destroy(GetObject());
}

EMBER_REGISTER_COMPONENT(CoinCollect);

}  // namespace ember
