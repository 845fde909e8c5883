/*
 * Keeps two things for the animator states that fly the bat: the home point, taken once on start,
 * and the player's distance, measured each frame and passed on as "Distance". bat_back reads
 * initialPoint, and both flying states call rotate after each move.
 */
#include "enemies/bat.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace ember {

void bat::Describe(TypeBuilder<bat>& t) {
    t.Field("distance", &bat::distance)
        .Field("initialPoint", &bat::initialPoint)
        .Field("animator", &bat::animator)
        .Field("spriteRenderer", &bat::spriteRenderer)
        .Field("player", &bat::player);
}

void bat::OnStart() {
    initialPoint = GetTransform().Position();
    animator.Reset(GetObject().GetComponent<Animator>());
    spriteRenderer.Reset(GetObject().GetComponent<SpriteRenderer>());
    player.Reset(GetWorld().FindWithTag(tags::kPlayer));
}

void bat::OnFrame() {
    // With no player, distance and the animator's "Distance" both keep their last values.
    if (!player) return;
    const Vector3 here = GetTransform().Position();
    const Vector3 there = player->GetTransform().Position();
    distance = glm::length(Vector2(there.x - here.x, there.y - here.y));
    if (animator) animator->SetFloat("Distance", distance);
}

void bat::rotate(Vector3 target) {
    // A bat at x 3 with a target at x 5 is mirrored; at equal x it is not.
    if (spriteRenderer) spriteRenderer->flipX = GetTransform().Position().x < target.x;
}

EMBER_REGISTER_COMPONENT(bat);

}  // namespace ember
