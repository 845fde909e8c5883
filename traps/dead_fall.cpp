/*
 * Ends the player's life on contact by calling Health::Fall. Collision and trigger callbacks all
 * lead to Kill, which ignores objects without the player tag.
 */
#include "traps/dead_fall.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "player/health.hpp"

namespace ember {

void DeadFall::Describe(TypeBuilder<DeadFall>&) {}

void DeadFall::OnCollisionEnter(const Collision& collision) { Kill(collision.GetObject()); }

void DeadFall::OnTriggerEnter(Collider& other) { Kill(other.GetObject()); }

// Fall can be called repeatedly during one visit, on entry, on each stay and on exit, so it has to
// tolerate repeats.
void DeadFall::OnTriggerStay(Collider& other) { Kill(other.GetObject()); }

void DeadFall::OnTriggerExit(Collider& other) { Kill(other.GetObject()); }

void DeadFall::Kill(SceneObject& touched) {
    if (!touched.CompareTag(tags::kPlayer)) return;
    if (Health* health = touched.GetComponent<Health>()) health->Fall();
}

EMBER_REGISTER_COMPONENT(DeadFall);

}  // namespace ember
