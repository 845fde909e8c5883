#pragma once
#include <string_view>

namespace ember {

class Animator;
struct StateBehaviourType;

/// The animator state a behaviour is told about.
struct AnimatorStateInfo {
    std::string_view name;
    /// Time in the state divided by the clip's length: 0 on entry, 1 at the end of the first pass;
    /// it goes on growing past 1 (a looping clip starts over at each whole number).
    float normalizedTime = 0;
    /// The clip's length in seconds.
    float length = 0;
    /// The state's own speed times the animator's.
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Logic attached to an animator state in the controller's data. Each animator gets its own
/// instances (StateBehaviourRegistry makes them by type name, with the data's field values);
/// the animator calls them while it is in their state, at step 6 of the frame.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    StateBehaviour(const StateBehaviour&) = delete;
    StateBehaviour& operator=(const StateBehaviour&) = delete;

    /// When the state is entered (by a transition, Play or as the first state).
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
    /// Each animator pass that advances the state, after its time has moved on.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }
    /// When the state is left, before the next one is entered.
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
        (void)animator;
        (void)state;
    }

    /// The registered type; nullptr for one made outside the registry.
    const StateBehaviourType* Type() const { return type_; }

protected:
    StateBehaviour() = default;

private:
    friend class StateBehaviourRegistry;
    const StateBehaviourType* type_ = nullptr;
};

}  // namespace ember
