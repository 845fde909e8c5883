/*
 * Steers the animated object towards the player's current position on each update of the state.
 * Entering looks up the player and the bat; the updates use those references without searching
 * again.
 */
#include "enemies/bat_follow.hpp"

#include "enemies/bat.hpp"
#include "enemies/move_towards.hpp"
#include "platform/core/scene_object.hpp"
#include "platform/core/tags.hpp"
#include "platform/core/transform.hpp"
#include "platform/core/world.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/state_behaviour_registry.hpp"

namespace ember {

void Bat_Follow::Describe(StateBehaviourBuilder<Bat_Follow>& t) { t.Field("movementSpeed", &Bat_Follow::movementSpeed); }

void Bat_Follow::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    SceneObject* found = animator.GetWorld().FindWithTag(tags::kPlayer);
    // The search can come back empty, so the transform is taken only from an object that was
    // found.
    player.Reset(found ? &found->GetTransform() : nullptr);
    bat.Reset(animator.GetObject().GetComponent<class bat>());
}

void Bat_Follow::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    // Without a player the bat keeps its place and its facing.
    if (!player) return;
    Transform& self = animator.GetTransform();
    const Vector3 target = player->Position();
    const Vector2 next = MoveTowards(ToVector2(self.Position()), ToVector2(target),
                                     movementSpeed * animator.GetWorld().Clock().FrameTime());
    self.SetPosition({next.x, next.y, 0});
    // The bat component is needed only for the facing; the flight goes on without it.
    if (bat) bat->rotate(target);
}

EMBER_REGISTER_STATE_BEHAVIOUR(Bat_Follow);

}  // namespace ember
