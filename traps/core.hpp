#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"
#include "platform/input/action_subscription.hpp"

namespace ember {

class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;

/// A core an enemy leaves behind: collect beside it, once the enemy is gone, takes it.
class Core final : public Behaviour {
public:
    /// Seconds from the press to the core's switching off.
    static constexpr float kDeactivateDelay = 1;

    InputActionRef collect;          ///< the collect action
    Ref<SceneObject> enemy;          ///< the guard; gone once not active in the scene (or destroyed)
    bool inTrigger = false;          ///< the player is inside the core's trigger
    Ref<AudioSource> collectSound;   ///< played on every press that takes it

    static void Describe(TypeBuilder<Core>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: takes the core while the player is at it and its enemy is gone.
    void PerformCollect();
    /// Switches the core's object off.
    void Deactivate();

private:
    ActionSubscription listener_;
};

}  // namespace ember
