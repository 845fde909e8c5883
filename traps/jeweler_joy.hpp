#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"
#include "platform/input/action_subscription.hpp"

namespace ember {

class AudioSource;
template <class T>
class TypeBuilder;

/// The jeweler's lost jewel: collect beside it takes it (it switches off half a second later).
class JewelerJoy final : public Behaviour {
public:
    /// Seconds from the press to the jewel's switching off.
    static constexpr float kDeactivateDelay = 0.5f;

    Ref<AudioSource> collectSound;  ///< played on every press that takes it
    InputActionRef collect;         ///< the collect action
    bool inTrigger = false;         ///< the player is inside the jewel's trigger

    static void Describe(TypeBuilder<JewelerJoy>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: takes the jewel while the player is at it.
    void PerformCollect();
    /// Switches the jewel's object off.
    void Deactivate();

private:
    ActionSubscription listener_;
};

}  // namespace ember
