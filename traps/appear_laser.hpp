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

/// A lever that turns a laser beam on and off when the player presses collect beside it.
class AppearLaser final : public Behaviour {
public:
    Ref<SceneObject> laser;          ///< the beam
    Ref<SceneObject> baseLaser;      ///< the emitter shown while the beam is off
    bool inTrigger = false;          ///< the player is inside the lever's trigger
    Ref<AudioSource> switchSound;    ///< played on every switch
    InputActionRef collect;          ///< the collect action

    static void Describe(TypeBuilder<AppearLaser>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: switches the beam while the player is at the lever.
    void PerformCollect();
    /// Switches the beam over, whatever its state, and turns the lever to match.
    void Active();

private:
    ActionSubscription listener_;
};

}  // namespace ember
