#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"
#include "platform/core/routine.hpp"

namespace ember {

class Animator;
class Health;
class SceneObject;
class SpriteRenderer;
template <class T>
class TypeBuilder;

/// A flame jet: stepping on it starts a red warning, then the flame burns for a while and hurts
/// the player standing in it every frame (bounded by Health's invulnerability).
class Firetrap final : public Behaviour {
public:
    float damage = 0;                  ///< hit points taken per hit
    float activationDelay = 0;         ///< seconds from the trigger to the flame
    float activeTime = 0;              ///< seconds the flame burns
    Ref<Animator> anim;                ///< taken on creation; bool "activated" shows the flame
    Ref<SpriteRenderer> spriteRend;    ///< taken on creation; tinted red during the warning
    bool triggered = false;            ///< a run of ActivateFiretrap is in progress
    bool active = false;               ///< the flame burns and hurts
    Ref<Health> playerHealth;          ///< the player while inside the trap's trigger
    AssetRef<AudioClip> fireTrapSound; ///< played when the flame lights
    Ref<SceneObject> child;            ///< read by nothing

    static void Describe(TypeBuilder<Firetrap>& t);
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// One cycle: warning for activationDelay, flame for activeTime, idle again. Its first step
    /// runs as soon as it is started; it may run on another behaviour (a remote trigger).
    Routine ActivateFiretrap();
};

}  // namespace ember
