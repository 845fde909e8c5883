/*
 * Moves its object towards the player in x and y on each trigger-stay call, by at most speed times
 * frame time, and leaves its z alone.
 */
#include "progress/attractor_star.hpp"

#include <cmath>

#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"

namespace ember {

void AttractorStar::Describe(TypeBuilder<AttractorStar>& t) {
    t.Field("AttractorSpeed", &AttractorStar::AttractorSpeed);
}

void AttractorStar::OnTriggerStay(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    const Vector3 from = GetTransform().Position();
    const Vector3 to = other.GetTransform().Position();
    const Vector2 gap(to.x - from.x, to.y - from.y);
    const float distance = std::hypot(gap.x, gap.y);
    // The longest move for this call: speed 5 over 0.02 s gives 0.1, so a gap of (3, 4), which is
    // 5 long, is scaled by 0.02 to (0.06, 0.08).
    const float step = AttractorSpeed * GetWorld().Clock().FrameTime();
    // Within one step's reach it lands on the player instead of passing it.
    const Vector2 move = (distance <= step || distance == 0) ? gap : gap * (step / distance);
    GetTransform().SetPosition(Vector3(from.x + move.x, from.y + move.y, from.z));
}

EMBER_REGISTER_COMPONENT(AttractorStar);

}  // namespace ember
