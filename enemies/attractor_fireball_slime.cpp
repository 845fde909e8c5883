/*
 * Moves a ball toward the player from its trigger callbacks and switches it off when the flight is
 * over. OnEnable resets the age, so a ball that is switched on again gets its full time, while
 * OnFrame watches the child object and the age.
 */
#include "enemies/attractor_fireball_slime.hpp"

#include "enemies/move_towards.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/type_registry.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/collider.hpp"

namespace ember {

void AttractorFireballSlime::Describe(TypeBuilder<AttractorFireballSlime>& t) {
    t.Field("AttractorSpeed", &AttractorFireballSlime::AttractorSpeed)
        .Field("lifetime", &AttractorFireballSlime::lifetime)
        .Field("age", &AttractorFireballSlime::age);
}

void AttractorFireballSlime::OnEnable() { age = 0; }

void AttractorFireballSlime::OnFrame() {
    Transform& self = GetTransform();
    // The count is tested first because GetChild(0) needs a child to return; a ball without
    // children goes out on its first frame.
    if (self.ChildCount() == 0 || !self.GetChild(0).GetObject().ActiveInScene()) {
        GetObject().SetActive(false);
        return;
    }
    age += GetWorld().Clock().FrameTime();
    if (lifetime > 0 && age >= lifetime) GetObject().SetActive(false);
}

void AttractorFireballSlime::OnTriggerStay(Collider& other) {
    if (!other.GetObject().CompareTag(tags::kPlayer)) return;
    // The pursuit runs in x and y only, and the old z is put back to keep the ball's depth. At
    // speed 3 and a frame of 0.02 seconds the step limit is 0.06 units.
    const Vector3 here = GetTransform().Position();
    const Vector2 next = MoveTowards(ToVector2(here), ToVector2(other.GetTransform().Position()),
                                     AttractorSpeed * GetWorld().Clock().FrameTime());
    GetTransform().SetPosition({next.x, next.y, here.z});
}

void AttractorFireballSlime::OnTriggerExit(Collider& other) {
    if (other.GetObject().CompareTag(tags::kPlayer)) GetObject().SetActive(false);
}

EMBER_REGISTER_COMPONENT(AttractorFireballSlime);

}  // namespace ember
