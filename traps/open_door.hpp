#pragma once
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/input/input_action_ref.hpp"
#include "platform/input/action_subscription.hpp"

namespace ember {

class AudioSource;
class SceneObject;
class TextLabel;
template <class T>
class TypeBuilder;

/// A locked door: collect at the door shows the key panel; the panel's button calls Unlock.
class openDoor final : public Behaviour {
public:
    bool inTrigger = false;         ///< the player is inside the door's trigger
    Ref<SceneObject> lockDoor;      ///< the blocking door, switched off when unlocked
    bool unlock = false;            ///< the door has been opened
    bool keyCollected = false;      ///< the key has been taken; never goes back
    Ref<SceneObject> key;           ///< the key pickup; taken once it is no longer active in the scene
    InputActionRef collect;         ///< the collect action
    Ref<SceneObject> canvasObject;  ///< the key panel, with a text and the unlock button
    Ref<TextLabel> keyCount;        ///< the panel's "0 / 1" / "1 / 1"
    Ref<AudioSource> doorSound;     ///< played when the door opens

    static void Describe(TypeBuilder<openDoor>& t);
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The collect action's callback: shows the key panel at a locked door.
    void PerformCollect();
    /// Opens the door if the key was taken; otherwise logs "cerrado" and changes nothing.
    void Unlock();

private:
    ActionSubscription listener_;
};

}  // namespace ember
