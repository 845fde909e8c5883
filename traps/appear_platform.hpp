#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"
#include "platform/input/action_subscription.hpp"

namespace ember {

class SceneObject;
template <class T>
class TypeBuilder;

/// A lever that makes a platform appear and disappear when the player presses collect beside it.
class AppearPlatform final : public Behaviour {
public:
    int numberPlatform = 0;            ///< read by nothing
    Ref<SceneObject> platform;         ///< switched on and off
    bool inTrigger = false;            ///< the player is inside the lever's trigger
    AssetRef<AudioClip> switchSFX;     ///< played through the sound manager on every switch
    InputActionRef collect;            ///< the collect action

    static void Describe(TypeBuilder<AppearPlatform>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: switches the platform while the player is at the lever.
    void PerformCollect();
    /// Switches the platform over and turns the lever to match.
    void Active();

private:
    ActionSubscription listener_;
};

}  // namespace ember
