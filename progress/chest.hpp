#pragma once
#include <cstdint>

#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"
#include "platform/input/action_subscription.hpp"
#include "platform/input/input_action_ref.hpp"

namespace ember {

class Animator;
class Collider;
class ControllerChestsCount;
class InputAction;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;

/// A chest the player opens with the collect button while standing at it. Opened once, it counts
/// itself by its tag ("Chest1", "Chest2", "Chest3") and throws out copies of its item, one every
/// `chestDelay` seconds, two units above itself.
class chest final : public Behaviour {
public:
    Ref<ControllerChestsCount> chestController;  ///< the level's counter
    AssetRef<AudioClip> pickupSound;             ///< played once, as it opens
    Ref<Animator> anim;                          ///< the chest's, taken on start
    Ref<SceneObject> chestItem;                  ///< the template copied for each item
    Ref<Transform> chestT;                       ///< the chest's own, taken on start
    float chestDelay = 0;                        ///< seconds before each item
    bool itemPicked = false;                     ///< opened already
    int itemAmount = 0;                          ///< items thrown out in all
    int itemCount = 0;                           ///< items thrown out so far
    bool inTrigger = false;                      ///< the player stands in the chest's trigger
    InputActionRef collect;                      ///< the collect button

    static void Describe(TypeBuilder<chest>& t);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's performed callback: opens the chest when the player is at it and it is
    /// still closed.
    void PerformCollect();

private:
    void Open();
    void CountOpened();
    Routine GetChestItem();
    bool ThrowItem();

    ActionSubscription collectSubscription_;
};

}  // namespace ember
