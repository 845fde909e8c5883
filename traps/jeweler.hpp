#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"
#include "platform/input/action_subscription.hpp"

namespace ember {

class Animator;
class AudioSource;
class SceneObject;
template <class T>
class TypeBuilder;

/// A character who asks for a lost jewel and, once it is found, shows a reward chest.
class Jeweler final : public Behaviour {
public:
    Ref<SceneObject> chest;          ///< the reward, shown once the jewel is found; stays shown
    Ref<SceneObject> Joy;            ///< the jewel; not yet found while active in the scene
    Ref<SceneObject> textHelp;       ///< the request
    Ref<SceneObject> textReward;     ///< the thanks
    Ref<SceneObject> textCrystal;    ///< the jewel's description
    Ref<SceneObject> textVignette;   ///< the speech bubble
    InputActionRef collect;          ///< the collect action
    bool inTrigger = false;          ///< the player is inside the jeweler's trigger
    Ref<Animator> anim;              ///< taken on start; triggers "joy" and "idle"
    Ref<AudioSource> jewelerSound;   ///< played on every talk

    static void Describe(TypeBuilder<Jeweler>& t);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: talks while the player is at the jeweler.
    void PerformCollect();
    /// Shows the bubble with the request (jewel still out) or the thanks and the chest.
    void Show();

private:
    ActionSubscription listener_;
};

}  // namespace ember
