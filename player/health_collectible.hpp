#pragma once
#include "platform/audio/audio_clip.hpp"
#include "platform/core/asset.hpp"
#include "platform/core/behaviour.hpp"

namespace ember {

template <class T>
class TypeBuilder;

/// A pickup that heals the player who touches it, unless the player is at full health.
class HealthCollectible final : public Behaviour {
public:
    float healthValue = 0;  ///< hit points restored
    AssetRef<AudioClip> pickupSound;

    static void Describe(TypeBuilder<HealthCollectible>& t);
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
