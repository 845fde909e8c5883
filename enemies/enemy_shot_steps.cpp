/*
 * Ends flights for both shot classes, using only state the caller passes in, so the caller must
 * reset lifetime at each launch.
 */
#include "enemies/enemy_shot_steps.hpp"

#include "platform/core/scene_object.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/animator.hpp"

namespace ember {

void AgeEnemyShot(SceneObject& shot, float& lifetime, float resetTime, float frameTime) {
    lifetime += frameTime;
    // With resetTime 5, a lifetime of exactly 5 still flies.
    if (lifetime > resetTime) shot.SetActive(false);
}

void ExplodeEnemyShot(SceneObject& shot, BoxCollider2D* coll, Animator* anim) {
    if (coll) coll->SetEnabled(false);
    if (anim)
        anim->SetTrigger("explode");
    else
        shot.SetActive(false);
}

}  // namespace ember
