#include "enemies/slime_ball_body.hpp"

#include "enemies/enemy_shot_pass_through.hpp"
#include "enemies/enemy_shot_steps.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/animator.hpp"

namespace ember {

void SlimeBallBody::Describe(TypeBuilder<SlimeBallBody>& t) {
    t.Base<EnemyDamage>().Field("burst", &SlimeBallBody::burst).Method("Deactivate", &SlimeBallBody::Deactivate);
}

void SlimeBallBody::OnEnable() {
    burst = false;
    if (BoxCollider2D* box = GetObject().GetComponent<BoxCollider2D>()) box->SetEnabled(true);
}

void SlimeBallBody::OnTriggerEnter(Collider& other) {
    if (burst) return;
    SceneObject& target = other.GetObject();
    const bool player = target.CompareTag(tags::kPlayer);
    // Its own slime and fellow enemies do not stop it; nor does what every enemy shot flies through.
    if (!player && (target.CompareTag(tags::kEnemy) || target.CompareTag(tags::kEnemyThrowable) ||
                    EnemyShotPassesThrough(target))) {
        return;
    }
    if (!player && other.IsTrigger()) return;  // reaches and zones are not things to burst on
    if (player) HurtOnContact(&other);
    burst = true;
    ExplodeEnemyShot(GetObject(), GetObject().GetComponent<BoxCollider2D>(), GetObject().GetComponent<Animator>());
}

void SlimeBallBody::Deactivate() { GetObject().SetActive(false); }

EMBER_REGISTER_COMPONENT(SlimeBallBody);

}  // namespace ember
