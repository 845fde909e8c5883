#pragma once
#include "platform/core/object.hpp"
#include "platform/render/state_behaviour.hpp"

namespace ember {

class Transform;
class bat;
template <class T>
class StateBehaviourBuilder;

/// The bat's chasing state: it flies straight at the player.
class Bat_Follow final : public StateBehaviour {
public:
    float movementSpeed = 0;  ///< units per second
    Ref<Transform> player;    ///< found by the tag "Player" on entering
    Ref<class bat> bat;           ///< the animated object's, found on entering

    static void Describe(StateBehaviourBuilder<Bat_Follow>& t);
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace ember
