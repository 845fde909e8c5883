/*
 * Slides an object between two x positions fixed on creation and damages a player who enters its
 * trigger. Each frame passes the position and direction through BackAndForthStep and stores both
 * again.
 */
#include "enemies/enemy.hpp"

#include "enemies/back_and_forth_step.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "player/health.hpp"

namespace ember {

void Enemy::Describe(TypeBuilder<Enemy>& t) {
    t.Field("movementDistance", &Enemy::movementDistance)
        .Field("speed", &Enemy::speed)
        .Field("damage", &Enemy::damage)
        .Field("movingLeft", &Enemy::movingLeft)
        .Field("leftEdge", &Enemy::leftEdge)
        .Field("rightEdge", &Enemy::rightEdge);
}

void Enemy::OnCreate() {
    // The edges come from the place at creation: x 10 with movementDistance 3 gives 7 and 13.
    // Changing movementDistance later does not move them.
    const float x = GetTransform().Position().x;
    leftEdge = x - movementDistance;
    rightEdge = x + movementDistance;
}

// The frame that finds the mover at or past an edge only turns it; it moves again from the next frame.
void Enemy::OnFrame() {
    Vector3 at = GetTransform().Position();
    const float step = speed * GetWorld().Clock().FrameTime();
    // The step's flag means moving right, the opposite of movingLeft, so it is negated on the way
    // in and on the way out.
    movingLeft = !BackAndForthStep(at.x, step, leftEdge, rightEdge, !movingLeft);
    GetTransform().SetPosition(at);
}

void Enemy::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // A tagged object without Health is left alone.
    if (Health* health = other.GetObject().GetComponent<Health>()) health->TakeDamage(damage);
}

EMBER_REGISTER_COMPONENT(Enemy);

}  // namespace ember
