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

/// A lever that raises and lowers a row of spikes when the player presses collect beside it.
class AppearSpike final : public Behaviour {
public:
    /// Local height of raised spikes; lowered ones stand at exactly 0.
    static constexpr float kRaisedHeight = 0.07f;

    Ref<SceneObject> spike;          ///< the spikes, moved by their local position
    bool inTrigger = false;          ///< the player is inside the lever's trigger
    bool active = false;             ///< the spikes are raised (they hurt)
    AssetRef<AudioClip> switchSFX;   ///< played through the sound manager on every switch
    InputActionRef collect;          ///< the collect action

    static void Describe(TypeBuilder<AppearSpike>& t);
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: switches the spikes while the player is at the lever.
    void PerformCollect();
    /// Raises spikes standing at local height exactly 0; lowers them to 0 from any other height.
    void Active();

private:
    ActionSubscription listener_;
};

}  // namespace ember
