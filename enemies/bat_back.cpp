/*
 * Moves the animated object towards the home point on each update of the state, then turns the
 * sprite and tests for arrival. Entering must come first, since it fetches the bat and its home.
 */
#include "enemies/bat_back.hpp"

#include "enemies/bat.hpp"
#include "enemies/move_towards.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/state_behaviour_registry.hpp"

namespace ember {

void bat_back::Describe(StateBehaviourBuilder<bat_back>& t) { t.Field("movementSpeed", &bat_back::movementSpeed); }

void bat_back::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    // The word class is needed because the member bat hides the type of the same name.
    bat.Reset(animator.GetObject().GetComponent<class bat>());
    if (bat) initialPoint = bat->initialPoint;
}

void bat_back::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    if (!bat) return;
    Transform& self = animator.GetTransform();
    // The step is speed times frame time: at speed 4 and a frame of 0.5 s it is 2 units.
    const Vector2 next = MoveTowards(ToVector2(self.Position()), ToVector2(initialPoint),
                                     movementSpeed * animator.GetWorld().Clock().FrameTime());
    self.SetPosition({next.x, next.y, 0});
    bat->rotate(initialPoint);
    // A home off the plane (z other than 0) is never reached: the flight keeps z at 0.
    if (glm::length(self.Position() - initialPoint) < kSamePoint) animator.SetTrigger("arrived");
}

EMBER_REGISTER_STATE_BEHAVIOUR(bat_back);

}  // namespace ember
