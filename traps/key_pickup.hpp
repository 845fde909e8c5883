#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A door key lying in the level: the player touching it takes it, and it switches itself off
/// (which the locked door reads as the key taken).
class KeyPickup final : public Behaviour {
public:
    AssetRef<AudioClip> pickupSound;  ///< played through the sound manager when taken; may be empty

    static void Describe(TypeBuilder<KeyPickup>& t);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
