/*
 * Moves a saw up and down between two heights and damages the player who enters its trigger.
 * OnCreate works out the heights once; each frame then hands them to BackAndForthStep with the
 * current height and direction, and the direction it returns is kept in movingAbove for the next
 * frame.
 */
#include "traps/saw_horizontal.hpp"

#include "enemies/back_and_forth_step.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"
#include "player/health.hpp"

namespace ember {

void SawHorizontal::Describe(TypeBuilder<SawHorizontal>& t) {
    t.Field("movementDistance", &SawHorizontal::movementDistance)
        .Field("speed", &SawHorizontal::speed)
        .Field("damage", &SawHorizontal::damage)
        .Field("movingAbove", &SawHorizontal::movingAbove)
        .Field("AboveEdge", &SawHorizontal::AboveEdge)
        .Field("BelowEdge", &SawHorizontal::BelowEdge);
}

void SawHorizontal::OnCreate() {
    const float start = GetTransform().Position().y;
    // A start at 4 with movementDistance 3 gives edges 7 and 1; changing movementDistance later
    // does not move them.
    AboveEdge = start + movementDistance;
    BelowEdge = start - movementDistance;
}

// The frame that finds an edge reached only turns; it may have overshot by one step.
void SawHorizontal::OnFrame() {
    Vector3 position = GetTransform().Position();
    const float step = speed * GetWorld().Clock().FrameTime();
    movingAbove = BackAndForthStep(position.y, step, BelowEdge, AboveEdge, movingAbove);
    // The position above is a local copy, so the saw moves only when it is written back.
    GetTransform().SetPosition(position);
}

void SawHorizontal::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    if (Health* health = other.GetObject().GetComponent<Health>()) health->TakeDamage(damage);
}

EMBER_REGISTER_COMPONENT(SawHorizontal);

}  // namespace ember
