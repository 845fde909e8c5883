#pragma once
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/render/state_behaviour.hpp"

namespace ember {

class bat;
template <class T>
class StateBehaviourBuilder;

/// The bat's returning state: it flies home and sets "arrived" there.
class bat_back final : public StateBehaviour {
public:
    /// The platform's equality of points: closer than this counts as the same place.
    static constexpr float kSamePoint = 0.00001f;

    float movementSpeed = 0;        ///< units per second
    Ref<class bat> bat;                 ///< the animated object's, found on entering
    Vector3 initialPoint{0, 0, 0};  ///< the bat's home, copied on entering

    static void Describe(StateBehaviourBuilder<bat_back>& t);
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace ember
