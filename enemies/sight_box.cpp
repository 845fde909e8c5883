/*
 * Places a box ahead of an enemy, asks the physics world for the first collider in it and reports
 * whether that is the player. It keeps no state between calls.
 */
#include "enemies/sight_box.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/health.hpp"

namespace ember {

SightResult LookInSightBox(const World& world, const Transform& enemy, const BoxCollider2D* body, float range,
                           float colliderDistance, LayerMask mask) {
    if (!body) return {};
    const Bounds2D bounds = body->Bounds();
    const Vector3 right = enemy.Right();
    // The sign of the x scale mirrors the box: range 2, scale -1 and colliderDistance 0.5 give a
    // push of -1, one unit against the enemy's right.
    const float push = range * enemy.LocalScale().x * colliderDistance;
    const Vector2 center(bounds.center.x + right.x * push, bounds.center.y + right.y * push);
    const Vector2 size(bounds.size.x * range, bounds.size.y);
    // The cast distance is 0, so the direction has no effect.
    const CastHit hit = world.Get<PhysicsWorld>().BoxCast(center, size, 0, Vector2(-1, 0), 0, mask);
    if (!hit) return {};
    SightResult result;
    result.first = hit.collider;
    // Only the first hit is judged, so another collider on the mask can hide the player.
    if (hit.collider->GetObject().CompareTag(tags::kPlayer)) {
        result.seen = true;
        result.player = hit.collider->GetObject().GetComponent<Health>();
    }
    return result;
}

}  // namespace ember
