#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/object.hpp"

namespace ember {

class Animator;
template <class T>
class TypeBuilder;

/// A trampoline: any touch of the player throws it straight up at `jumpForce` units a second,
/// dropping its sideways speed, and plays the squash.
class trampolineJump final : public Behaviour {
public:
    static constexpr const char* kBounceState = "trampoline_jump";

    Ref<Animator> anim;                ///< the trampoline's; the state "trampoline_jump" is the squash
    float jumpForce = 2;               ///< upward speed given to the player
    AssetRef<AudioClip> trampilineSfx; ///< played through the shared sound manager

    static void Describe(TypeBuilder<trampolineJump>& t);
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ember
